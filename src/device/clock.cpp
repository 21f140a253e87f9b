/*
 * Provides one process-wide clock over std::chrono::steady_clock, which never runs backwards; its
 * starting point is arbitrary, so only differences between readings mean anything.
 */
#include "device/clock.h"

#include <chrono>
#include <thread>

namespace gpsu {

namespace {

class SteadyClock final : public Clock {
public:
    std::uint64_t nowUs() const override {
        auto since = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(since).count());
    }
    void sleepUs(std::uint64_t us) override {
        if (us > 0) std::this_thread::sleep_for(std::chrono::microseconds(us));
    }
};

} // namespace

Clock& systemClock() {
    // Built on the first call, which C++ makes thread-safe.
    static SteadyClock clock;
    return clock;
}

} // namespace gpsu
