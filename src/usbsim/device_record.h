#pragma once
// What the kernel would show of a unit plugged into a USB port: its sysfs attributes,
// udev properties and device node, written in the text form a umockdev testbed reads.

#include <string>

namespace gpsu::sim {
class SimUnit;
}

namespace gpsu::usbsim {

// Where a device sits: bus number, the port of the root hub it is plugged into, and the
// address the bus gave it when it was plugged in (a new one at each plug).
struct BusPosition {
    int bus = 1;
    int port = 1;
    int address = 2;
};

struct DeviceRecord {
    std::string sysPath; // "/sys/devices/.../usb1/1-3"
    std::string devNode; // "/dev/bus/usb/001/007"
    std::string text;    // the testbed's description of the device
};

DeviceRecord describeDevice(const sim::SimUnit& unit, const BusPosition& where);

} // namespace gpsu::usbsim
