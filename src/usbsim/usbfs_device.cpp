/*
 * Answers the usbfs ioctls of one emulated device node by turning them into control transfers to a
 * simulated unit. umockdev signals each request to onIoctl(), which locks the device, lets
 * handle() pick the method for it, and completes the request unless the reply is deferred. Claims
 * are shared by all open descriptors, while URBs are queued per descriptor: submitUrb() runs the
 * transfer at once and reapUrb() hands the result over later. When a transfer finds the unit gone,
 * waiting reaps are ended with ENODEV and the owner is told once. attach() must come before any
 * request, and detach() ends them.
 */
#include "usbsim/usbfs_device.h"

#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <span>

#include "sim/sim_unit.h"

namespace gpsu::usbsim {

namespace {

using Kind = sim::ControlResult::Kind;

// What this usbfs offers: enough for libusb to send whole control transfers as one URB.
constexpr std::uint32_t CAPABILITIES = USBDEVFS_CAP_BULK_CONTINUATION | USBDEVFS_CAP_NO_PACKET_SIZE_LIM;
// The kernel's own limit on a control request it sends for SET_INTERFACE and the like.
constexpr unsigned KERNEL_CONTROL_TIMEOUT_MS = 5000;

// The low five bits of bmRequestType name the recipient: 0x21 and 0xA1 both give 1, the interface,
// whatever their direction and type bits.
constexpr std::uint8_t RECIPIENT_MASK = 0x1F;
constexpr std::uint8_t RECIPIENT_INTERFACE = 1;
constexpr std::uint8_t REQUEST_CLEAR_FEATURE = 1;
constexpr std::uint8_t REQUEST_SET_CONFIGURATION = 9;
constexpr std::uint8_t REQUEST_SET_INTERFACE = 11;

// Follows the pointer stored at offset inside data and gives a local copy of the length bytes it
// points to in the program's memory. Null if that fails; the library's message is dropped, and the
// callers answer EFAULT.
GRef<UMockdevIoctlData> resolve(UMockdevIoctlData* data, gsize offset, gsize length) {
    GErrorSlot error;
    return GRef<UMockdevIoctlData>::adopt(umockdev_ioctl_data_resolve(data, offset, length, error.out()));
}

// Collects (interface number, alternate setting) pairs from a configuration descriptor, moving on
// by each descriptor's own length. Interface descriptors for interface 0 with settings 0 and 1
// give {0,0} and {0,1}. A length below 2 stops the walk, since a zero would never advance, and the
// bound keeps all four bytes read here inside the vector.
std::set<std::pair<unsigned, unsigned>> alternatesOf(const std::vector<std::uint8_t>& config) {
    std::set<std::pair<unsigned, unsigned>> out;
    for (std::size_t at = 0; at + 4 <= config.size() && config[at] >= 2; at += config[at]) {
        if (config[at + 1] == 4 /* interface */) out.insert({config[at + 2], config[at + 3]});
    }
    return out;
}

bool hasInterface(const std::set<std::pair<unsigned, unsigned>>& alternates, unsigned interface) {
    return std::any_of(alternates.begin(), alternates.end(), [&](const auto& a) { return a.first == interface; });
}

// Completes a request ms milliseconds from now on the thread that handles requests, as
// the kernel does when the device lets a request of its own time out.
void completeLater(UMockdevIoctlClient* client, unsigned ms, long result, int error) {
    // Holds a reference of its own to the client, so the request can still be completed after the
    // handler that deferred it has returned.
    struct Pending {
        GRef<UMockdevIoctlClient> client;
        long result;
        int error;
    };
    auto pending = std::make_unique<Pending>(Pending{GRef<UMockdevIoctlClient>::share(client), result, error});
    // A timer instead of a sleep: the thread goes on answering other requests, and the device's
    // mutex is free while this one waits.
    GMainContext* context = g_main_context_get_thread_default();
    if (!context) {
        // Nothing would run a timer here: answer at once rather than never.
        umockdev_ioctl_client_complete(client, result, error);
        return;
    }
    GSource* source = g_timeout_source_new(ms);
    g_source_set_callback(
        source,
        [](gpointer data) -> gboolean {
            auto* p = static_cast<Pending*>(data);
            umockdev_ioctl_client_complete(p->client.get(), p->result, p->error);
            return G_SOURCE_REMOVE;
        },
        pending.release(), [](gpointer data) { delete static_cast<Pending*>(data); });
    // The context now holds the source, so the local reference can be dropped. Returning
    // G_SOURCE_REMOVE destroys the source after one shot, and its destroy function then deletes
    // the Pending, also if the context goes before the timer fires.
    g_source_attach(source, context);
    g_source_unref(source);
}

std::string describe(const sim::SetupPacket& s, const sim::ControlResult& r) {
    char text[96];
    const char* kind = r.kind == Kind::Ok        ? "ok"
                       : r.kind == Kind::Stall   ? "stall"
                       : r.kind == Kind::Timeout ? "no answer"
                                                 : "gone";
    // A 6-byte read that works comes out like "A1 03 0000 0000 0006 -> ok 6"; the last number is
    // the size of the data that came back, not of data sent.
    std::snprintf(text, sizeof text, "%02X %02X %04X %04X %04X -> %s %zu", s.bmRequestType, s.bRequest, s.wValue,
                  s.wIndex, s.wLength, kind, r.data.size());
    return text;
}

} // namespace

// The alternate settings are read once, from unit_ because the parameter has been moved from.
// claim() and setInterface() answer from this set without asking the unit again.
UsbfsDevice::UsbfsDevice(std::shared_ptr<sim::SimUnit> unit, DeviceRecord record, std::string sysDir,
                         std::function<void(UsbfsDevice&)> onGone, UsbTrace trace)
    : unit_(std::move(unit)), record_(std::move(record)), sysDir_(std::move(sysDir)), onGone_(std::move(onGone)),
      trace_(std::move(trace)), alternates_(alternatesOf(unit_->configDescriptor())) {}

UsbfsDevice::~UsbfsDevice() {
    // Something else may still hold a reference to the handler; without this it could call back
    // into a destroyed object.
    if (handler_) g_signal_handlers_disconnect_by_data(handler_.get(), this);
}

bool UsbfsDevice::attach(UMockdevTestbed* testbed, std::string* error) {
    // Pairs with the acquire loads in the two signal callbacks, so that umockdev's thread sees
    // everything the constructor wrote.
    published_.store(true, std::memory_order_release);
    handler_ = GRef<UMockdevIoctlBase>::adopt(umockdev_ioctl_base_new());
    // Connected before the node is attached, so that no request can arrive without a callback. If
    // attaching fails, both connections and the handler are dropped and the device is as it was
    // before.
    g_signal_connect(handler_.get(), "handle-ioctl", G_CALLBACK(&UsbfsDevice::onIoctl), this);
    g_signal_connect(handler_.get(), "client-vanished", G_CALLBACK(&UsbfsDevice::onClientVanished), this);
    GErrorSlot gerror;
    if (!umockdev_testbed_attach_ioctl(testbed, record_.devNode.c_str(), handler_.get(), gerror.out())) {
        if (error) *error = "cannot emulate " + record_.devNode + ": " + gerror.message();
        g_signal_handlers_disconnect_by_data(handler_.get(), this);
        handler_ = {};
        return false;
    }
    attached_ = true;
    return true;
}

void UsbfsDevice::detach(UMockdevTestbed* testbed) {
    // Makes a repeated call harmless: the testbed detaches an old appearance when its address is
    // reused, and detaches every device again at its end.
    if (!attached_) return;
    attached_ = false;
    GErrorSlot ignored;
    umockdev_testbed_detach_ioctl(testbed, record_.devNode.c_str(), ignored.out());
    g_signal_handlers_disconnect_by_data(handler_.get(), this);
}

// Called by the testbed when it pulls the unit out. From here on each request fails with ENODEV in
// handle(), and since the loss counts as reported, onGone_ is not called for it.
void UsbfsDevice::markGone() {
    std::lock_guard lock(mutex_);
    gone_ = true;
    goneReported_ = true; // whoever pulled it out knows
    // A program blocked waiting for an URB learns that none will come.
    for (auto& [client, queues] : clients_) {
        // takeParked() empties the place, so a waiting request is completed once even if onIoctl()
        // also walks the clients later.
        if (auto parked = queues.takeParked()) umockdev_ioctl_client_complete(parked.get(), -1, ENODEV);
    }
}

bool UsbfsDevice::gone() const {
    std::lock_guard lock(mutex_);
    return gone_;
}

// Runs on umockdev's thread for every ioctl on the node. The device's mutex is held from the
// look-up to the completion, so one request is finished or deferred before claims and queues can
// change under it.
gboolean UsbfsDevice::onIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer self) {
    auto& device = *static_cast<UsbfsDevice*>(self);
    device.published_.load(std::memory_order_acquire);
    bool report = false;
    {
        std::lock_guard lock(device.mutex_);
        bool foundGone = false;
        const Reply reply = device.handle(client, umockdev_ioctl_client_get_request(client),
                                          umockdev_ioctl_client_get_arg(client), foundGone);
        // A deferred reply is completed elsewhere: by a timer, or when the unit goes while a reap
        // is parked.
        if (!reply.later) umockdev_ioctl_client_complete(client, reply.result, reply.error);
        // The first request to notice the loss wakes the parked reaps of all descriptors and sets
        // goneReported_. Later requests find it set and do not report again.
        if (foundGone || (device.gone_ && !device.goneReported_)) {
            device.gone_ = true;
            report = !device.goneReported_;
            device.goneReported_ = true;
            for (auto& [other, queues] : device.clients_) {
                if (auto parked = queues.takeParked()) umockdev_ioctl_client_complete(parked.get(), -1, ENODEV);
            }
        }
    }
    // Called after the lock is released, so that the callback can lead to markGone(), which takes
    // the same mutex, without a deadlock.
    if (report && device.onGone_) device.onGone_(device);
    return TRUE;
}

