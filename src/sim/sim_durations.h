#pragma once
// Turning the timing model into microseconds, and into the poll time-outs the unit
// reports while it works.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "sim/sim_timing.h"

namespace gpsu::sim {

inline std::uint64_t msToUs(double ms) { return ms <= 0 ? 0 : static_cast<std::uint64_t>(std::llround(ms * 1000.0)); }

inline double kib(std::uint64_t bytes) { return static_cast<double>(bytes) / 1024.0; }

// One control transfer with `bytes` in its data stage.
inline std::uint64_t transferUs(const SimTiming& timing, std::size_t bytes) {
    return msToUs(timing.controlMs + timing.dataMsPerKiB * kib(bytes));
}

inline std::uint64_t eraseUs(const MemoryTiming& timing, std::uint64_t bytes) {
    return msToUs(timing.eraseMsPerKiB * kib(bytes));
}

inline std::uint64_t programUs(const MemoryTiming& timing, std::uint64_t bytes) {
    return msToUs(timing.programMsPerKiB * kib(bytes));
}

// pollTimeout is three bytes of milliseconds; the host must not come back before the
// work is done, so round up.
inline std::uint32_t pollTimeoutMs(std::uint64_t us, std::uint32_t minimumMs) {
    std::uint64_t ms = (us + 999) / 1000;
    ms = std::max<std::uint64_t>(ms, minimumMs);
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(ms, 0xFFFFFF));
}

} // namespace gpsu::sim
