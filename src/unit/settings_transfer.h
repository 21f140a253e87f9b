#pragma once
// What writing the settings block into the unit (UnitAccess::writeSettings) reports.

#include <string>

namespace gpsu {

inline constexpr const char* SET_OPTION_COMPLETE = "SetOption Complete!";
inline constexpr const char* SET_OPTION_FAILED = "SetOption Failed!";

// The two above as shown to the user, in their language.
std::string setOptionResultText(bool written);

} // namespace gpsu