void UsbfsDevice::onClientVanished(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer self) {
    auto& device = *static_cast<UsbfsDevice*>(self);
    device.published_.load(std::memory_order_acquire);
    // Erasing the entry also lets go of a parked reap and of URBs in flight. Without dropping the
    // claims, the next program to open the node would get EBUSY from a client that no longer
    // exists.
    std::lock_guard lock(device.mutex_);
    // Closing the node releases what it claimed and drops its URBs, as the kernel does.
    std::erase_if(device.claims_, [client](const auto& claim) { return claim.second == client; });
    device.clients_.erase(client);
}

// Expects mutex_ to be held. A lost unit is checked for before anything else, so even requests
// that never reach the unit, such as GET_CAPABILITIES, fail with ENODEV then. Arguments that
// cannot be read give EFAULT, and requests not listed give ENOTTY.
UsbfsDevice::Reply UsbfsDevice::handle(UMockdevIoctlClient* client, unsigned long request, UMockdevIoctlData* arg,
                                       bool& foundGone) {
    if (gone_) return Reply::fail(ENODEV);
    if (!unit_->present()) {
        // Someone pulled the unit out behind the bus's back.
        foundGone = true;
        return Reply::fail(ENODEV);
    }
    switch (request) {
    case USBDEVFS_GET_CAPABILITIES: {
        auto caps = resolve(arg, 0, sizeof(std::uint32_t));
        if (!caps) return Reply::fail(EFAULT);
        std::memcpy(caps->data, &CAPABILITIES, sizeof CAPABILITIES);
        return Reply::ok();
    }
    case USBDEVFS_CLAIMINTERFACE:
    case USBDEVFS_RELEASEINTERFACE: {
        auto number = resolve(arg, 0, sizeof(unsigned));
        if (!number) return Reply::fail(EFAULT);
        unsigned interface = 0;
        std::memcpy(&interface, number->data, sizeof interface);
        return request == USBDEVFS_CLAIMINTERFACE ? claim(client, interface) : release(client, interface);
    }
    case USBDEVFS_DISCONNECT_CLAIM: {
        // No kernel driver is ever bound here, so there is nothing to disconnect first.
        auto dc = resolve(arg, 0, sizeof(usbdevfs_disconnect_claim));
        if (!dc) return Reply::fail(EFAULT);
        return claim(client, reinterpret_cast<usbdevfs_disconnect_claim*>(dc->data)->interface);
    }
    case USBDEVFS_SETINTERFACE: return setInterface(client, arg, foundGone);
    case USBDEVFS_SETCONFIGURATION: return setConfiguration(client, arg, foundGone);
    case USBDEVFS_CLEAR_HALT: return clearHalt(arg, foundGone);
    case USBDEVFS_RESETEP: {
        auto ep = resolve(arg, 0, sizeof(unsigned));
        if (!ep) return Reply::fail(EFAULT);
        unsigned endpoint = 0;
        std::memcpy(&endpoint, ep->data, sizeof endpoint);
        // Only endpoint 0 exists; the mask drops the direction bit, so 0x00 and 0x80 are both
        // accepted and 0x81 is not.
        return (endpoint & 0x7F) == 0 ? Reply::ok() : Reply::fail(ENOENT);
    }
    case USBDEVFS_RESET: return reset(foundGone);
    case USBDEVFS_GETDRIVER:
    case USBDEVFS_IOCTL:
        // No kernel driver is bound to the unit's interface.
        return Reply::fail(ENODATA);
    case USBDEVFS_CONTROL: return control(client, arg, foundGone);
    case USBDEVFS_SUBMITURB: return submitUrb(client, arg, foundGone);
    case USBDEVFS_REAPURB: return reapUrb(client, arg, true);
    case USBDEVFS_REAPURBNDELAY: return reapUrb(client, arg, false);
    case USBDEVFS_DISCARDURB: return discardUrb(client, arg);
    // ENOTTY is what a Linux driver answers to an ioctl it does not know.
    default: return Reply::fail(ENOTTY);
    }
}

