#include "sim/sim_clock.h"

namespace gpsu::sim {

SimClock::SimClock(bool realTime) : realTime_(realTime) {}

std::uint64_t SimClock::nowUs() const { return realTime_ ? systemClock().nowUs() : virtualUs_.load(); }

void SimClock::sleepUs(std::uint64_t us) {
    if (realTime_) systemClock().sleepUs(us);
    else virtualUs_ += us;
}

void SimClock::advanceUs(std::uint64_t us) {
    // Both are the same thing seen from the unit's side: time passes while it works.
    sleepUs(us);
}

} // namespace gpsu::sim
