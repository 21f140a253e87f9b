#pragma once
// The simulated unit's time. In virtual mode time moves only when the unit does work
// (a transfer, an erase, a program) or when the host waits through this clock, so a
// run is deterministic and takes no wall time. In real mode it is the wall clock and
// waits really sleep, which the demo uses.

#include <atomic>
#include <cstdint>

#include "device/clock.h"

namespace gpsu::sim {

class SimClock final : public Clock {
public:
    explicit SimClock(bool realTime = false);
    std::uint64_t nowUs() const override;
    void sleepUs(std::uint64_t us) override;
    // Moves modelled time on; in real mode the unit's work takes that long for real.
    void advanceUs(std::uint64_t us);
    bool realTime() const { return realTime_; }

private:
    bool realTime_;
    std::atomic<std::uint64_t> virtualUs_{0};
};

} // namespace gpsu::sim