// The one way from this device to the unit, used with mutex_ held. outData is read only for an
// outgoing request with a length, so callers may pass null for the others.
sim::ControlResult UsbfsDevice::transfer(const sim::SetupPacket& setup, const std::uint8_t* outData, bool& foundGone) {
    const bool in = (setup.bmRequestType & 0x80) != 0;
    std::span<const std::uint8_t> out;
    if (!in && setup.wLength) out = std::span(outData, setup.wLength);
    sim::ControlResult result = unit_->control(setup, out);
    // gone_ makes the following requests fail early, and foundGone makes onIoctl() wake the
    // waiting reaps and report the loss after this request.
    if (result.kind == Kind::NoDevice) {
        gone_ = true;
        foundGone = true;
    }
    // Traces the part of the path after the last slash. If there is no slash, rfind gives npos,
    // adding 1 wraps to 0, and the whole path is used.
    if (trace_) trace_(record_.sysPath.substr(record_.sysPath.rfind('/') + 1) + ": " + describe(setup, result));
    return result;
}

// Claims the interface on the way to a request that needs it, as the kernel does for a program
// that did not claim it first. The claim stays after the request, so other descriptors then get
// EBUSY. Returns 0 or the errno.
int UsbfsDevice::claimForUse(UMockdevIoctlClient* client, unsigned interface) {
    const Reply reply = claim(client, interface);
    return reply.result < 0 ? reply.error : 0;
}

