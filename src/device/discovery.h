#pragma once
// Every DFU interface the program can reach: real ones through libusb, then those of the
// registered backends (device_backend.h; the simulated units are one). A path names its
// backend ("USB:...", "SIM:..."), so a real interface and a simulated one can never be
// mixed up.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/libusb_transport.h"
#include "device/usb_transport.h"
#include "util/result.h"

namespace gpsu {

// Real USB is listed unless switched off (tests of the simulated unit switch it off, so
// that a unit on the developer's desk does not join them).
void setUsbEnabled(bool enabled);

// USB interfaces first, in libusb's order, then each backend's in the order the backends
// were registered.
std::vector<DfuInterfaceInfo> listDfuInterfaces(std::string* usbError = nullptr);

// Opens the interface at path; a failure carries a DFU_ERR_* code and says why.
Result<std::unique_ptr<UsbTransport>> openDfuInterface(const std::string& path);

// When set, every request through an opened interface and the unit's answer are told to
// this function (the command line's --verbose).
void setDfuTrace(std::function<void(const std::string&)> trace);
// One line into the trace, when one is set.
void traceDfu(const std::string& line);

} // namespace gpsu
