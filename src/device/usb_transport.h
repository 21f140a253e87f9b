#pragma once
// One opened DFU interface of a unit: the class requests, the alternate setting, and the
// descriptors the library reads. Implemented over libusb for real units and over the
// simulated unit in process.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "device/clock.h"
#include "device/dfu_types.h"

namespace gpsu {

enum class TransferError {
    None,
    NoDevice, // the unit is gone
    Timeout,  // the unit did not answer in time
    Stall,    // the unit refused the request
    Access,   // permission denied
    Busy,     // the interface is claimed elsewhere
    Io,       // anything else
};

std::string transferErrorText(TransferError error);

struct TransferResult {
    TransferError error = TransferError::None;
    std::size_t length = 0; // bytes moved in the data stage
    bool ok() const { return error == TransferError::None; }
};

class UsbTransport {
public:
    virtual ~UsbTransport() = default;

    // Class request to the DFU interface, host to device (bmRequestType 0x21).
    virtual TransferResult controlOut(DfuRequest request, std::uint16_t value, std::span<const std::uint8_t> data) = 0;
    // Class request to the DFU interface, device to host (bmRequestType 0xA1); up to
    // data.size() bytes are read into data.
    virtual TransferResult controlIn(DfuRequest request, std::uint16_t value, std::span<std::uint8_t> data) = 0;

    virtual TransferResult setAlternate(std::uint8_t alternate) = 0;
    // Number of alternate settings of the interface.
    virtual std::uint8_t alternateCount() const = 0;
    // The interface string of an alternate setting (its memory layout), if readable.
    virtual std::optional<std::string> alternateName(std::uint8_t alternate) = 0;
    virtual DfuFunctionalDescriptor functionalDescriptor() const = 0;

    // The clock this unit's waits run on.
    virtual Clock& clock() = 0;
};

} // namespace gpsu