UsbfsDevice::Reply UsbfsDevice::claim(UMockdevIoctlClient* client, unsigned interface) {
    if (!hasInterface(alternates_, interface)) return Reply::fail(ENOENT);
    // Leaves an existing owner in place: a repeated claim by the same descriptor succeeds, one by
    // another descriptor gets EBUSY.
    auto [it, inserted] = claims_.try_emplace(interface, client);
    if (!inserted && it->second != client) return Reply::fail(EBUSY);
    return Reply::ok();
}

UsbfsDevice::Reply UsbfsDevice::release(UMockdevIoctlClient* client, unsigned interface) {
    auto it = claims_.find(interface);
    // Only the owner can release; an interface nobody claimed is refused in the same way.
    if (it == claims_.end() || it->second != client) return Reply::fail(EINVAL);
    claims_.erase(it);
    return Reply::ok();
}

// Runs the whole transfer before the ioctl returns. A return of 0 means only that the URB was
// accepted: a stall or the byte count is stored in the URB and seen when it is reaped.
UsbfsDevice::Reply UsbfsDevice::submitUrb(UMockdevIoctlClient* client, UMockdevIoctlData* arg, bool& foundGone) {
    GRef<UMockdevIoctlData> urbData = resolve(arg, 0, sizeof(usbdevfs_urb));
    if (!urbData) return Reply::fail(EFAULT);
    auto* urb = reinterpret_cast<usbdevfs_urb*>(urbData->data);
    // The unit has endpoint 0 only, and that one carries control transfers only.
    if ((urb->endpoint & 0x7F) != 0) return Reply::fail(ENOENT);
    // At least the 8 setup bytes are needed. This also turns away negative lengths before the
    // conversion to gsize and the subtraction further down.
    if (urb->type != USBDEVFS_URB_TYPE_CONTROL || urb->buffer_length < 8) return Reply::fail(EINVAL);
    GRef<UMockdevIoctlData> buffer = resolve(urbData.get(), offsetof(usbdevfs_urb, buffer), gsize(urb->buffer_length));
    if (!buffer) return Reply::fail(EFAULT);
    std::uint8_t* bytes = buffer->data;
    // The 16-bit setup fields are little-endian: bytes 00 08 at 6 and 7 make a wLength of 0x0800,
    // or 2048.
    const sim::SetupPacket setup{bytes[0], bytes[1], std::uint16_t(bytes[2] | bytes[3] << 8),
                                 std::uint16_t(bytes[4] | bytes[5] << 8), std::uint16_t(bytes[6] | bytes[7] << 8)};
    // The data follows the setup packet in the same buffer, so a wLength of 2048 needs a
    // buffer_length of at least 2056.
    if (setup.wLength > urb->buffer_length - 8) return Reply::fail(EINVAL);
    if ((setup.bmRequestType & RECIPIENT_MASK) == RECIPIENT_INTERFACE) {
        if (int e = claimForUse(client, setup.wIndex & 0xFF)) return Reply::fail(e);
    }

    const sim::ControlResult result = transfer(setup, bytes + 8, foundGone);
    // Creates the descriptor's queues on first use; onClientVanished() removes them.
    UrbQueues& queues = clients_[client];
    switch (result.kind) {
    case Kind::NoDevice: return Reply::fail(ENODEV);
    case Kind::Timeout:
        // The unit never answers: the URB stays in flight until the program gives up on it.
        queues.keepInFlight(std::move(urbData));
        return Reply::ok();
    case Kind::Stall:
        // The stall belongs to the transfer, not to the ioctl, so the URB still goes to the
        // completed list with this status.
        urb->status = -EPIPE;
        urb->actual_length = 0;
        break;
    case Kind::Ok:
        urb->status = 0;
        // actual_length leaves out the 8 setup bytes: a 6-byte answer gives 6. For outgoing data
        // the whole wLength counts as taken.
        if (setup.bmRequestType & 0x80) {
            std::copy(result.data.begin(), result.data.end(), bytes + 8);
            urb->actual_length = int(result.data.size());
        } else {
            urb->actual_length = setup.wLength;
        }
        break;
    }
    queues.complete(std::move(urbData));
    return Reply::ok();
}

