#pragma once
// What writing the settings block into the unit (STUAPI::SetOption) reports, and how long
// it waits for the unit.

#include <cstdint>

namespace gpsu {

inline constexpr const char* SET_OPTION_COMPLETE = "SetOption Complete!";
inline constexpr const char* SET_OPTION_FAILED = "SetOption Failed!";

// Each wait for a state (dfuIDLE before the erase, dfuDNLOAD-IDLE after each command)
// gives up after this many status requests or this much of the unit's clock, whichever
// comes first. A 4 KiB sector of the external flash erases in tens of milliseconds.
inline constexpr int SET_OPTION_POLL_TRIES = 2000;
inline constexpr std::uint64_t SET_OPTION_POLL_MS = 5000;

} // namespace gpsu
