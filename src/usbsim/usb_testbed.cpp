/*
 * Keeps a map from ports to simulated units and puts each plugged unit on a umockdev bus as a
 * device with an address of its own. Plugging picks an address, describes the unit, adds the
 * description to the testbed and attaches a UsbfsDevice to answer its node; unplugging undoes the
 * listing but keeps the object. A unit that vanishes during a request comes back here through the
 * unplug queue, on that queue's thread. mutex_ guards the ports, the devices and the last address,
 * and the methods ending in Locked expect it to be held.
 */
#include "usbsim/usb_testbed.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "sim/sim_unit.h"
#include "usbsim/device_record.h"

namespace gpsu::usbsim {

namespace {

constexpr int BUS = 1;
constexpr int MAX_PORTS = 127;
constexpr int FIRST_ADDRESS = 2; // 1 is the root hub's
constexpr int LAST_ADDRESS = 127;

// Address 5 gives "/dev/bus/usb/001/005". nextAddressLocked() compares this text with the devNode
// of the records, so the two must be formatted alike.
std::string nodeName(int address) {
    char text[32];
    std::snprintf(text, sizeof text, "/dev/bus/usb/%03d/%03d", BUS, address);
    return text;
}

} // namespace

std::unique_ptr<UsbTestbed> UsbTestbed::create(std::string* error, UsbTrace trace) {
    auto testbed = GRef<UMockdevTestbed>::adopt(umockdev_testbed_new());
    if (!testbed) {
        if (error) *error = "umockdev cannot make a testbed here";
        return nullptr;
    }
    std::filesystem::path root = takeGString(umockdev_testbed_get_root_dir(testbed.get()));
    // The constructor is private: only create() makes testbeds, one per process.
    return std::unique_ptr<UsbTestbed>(new UsbTestbed(std::move(testbed), std::move(root), std::move(trace)));
}

UsbTestbed::UsbTestbed(GRef<UMockdevTestbed> testbed, std::filesystem::path root, UsbTrace trace)
    : trace_(std::move(trace)), root_(std::move(root)), testbed_(std::move(testbed)) {}

UsbTestbed::~UsbTestbed() {
    {
        std::lock_guard lock(mutex_);
        for (auto& device : devices_) {
            device->markGone();
            device->detach(testbed_.get());
        }
    }
    // Called without mutex_, because jobs still queued run leftByItself(), which takes it; joining
    // the thread with the lock held would deadlock.
    unplugQueue_.stop();
    std::lock_guard lock(mutex_);
    // Ends umockdev's thread and removes the testbed's folder; only then may the devices
    // it was answering for go.
    testbed_ = {};
}

int UsbTestbed::plugIn(std::shared_ptr<sim::SimUnit> unit, std::string* error) {
    std::lock_guard lock(mutex_);
    // An unplugged unit keeps its entry, so its port counts as taken until remove(). With ports 1
    // and 3 in the map, the new unit gets port 2.
    int port = 1;
    while (ports_.count(port)) ++port;
    if (port > MAX_PORTS) {
        if (error) *error = "every port of the emulated bus is taken";
        return 0;
    }
    // The entry must exist before plugLocked(), which looks the unit up by port; it is erased
    // again if plugging fails.
    ports_[port] = Port{std::move(unit), nullptr};
    if (!plugLocked(port, error)) {
        ports_.erase(port);
        return 0;
    }
    return port;
}

void UsbTestbed::unplug(int port) {
    std::lock_guard lock(mutex_);
    unplugLocked(port, true);
}

bool UsbTestbed::replug(int port, std::string* error) {
    std::lock_guard lock(mutex_);
    auto it = ports_.find(port);
    if (it == ports_.end()) {
        if (error) *error = "nothing is plugged into port " + std::to_string(port);
        return false;
    }
    // Does nothing if the unit is already out. It never erases the entry, so the iterator stays
    // good for reappear(), and a failed plugLocked() leaves the unit in its port, unplugged.
    unplugLocked(port, true);
    it->second.unit->reappear();
    return plugLocked(port, error);
}

void UsbTestbed::remove(int port) {
    std::lock_guard lock(mutex_);
    unplugLocked(port, true);
    ports_.erase(port);
}

bool UsbTestbed::settle(std::chrono::milliseconds deadline) { return unplugQueue_.settle(deadline); }

bool UsbTestbed::plugged(int port) const {
    std::lock_guard lock(mutex_);
    auto it = ports_.find(port);
    return it != ports_.end() && it->second.device;
}

std::string UsbTestbed::interfacePath(int port) const {
    std::lock_guard lock(mutex_);
    auto it = ports_.find(port);
    if (it == ports_.end()) return {};
    const std::vector<std::uint8_t> config = it->second.unit->configDescriptor();
    // The configuration's value, and the number of its first interface.
    const unsigned configuration = config.size() > 5 ? config[5] : 1;
    unsigned interface = 0;
    // Steps from descriptor to descriptor by the length in the first byte; a length below 2 ends
    // the walk, or a zero would loop for ever. After a 9-byte configuration header the interface
    // starts at 9: type 4 is at 10 and its number at 11.
    for (std::size_t at = 0; at + 3 < config.size() && config[at] >= 2; at += config[at]) {
        if (config[at + 1] == 4) {
            interface = config[at + 2];
            break;
        }
    }
    return "USB:" + std::to_string(BUS) + "-" + std::to_string(port) + ":" + std::to_string(configuration) + "." +
           std::to_string(interface);
}

std::string UsbTestbed::devNode(int port) const {
    std::lock_guard lock(mutex_);
    auto it = ports_.find(port);
    if (it == ports_.end() || !it->second.device) return {};
    return it->second.device->record().devNode;
}

std::filesystem::path UsbTestbed::nodeFile(int port) const {
    // devNode() takes mutex_ itself and the mutex is not recursive, so this must not be called
    // with it held.
    const std::string node = devNode(port);
    if (node.empty()) return {};
    // The leading slash is cut because appending an absolute path would replace root_ instead of
    // extending it.
    return root_ / node.substr(1);
}

bool UsbTestbed::setNodeReadable(int port, bool readable) {
    const std::filesystem::path file = nodeFile(port);
    return !file.empty() && ::chmod(file.c_str(), readable ? 0664 : 0) == 0;
}

std::filesystem::path UsbTestbed::rootDir() const { return root_; }

bool UsbTestbed::plugLocked(int port, std::string* error) {
    Port& slot = ports_.at(port);
    const int address = nextAddressLocked();
    if (!address) {
        if (error) *error = "no free address is left on the emulated bus";
        return false;
    }
    DeviceRecord record = describeDevice(*slot.unit, BusPosition{BUS, port, address});
    const std::string sysPath = record.sysPath;
    // The callback arrives on umockdev's request thread and only posts. The reference it hands on
    // stays good because devices_ keeps every attached device until the testbed goes.
    auto device = std::make_unique<UsbfsDevice>(
        slot.unit, std::move(record), (root_ / sysPath.substr(1)).string(),
        [this](UsbfsDevice& gone) { unplugQueue_.post([this, &gone] { leftByItself(gone); }); }, trace_);
    GErrorSlot gerror;
    if (!umockdev_testbed_add_from_string(testbed_.get(), device->record().text.c_str(), gerror.out())) {
        if (error) *error = "cannot add the unit to the testbed: " + gerror.message();
        return false;
    }
    // A failed attach takes the device off the bus again, and the slot is set only once both steps
    // have worked, so a port never points to a device that nobody answers for.
    if (!device->attach(testbed_.get(), error)) {
        umockdev_testbed_uevent(testbed_.get(), sysPath.c_str(), "remove");
        umockdev_testbed_remove_device(testbed_.get(), sysPath.c_str());
        return false;
    }
    slot.device = device.get();
    devices_.push_back(std::move(device));
    return true;
}

void UsbTestbed::unplugLocked(int port, bool vanish) {
    auto it = ports_.find(port);
    if (it == ports_.end() || !it->second.device) return;
    UsbfsDevice& device = *it->second.device;
    // Cleared first, so a second call for this port returns early. The object itself stays in
    // devices_, which keeps the reference below valid.
    it->second.device = nullptr;
    device.markGone();
    // False when the unit left by itself: it has vanished already.
    if (vanish) it->second.unit->vanish();
    const std::string& sysPath = device.record().sysPath;
    // The remove event first, while the device's properties can still be read for it;
    // removing the device alone tells no one.
    umockdev_testbed_uevent(testbed_.get(), sysPath.c_str(), "remove");
    umockdev_testbed_remove_device(testbed_.get(), sysPath.c_str());
}

int UsbTestbed::nextAddressLocked() {
    for (int tries = FIRST_ADDRESS; tries <= LAST_ADDRESS; ++tries) {
        // Addresses go round rather than being reused at once: the first is 2, each plug takes the
        // next, and 127 is followed by 2. Addresses of units now plugged are skipped; 0 is
        // returned after all 126 have been tried.
        lastAddress_ = lastAddress_ >= LAST_ADDRESS ? FIRST_ADDRESS : lastAddress_ + 1;
        const std::string node = nodeName(lastAddress_);
        const bool taken = std::any_of(ports_.begin(), ports_.end(), [&](const auto& p) {
            return p.second.device && p.second.device->record().devNode == node;
        });
        if (taken) continue;
        // An earlier appearance that had this address stops answering on its node.
        for (auto& device : devices_) {
            if (device->record().devNode == node) device->detach(testbed_.get());
        }
        return lastAddress_;
    }
    return 0;
}

void UsbTestbed::leftByItself(UsbfsDevice& device) {
    std::lock_guard lock(mutex_);
    if (!testbed_) return;
    for (auto& [port, slot] : ports_) {
        // Only if it is still the port's present appearance: it may have been pulled
        // out, or plugged in anew, meanwhile.
        if (slot.device == &device) {
            unplugLocked(port, false);
            return;
        }
    }
}

} // namespace gpsu::usbsim
