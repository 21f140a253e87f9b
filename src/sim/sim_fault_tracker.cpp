/*
 * Sorts control requests into phases and tells at which request a configured fault begins. phaseOf
 * derives the phase from the setup packet and, for DfuSe commands, the first data byte; count
 * takes that phase, raises the counters and compares them with the faults held since set.
 */
#include "sim/sim_fault_tracker.h"

#include <algorithm>

#include "device/dfu_types.h"

namespace gpsu::sim {

std::optional<SimPhase> phaseOf(const SetupPacket& setup, std::span<const std::uint8_t> outData) {
    // The mask drops the direction bit, so 0x21 (host to device) and 0xA1 (device to host) both
    // match.
    const bool dfuRequest = (setup.bmRequestType & 0x7F) == 0x21 && setup.wIndex == 0;
    if (!dfuRequest) return std::nullopt;
    switch (static_cast<DfuRequest>(setup.bRequest)) {
    case DfuRequest::Dnload:
        if (setup.wLength == 0 || outData.empty()) return std::nullopt;
        if (setup.wValue >= 2) return SimPhase::Program;
        if (setup.wValue != 0) return std::nullopt;
        if (outData[0] == DFUSE_CMD_SET_ADDRESS) return SimPhase::SetAddress;
        // Read unprotect erases everything: it is an erase as far as timing and faults go.
        if (outData[0] == DFUSE_CMD_ERASE || outData[0] == DFUSE_CMD_READ_UNPROTECT) return SimPhase::Erase;
        return std::nullopt;
    case DfuRequest::Upload: return setup.wValue >= 2 ? std::optional(SimPhase::Upload) : std::nullopt;
    case DfuRequest::GetStatus: return SimPhase::GetStatus;
    default: return std::nullopt;
    }
}

void FaultTracker::set(const SimFaults& faults) {
    faults_ = faults;
    // Counts start afresh with the new faults, so requests made earlier do not bring a fault
    // forward.
    seen_.fill(0);
}

FaultTracker::Triggered FaultTracker::count(std::optional<SimPhase> phase) {
    ++seen_[static_cast<std::size_t>(SimPhase::AnyTransfer)];
    // phaseOf never yields AnyTransfer, which would be counted twice here.
    if (phase) ++seen_[static_cast<std::size_t>(*phase)];

    auto startsNow = [&](SimPhase faultPhase, std::uint64_t count) {
        const bool counted = faultPhase == SimPhase::AnyTransfer || faultPhase == phase;
        // Equality makes a fault trigger once: with a count of 3, the third request reports it and
        // the fourth does not. The counter was raised beforehand and is at least 1, so a count of
        // 0 is lifted to 1 to match at all.
        return counted && seen_[static_cast<std::size_t>(faultPhase)] == std::max<std::uint64_t>(count, 1);
    };
    Triggered triggered;
    if (faults_.vanish) triggered.vanish = startsNow(faults_.vanish->phase, faults_.vanish->count);
    if (faults_.unresponsive)
        triggered.unresponsive = startsNow(faults_.unresponsive->phase, faults_.unresponsive->count);
    if (faults_.stopMoving) triggered.stopMoving = startsNow(faults_.stopMoving->phase, faults_.stopMoving->count);
    return triggered;
}

} // namespace gpsu::sim
