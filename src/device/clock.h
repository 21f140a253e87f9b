#pragma once
// Time as the library sees it. Waits on the unit (poll time-outs, bounds on busy states)
// go through a Clock, so that a simulated unit can run on modelled time: tests at zero
// time, benchmarks on a fixed model, the demo at a real unit's pace.

#include <cstdint>

namespace gpsu {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint64_t nowUs() const = 0;
    virtual void sleepUs(std::uint64_t us) = 0;

    std::uint64_t nowMs() const { return nowUs() / 1000; }
    void sleepMs(std::uint64_t ms) { sleepUs(ms * 1000); }
};

// The steady wall clock; sleeping really sleeps.
Clock& systemClock();

} // namespace gpsu
