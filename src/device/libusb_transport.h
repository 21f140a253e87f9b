#pragma once
// Real units through libusb: listing the DFU interfaces of the machine's USB devices and
// opening one of them.

#include <memory>
#include <string>
#include <vector>

#include "device/usb_transport.h"
#include "util/result.h"

namespace gpsu {

struct DfuInterfaceInfo {
    std::string path;        // stable and upper case; "USB:..." or "SIM:..."
    std::string description; // what UnitAccess::findDevice compares
    std::uint16_t vendor = 0;
    std::uint16_t product = 0;
    std::string serial; // the device's serial number string; empty when it has none or it cannot be read
    // Where the device hangs: "<bus>-<port>.<port>..." on USB. Unlike the serial (many
    // boot loaders give every unit the same one), it tells two attached units apart and
    // stays the same while the device is unplugged and plugged into the same port.
    std::string portPath;
};

// The port part of an interface path "USB:<bus>-<ports>:<configuration>.<interface>";
// empty for any other path.
std::string usbPortPath(const std::string& interfacePath);

// Every DFU interface (class 0xFE, subclass 0x01) of the USB devices present, in the
// order libusb lists them. Empty when USB cannot be used at all (then, if error is given,
// the reason).
std::vector<DfuInterfaceInfo> listUsbDfuInterfaces(std::string* error = nullptr);

// Opens and claims the interface at path ("USB:<bus>-<ports>:<configuration>.<interface>").
Result<std::unique_ptr<UsbTransport>> openUsbDfuInterface(const std::string& path);

} // namespace gpsu
