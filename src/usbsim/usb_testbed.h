#pragma once
// An emulated USB bus for simulated units: a umockdev testbed whose devices are units
// plugged into the ports of bus 1. Programs started with libumockdev-preload (and this
// process, if it runs with it) see them through libusb as real USB devices; their
// requests reach the units through usbfs emulation (UsbfsDevice).
//
// One testbed per process, made before anything in the process looks at USB: it points
// the process's environment (UMOCKDEV_DIR) at itself. Every unit answers on umockdev's
// one request thread, so a unit on the wall clock holds up the others while it works.

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "usbsim/unplug_queue.h"
#include "usbsim/usbfs_device.h"

namespace gpsu::sim {
class SimUnit;
}

namespace gpsu::usbsim {

class UsbTestbed {
public:
    // Null, with the reason, when umockdev cannot make a testbed here.
    static std::unique_ptr<UsbTestbed> create(std::string* error = nullptr, UsbTrace trace = {});
    ~UsbTestbed(); // pulls every unit out and removes the testbed
    UsbTestbed(const UsbTestbed&) = delete;
    UsbTestbed& operator=(const UsbTestbed&) = delete;

    // Plugs the unit into the first free port; returns the port (1 and up), or 0 with
    // the reason.
    int plugIn(std::shared_ptr<sim::SimUnit> unit, std::string* error = nullptr);

    // Pulls the unit at port out, as a user does: the unit vanishes, programs that have
    // it open get "no device", and it is no longer listed. The port keeps the unit.
    void unplug(int port);
    // Plugs the port's unit in again (pulling it out first if needed): it comes back as
    // a freshly reset boot loader, at a new address, as after a real replug.
    bool replug(int port, std::string* error = nullptr);
    // Pulls the unit out and frees the port.
    void remove(int port);

    // Units found gone in the middle of a request (a vanish fault) leave the bus from a
    // thread of the testbed's own. Waits until that has happened; false if it had not by
    // the deadline.
    bool settle(std::chrono::milliseconds deadline = std::chrono::seconds(10));

    // Whether the port's unit is on the bus now.
    bool plugged(int port) const;
    // "USB:1-<port>:1.0", the path discovery gives the unit's DFU interface.
    std::string interfacePath(int port) const;
    // The device node programs open ("/dev/bus/usb/001/NNN"), and the file behind it.
    std::string devNode(int port) const;
    std::filesystem::path nodeFile(int port) const;
    // Makes the node unreadable for anyone but a process that may override file
    // permissions (root), as a node without the udev rule is; or readable again.
    bool setNodeReadable(int port, bool readable);

    std::filesystem::path rootDir() const;

private:
    struct Port {
        std::shared_ptr<sim::SimUnit> unit;
        UsbfsDevice* device = nullptr; // its present appearance on the bus, if plugged
    };

    UsbTestbed(GRef<UMockdevTestbed> testbed, std::filesystem::path root, UsbTrace trace);
    // Both with mutex_ held.
    bool plugLocked(int port, std::string* error);
    void unplugLocked(int port, bool vanish);
    int nextAddressLocked();
    void leftByItself(UsbfsDevice& device); // on the removal thread

    const UsbTrace trace_;
    const std::filesystem::path root_;

    mutable std::mutex mutex_;
    GRef<UMockdevTestbed> testbed_; // dropped first when the testbed goes
    std::map<int, Port> ports_;
    // Every appearance of a unit stays until the testbed goes, since umockdev's thread
    // may still be answering its old descriptors.
    std::vector<std::unique_ptr<UsbfsDevice>> devices_;
    int lastAddress_ = 1; // the root hub's

    // Declared last: its thread must end before anything above goes.
    UnplugQueue unplugQueue_;
};

} // namespace gpsu::usbsim
