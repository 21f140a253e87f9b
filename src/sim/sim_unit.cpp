/*
 * Runs the simulated unit's control transfers and the test hooks around them. control() is the
 * main path: it lets the fault tracker intervene, sends standard requests to standardRequest and
 * DFU class requests to the DFU machine, trims the answer to what the host asked for, and charges
 * the transfer's time to the clock. The mutable state in Impl is guarded by one non-recursive
 * mutex, so a method that holds it must not call another public method that locks it. Descriptors
 * and options are fixed at construction and are read without the lock.
 */
#include "sim/sim_unit.h"

#include "sim/sim_descriptors.h"
#include "sim/sim_durations.h"
#include "sim/sim_unit_impl.h"
#include "util/translation.h"

namespace gpsu::sim {

namespace {

// What a host's control transfer time-out costs it before it gives up.
constexpr std::uint64_t HOST_TIMEOUT_US = 5'000'000;

constexpr std::uint8_t REQUEST_TYPE_STANDARD = 0;
constexpr std::uint8_t REQUEST_TYPE_CLASS = 1;
constexpr std::uint8_t RECIPIENT_INTERFACE = 1;
constexpr std::uint16_t DFU_INTERFACE = 0;

} // namespace

// The DFU machine takes its start address from memories[0], so memories must not be empty and must
// stay declared before dfu in Impl, as members are initialised in declaration order.
SimUnit::Impl::Impl(const SimOptions& opts, SimMemories mems)
    : options(opts), deviceDescriptor(buildDeviceDescriptor(opts.identity)),
      configDescriptor(buildConfigDescriptor(opts.transferSize)), clock(opts.realTime), memories(std::move(mems)),
      dfu(memories[0]->base(), opts.profile) {}

std::shared_ptr<SimUnit> SimUnit::open(const SimOptions& options, std::string* error) {
    if (options.transferSize == 0) {
        if (error) *error = translate("SimUnit", "the simulated unit needs a transfer size above 0");
        return nullptr;
    }
    auto memories = openSimFolder(options.folder, options.modelForNewFolder, error);
    if (!memories) return nullptr;
    // The constructor is private, so make_shared cannot reach it.
    return std::shared_ptr<SimUnit>(new SimUnit(std::make_unique<Impl>(options, std::move(*memories))));
}

SimUnit::SimUnit(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SimUnit::~SimUnit() = default;

ControlResult SimUnit::control(const SetupPacket& setup, std::span<const std::uint8_t> outData) {
    Impl& unit = *impl_;
    std::unique_lock lock(unit.mutex);
    // Checked before the fault tracker, so requests to a vanished unit do not advance the fault
    // counts.
    if (unit.vanished) return {ControlResult::Kind::NoDevice, {}};
    bool stopAfter = false;
    if (!unit.unresponsive) {
        const auto phase = phaseOf(setup, outData);
        const auto starting = unit.faults.count(phase);
        if (starting.vanish) {
            unit.vanished = true;
            return {ControlResult::Kind::NoDevice, {}};
        }
        // The hang starts with this very request, which therefore times out below.
        unit.unresponsive = starting.unresponsive;
        // A download that hands the unit work is still taken: the unit hangs in that
        // work. Any other request meets a unit that has already hung.
        const bool handsOverWork =
            phase == SimPhase::SetAddress || phase == SimPhase::Erase || phase == SimPhase::Program;
        if (starting.stopMoving && !handsOverWork) unit.dfu.stopMoving();
        // Stopping is put off until the machine has taken the download; stopping it now would hang
        // the unit before it had the work.
        stopAfter = starting.stopMoving && handsOverWork;
    }
    if (unit.unresponsive) {
        // Impl keeps the clock outside the mutex, so the lock is released first and other threads
        // can still query or unplug the unit during the wait.
        lock.unlock();
        unit.clock.advanceUs(HOST_TIMEOUT_US);
        return {ControlResult::Kind::Timeout, {}};
    }

    // Requests that timed out or found no device are not counted; stalled ones are.
    ++unit.counters.controlTransfers;
    const bool in = (setup.bmRequestType & 0x80) != 0;
    // For 0xA1 this gives in = true, type 1 (class) and recipient 1 (interface).
    const std::uint8_t type = (setup.bmRequestType >> 5) & 0x3;
    const std::uint8_t recipient = setup.bmRequestType & 0x1F;
    ControlResult result = ControlResult::stall();
    bool leaveDfu = false;
    if (type == REQUEST_TYPE_STANDARD) {
        // An OUT request whose data stage differs from the announced wLength keeps the stall set
        // above.
        if (in || outData.size() == setup.wLength) result = unit.standardRequest(setup);
    } else if (type == REQUEST_TYPE_CLASS && recipient == RECIPIENT_INTERFACE && setup.wIndex == DFU_INTERFACE) {
        // The time passed in is from before this transfer's own cost is added.
        DfuMachine::Context context{unit.memories, unit.options, unit.faults.faults(), unit.counters,
                                    unit.clock.nowUs()};
        auto answer = unit.dfu.handle(setup, outData, context);
        result = std::move(answer.result);
        leaveDfu = answer.leaveDfu;
    }
    if (stopAfter) unit.dfu.stopMoving();
    if (!in) result.data.clear();
    // A host may ask for less than there is: with wLength 8, an 18-byte device descriptor is cut
    // to its first 8 bytes.
    if (result.data.size() > setup.wLength) result.data.resize(setup.wLength);
    // The answer went out; then the boot loader jumps to the application and is gone.
    if (leaveDfu) unit.vanished = true;

    // The cost follows the bytes that really moved, after trimming, not wLength.
    const std::uint64_t costUs = transferUs(unit.options.timing, in ? result.data.size() : outData.size());
    lock.unlock();
    unit.clock.advanceUs(costUs);
    return result;
}

bool SimUnit::setAlternate(std::uint8_t alternate) {
    std::lock_guard lock(impl_->mutex);
    return !impl_->vanished && impl_->selectAlternate(alternate);
}

std::vector<std::uint8_t> SimUnit::deviceDescriptor() const { return impl_->deviceDescriptor; }

std::vector<std::uint8_t> SimUnit::configDescriptor() const { return impl_->configDescriptor; }

std::optional<std::string> SimUnit::stringDescriptor(std::uint8_t index) const {
    return stringText(index, impl_->options);
}

bool SimUnit::present() const {
    std::lock_guard lock(impl_->mutex);
    return !impl_->vanished;
}

void SimUnit::vanish() {
    std::lock_guard lock(impl_->mutex);
    impl_->vanished = true;
}

// Flash contents, counters and armed faults survive; only the connection and DFU state start
// afresh, with the pointer based on alternate 0.
void SimUnit::reappear() {
    std::lock_guard lock(impl_->mutex);
    impl_->vanished = false;
    impl_->unresponsive = false;
    impl_->configuration = 1;
    impl_->dfu.reset(impl_->baseOf(0));
}

void SimUnit::setFaults(const SimFaults& faults) {
    std::lock_guard lock(impl_->mutex);
    impl_->faults.set(faults);
    // A hang or silence exists only through its fault; a vanished unit stays gone until
    // it is plugged in again.
    impl_->unresponsive = false;
    impl_->dfu.resumeMoving();
}

// Takes no lock here, because setFaults locks the mutex itself.
void SimUnit::clearFaults() { setFaults({}); }

std::uint8_t SimUnit::state() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->dfu.state();
}

void SimUnit::forceError(std::uint8_t status) {
    std::lock_guard lock(impl_->mutex);
    impl_->dfu.forceError(status);
}

SimClock& SimUnit::clock() { return impl_->clock; }

const SimOptions& SimUnit::options() const { return impl_->options; }

SimCounters SimUnit::counters() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->counters;
}

// An unknown alternate gives an empty result rather than an error.
std::vector<std::uint8_t> SimUnit::readFlash(std::uint8_t alternate, std::uint32_t address,
                                             std::uint32_t length) const {
    std::lock_guard lock(impl_->mutex);
    if (alternate >= impl_->memories.size()) return {};
    return impl_->memories[alternate]->read(address, length);
}

std::pair<std::uint8_t, std::uint8_t> SimUnit::modelBytes() const {
    // The address lies in the external flash, alternate 1. readFlash does the locking, and at()
    // throws if fewer than two bytes come back.
    auto bytes = readFlash(1, SIM_MODEL_ADDRESS, 2);
    return {bytes.at(0), bytes.at(1)};
}

} // namespace gpsu::sim