// Hands over the oldest finished URB by storing its address in the program's pointer. With none
// finished, the waiting form is parked and the other gets EAGAIN.
UsbfsDevice::Reply UsbfsDevice::reapUrb(UMockdevIoctlClient* client, UMockdevIoctlData* arg, bool wait) {
    UrbQueues& queues = clients_[client];
    if (auto urb = queues.takeCompleted()) {
        GRef<UMockdevIoctlData> slot = resolve(arg, 0, sizeof(void*));
        if (!slot || !umockdev_ioctl_data_set_ptr(slot.get(), 0, urb->get())) return Reply::fail(EFAULT);
        return Reply::ok();
    }
    if (!wait) return Reply::fail(EAGAIN);
    // The kernel would block until an URB completes; here only unplugging ends the wait,
    // since the one URB that could still complete needs this very descriptor to discard it.
    queues.park(GRef<UMockdevIoctlClient>::share(client));
    return Reply::deferred();
}

UsbfsDevice::Reply UsbfsDevice::discardUrb(UMockdevIoctlClient* client, UMockdevIoctlData* arg) {
    // The argument is the program's own pointer to its URB.
    if (!arg || arg->data_len < int(sizeof(gulong))) return Reply::fail(EFAULT);
    gulong address = 0;
    std::memcpy(&address, arg->data, sizeof address);
    // Looks only among the URBs in flight on this descriptor, so one that has already completed
    // gives EINVAL and is still there to be reaped.
    return clients_[client].discard(address) ? Reply::ok() : Reply::fail(EINVAL);
}

