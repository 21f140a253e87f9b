#pragma once
// One appearance of a simulated unit on the emulated bus: from being plugged in until it
// is pulled out. It answers the usbdevfs requests that programs (libusb) send through
// its device node, the way the kernel's usbfs driver would, and passes every control
// transfer to the unit.
//
// Requests arrive on umockdev's own thread; unplugging comes from the caller's thread.
// Everything below `mutex_` is guarded by it.

#include <umockdev.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "usbsim/device_record.h"
#include "usbsim/gobject_ref.h"
#include "usbsim/urb_queues.h"

namespace gpsu::sim {
class SimUnit;
struct SetupPacket;
struct ControlResult;
} // namespace gpsu::sim

namespace gpsu::usbsim {

// Told about every control transfer the unit answers (for a --trace option).
using UsbTrace = std::function<void(const std::string&)>;

class UsbfsDevice {
public:
    // sysDir: the folder of the testbed that holds this device's sysfs attributes.
    // onGone: called once, on umockdev's thread and with no lock held, when a request
    // finds the unit gone by itself (a fault, or the unit left DFU mode).
    UsbfsDevice(std::shared_ptr<sim::SimUnit> unit, DeviceRecord record, std::string sysDir,
                std::function<void(UsbfsDevice&)> onGone, UsbTrace trace = {});
    ~UsbfsDevice();
    UsbfsDevice(const UsbfsDevice&) = delete;
    UsbfsDevice& operator=(const UsbfsDevice&) = delete;

    // Puts the request handler on the device node of the testbed.
    bool attach(UMockdevTestbed* testbed, std::string* error);
    // Takes it off again; programs that still hold the node open get no more answers.
    void detach(UMockdevTestbed* testbed);

    // The device is no longer on the bus: from now on every request fails with ENODEV,
    // as the kernel answers for a device that was pulled out.
    void markGone();
    bool gone() const;

    const DeviceRecord& record() const { return record_; }
    const std::shared_ptr<sim::SimUnit>& unit() const { return unit_; }

private:
    struct Reply {
        long result = 0;
        int error = 0;
        bool later = false; // completed some other time (or never)
        static Reply ok(long result = 0) { return {result, 0, false}; }
        static Reply fail(int error) { return {-1, error, false}; }
        static Reply deferred() { return {0, 0, true}; }
    };

    static gboolean onIoctl(UMockdevIoctlBase* base, UMockdevIoctlClient* client, gpointer self);
    static void onClientVanished(UMockdevIoctlBase* base, UMockdevIoctlClient* client, gpointer self);

    Reply handle(UMockdevIoctlClient* client, unsigned long request, UMockdevIoctlData* arg, bool& foundGone);
    Reply submitUrb(UMockdevIoctlClient* client, UMockdevIoctlData* arg, bool& foundGone);
    Reply reapUrb(UMockdevIoctlClient* client, UMockdevIoctlData* arg, bool wait);
    Reply discardUrb(UMockdevIoctlClient* client, UMockdevIoctlData* arg);
    Reply control(UMockdevIoctlClient* client, UMockdevIoctlData* arg, bool& foundGone);
    Reply setInterface(UMockdevIoctlClient* client, UMockdevIoctlData* arg, bool& foundGone);
    Reply setConfiguration(UMockdevIoctlClient* client, UMockdevIoctlData* arg, bool& foundGone);
    Reply clearHalt(UMockdevIoctlData* arg, bool& foundGone);
    Reply reset(bool& foundGone);
    Reply claim(UMockdevIoctlClient* client, unsigned interface);
    Reply release(UMockdevIoctlClient* client, unsigned interface);

    // A transfer to the unit with the usbfs error it turns into when it does not complete.
    sim::ControlResult transfer(const sim::SetupPacket& setup, const std::uint8_t* outData, bool& foundGone);
    // Requests to an interface need it claimed; usbfs claims a free one on the fly.
    int claimForUse(UMockdevIoctlClient* client, unsigned interface);
    void writeAttribute(const std::string& name, const std::string& value) const;

    const std::shared_ptr<sim::SimUnit> unit_;
    const DeviceRecord record_;
    const std::string sysDir_;
    const std::function<void(UsbfsDevice&)> onGone_;
    const UsbTrace trace_;
    // (interface, alternate setting) pairs of the configuration descriptor.
    const std::set<std::pair<unsigned, unsigned>> alternates_;
    GRef<UMockdevIoctlBase> handler_;
    bool attached_ = false; // touched only by the testbed's owner, under its lock
    // Set (release) before umockdev's thread can see the device, read (acquire) first
    // thing on that thread: everything done to the device and its unit before it was
    // attached is visible there, whatever umockdev uses to hand requests over.
    std::atomic<bool> published_{false};

    mutable std::mutex mutex_;
    bool gone_ = false;
    bool goneReported_ = false;
    std::map<UMockdevIoctlClient*, UrbQueues> clients_;
    std::map<unsigned, UMockdevIoctlClient*> claims_; // interface -> the client holding it
};

} // namespace gpsu::usbsim
