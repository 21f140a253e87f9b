#pragma once
// A source of DFU interfaces besides real USB. A backend owns the paths that start with
// its prefix ("SIM:" for the simulated units); discovery lists and opens them through it
// and knows nothing else about where they come from.

#include <memory>
#include <string>
#include <vector>

#include "device/dfu_types.h"
#include "device/libusb_transport.h"
#include "device/usb_transport.h"
#include "util/result.h"

namespace gpsu {

class DeviceBackend {
public:
    virtual ~DeviceBackend() = default;
    // The start of every path this backend owns, e.g. "SIM:".
    virtual std::string prefix() const = 0;
    // The interfaces present now, in the backend's own order.
    virtual std::vector<DfuInterfaceInfo> list() = 0;
    // Opens the interface at path; a failure carries a DFU_ERR_* code (made with
    // dfuFailure, so that -v shows it).
    virtual Result<std::unique_ptr<UsbTransport>> open(const std::string& path) = 0;
};

// Adds a backend after the ones already registered; a second backend with the same
// prefix replaces the first. Safe from any thread.
void registerDeviceBackend(std::shared_ptr<DeviceBackend> backend);

} // namespace gpsu