// The synchronous way to send a control request: unlike submitUrb(), the outcome is the result of
// the ioctl itself, either an errno or the number of data bytes.
UsbfsDevice::Reply UsbfsDevice::control(UMockdevIoctlClient* client, UMockdevIoctlData* arg, bool& foundGone) {
    GRef<UMockdevIoctlData> request = resolve(arg, 0, sizeof(usbdevfs_ctrltransfer));
    if (!request) return Reply::fail(EFAULT);
    const auto* ct = reinterpret_cast<const usbdevfs_ctrltransfer*>(request->data);
    GRef<UMockdevIoctlData> buffer;
    // With no data stage the program's data pointer means nothing and may be null, so it is not
    // followed.
    if (ct->wLength) {
        buffer = resolve(request.get(), offsetof(usbdevfs_ctrltransfer, data), ct->wLength);
        if (!buffer) return Reply::fail(EFAULT);
    }
    const sim::SetupPacket setup{ct->bRequestType, ct->bRequest, ct->wValue, ct->wIndex, ct->wLength};
    const unsigned timeoutMs = ct->timeout;
    if ((setup.bmRequestType & RECIPIENT_MASK) == RECIPIENT_INTERFACE) {
        if (int e = claimForUse(client, setup.wIndex & 0xFF)) return Reply::fail(e);
    }
    const sim::ControlResult result = transfer(setup, buffer ? buffer->data : nullptr, foundGone);
    switch (result.kind) {
    case Kind::NoDevice: return Reply::fail(ENODEV);
    case Kind::Stall: return Reply::fail(EPIPE);
    case Kind::Timeout:
        // A time-out of 0 asks the kernel to wait for ever.
        if (timeoutMs) completeLater(client, timeoutMs, -1, ETIMEDOUT);
        return Reply::deferred();
    case Kind::Ok: break;
    }
    // For a read, the result is the number of bytes the unit returned, which may be less than
    // wLength; for a write it is wLength.
    if (setup.bmRequestType & 0x80) {
        std::copy(result.data.begin(), result.data.end(), buffer ? buffer->data : nullptr);
        return Reply::ok(long(result.data.size()));
    }
    return Reply::ok(setup.wLength);
}

// Checks the claim and the alternate setting here, then sends the standard request to the unit.
// Setting 1 of interface 0 goes out as 01 0B 0001 0000 0000, with the setting in wValue and the
// interface in wIndex.
UsbfsDevice::Reply UsbfsDevice::setInterface(UMockdevIoctlClient* client, UMockdevIoctlData* arg, bool& foundGone) {
    GRef<UMockdevIoctlData> data = resolve(arg, 0, sizeof(usbdevfs_setinterface));
    if (!data) return Reply::fail(EFAULT);
    const auto* si = reinterpret_cast<const usbdevfs_setinterface*>(data->data);
    if (int e = claimForUse(client, si->interface)) return Reply::fail(e);
    // The kernel refuses an alternate setting the descriptors do not have, without asking.
    if (!alternates_.count({si->interface, si->altsetting})) return Reply::fail(EINVAL);
    const sim::SetupPacket setup{RECIPIENT_INTERFACE, REQUEST_SET_INTERFACE, std::uint16_t(si->altsetting),
                                 std::uint16_t(si->interface), 0};
    const sim::ControlResult result = transfer(setup, nullptr, foundGone);
    switch (result.kind) {
    case Kind::Ok: return Reply::ok();
    case Kind::Stall: return Reply::fail(EPIPE);
    case Kind::NoDevice: return Reply::fail(ENODEV);
    // This ioctl carries no timeout from the program, so the fixed one applies.
    case Kind::Timeout: completeLater(client, KERNEL_CONTROL_TIMEOUT_MS, -1, ETIMEDOUT); return Reply::deferred();
    }
    return Reply::fail(EIO);
}

