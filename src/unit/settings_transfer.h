#pragma once
// What writing the settings block into the unit (UnitAccess::writeSettings) reports.

namespace gpsu {

inline constexpr const char* SET_OPTION_COMPLETE = "SetOption Complete!";
inline constexpr const char* SET_OPTION_FAILED = "SetOption Failed!";

} // namespace gpsu
