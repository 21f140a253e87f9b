#pragma once
// Counts the requests of each phase since the faults were set, and says which fault
// starts with the request at hand.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "sim/sim_faults.h"
#include "sim/sim_unit.h"

namespace gpsu::sim {

// The phase a request belongs to besides AnyTransfer, if any.
std::optional<SimPhase> phaseOf(const SetupPacket& setup, std::span<const std::uint8_t> outData);

class FaultTracker {
public:
    struct Triggered {
        bool vanish = false;
        bool unresponsive = false;
        bool stopMoving = false;
    };

    void set(const SimFaults& faults);
    const SimFaults& faults() const { return faults_; }

    // Counts one request; a fault starts at exactly the count-th request of its phase.
    Triggered count(std::optional<SimPhase> phase);

private:
    static constexpr std::size_t PHASES = 6;
    SimFaults faults_;
    std::array<std::uint64_t, PHASES> seen_{};
};

} // namespace gpsu::sim