// Refused while another descriptor holds any claim; the caller's own claims do not stand in the
// way.
UsbfsDevice::Reply UsbfsDevice::setConfiguration(UMockdevIoctlClient* client, UMockdevIoctlData* arg, bool& foundGone) {
    GRef<UMockdevIoctlData> data = resolve(arg, 0, sizeof(int));
    if (!data) return Reply::fail(EFAULT);
    int value = 0;
    std::memcpy(&value, data->data, sizeof value);
    // Another program's claims keep the configuration as it is.
    for (const auto& [interface, owner] : claims_) {
        if (owner != client) return Reply::fail(EBUSY);
    }
    // A negative value, with which usbfs callers ask for the unconfigured state, is sent to the
    // unit as configuration 0.
    const std::uint16_t configuration = value < 0 ? 0 : std::uint16_t(value);
    const sim::SetupPacket setup{0x00, REQUEST_SET_CONFIGURATION, configuration, 0, 0};
    const sim::ControlResult result = transfer(setup, nullptr, foundGone);
    switch (result.kind) {
    case Kind::Ok:
        // Written only once the unit has accepted, and before the request is completed, so a
        // program that reads the attribute afterwards finds the new state.
        writeAttribute("bConfigurationValue", configuration ? std::to_string(configuration) : "");
        return Reply::ok();
    // A stall here means the unit refused the value, hence EINVAL and not the EPIPE that the other
    // requests give.
    case Kind::Stall: return Reply::fail(EINVAL);
    case Kind::NoDevice: return Reply::fail(ENODEV);
    case Kind::Timeout: completeLater(client, KERNEL_CONTROL_TIMEOUT_MS, -1, ETIMEDOUT); return Reply::deferred();
    }
    return Reply::fail(EIO);
}

UsbfsDevice::Reply UsbfsDevice::clearHalt(UMockdevIoctlData* arg, bool& foundGone) {
    GRef<UMockdevIoctlData> data = resolve(arg, 0, sizeof(unsigned));
    if (!data) return Reply::fail(EFAULT);
    unsigned endpoint = 0;
    std::memcpy(&endpoint, data->data, sizeof endpoint);
    if ((endpoint & 0x7F) != 0) return Reply::fail(ENOENT);
    // wIndex keeps the direction bit, so 0x80 reaches the unit as 0x0080.
    const sim::SetupPacket setup{0x02 /* endpoint */, REQUEST_CLEAR_FEATURE, 0 /* ENDPOINT_HALT */,
                                 std::uint16_t(endpoint), 0};
    const sim::ControlResult result = transfer(setup, nullptr, foundGone);
    switch (result.kind) {
    case Kind::Ok: return Reply::ok();
    case Kind::Stall: return Reply::fail(EPIPE);
    case Kind::NoDevice: return Reply::fail(ENODEV);
    // Fails at once: there is no client here to complete later, unlike in setInterface().
    case Kind::Timeout: return Reply::fail(ETIMEDOUT);
    }
    return Reply::fail(EIO);
}

// Stands in for a bus reset by selecting setting 0 of interface 0. It goes straight to transfer(),
// so no claim is needed or made, and existing claims and queued URBs stay as they are.
UsbfsDevice::Reply UsbfsDevice::reset(bool& foundGone) {
    // A boot loader comes out of a bus reset in dfuIDLE on its first alternate setting.
    const sim::SetupPacket setup{RECIPIENT_INTERFACE, REQUEST_SET_INTERFACE, 0, 0, 0};
    const sim::ControlResult result = transfer(setup, nullptr, foundGone);
    switch (result.kind) {
    case Kind::NoDevice: return Reply::fail(ENODEV);
    case Kind::Timeout: return Reply::fail(ETIMEDOUT);
    // A stall counts as success too: only a unit that is gone or silent makes the reset fail.
    default: return Reply::ok();
    }
}

void UsbfsDevice::writeAttribute(const std::string& name, const std::string& value) const {
    // As the kernel updates sysfs before the request returns. A device already taken out
    // of the testbed has no folder left, and the write quietly fails.
    std::ofstream file(sysDir_ + "/" + name, std::ios::trunc);
    if (file) file << value;
}

} // namespace gpsu::usbsim
