#pragma once
// The value lists the unit's options draw from. The unit stores a value as its zero-based
// position in its list, so the order of the entries is part of the unit's format.

#include <string>
#include <vector>

namespace gpsu {

enum class OptionList {
    Speed,      // "0km/h" ... "150km/h"
    Excess,     // "0km/h" ... "20km/h" in steps of 5
    Switch,     // "OFF", "ON"
    Distance,   // "AUTO", "100M" ... "1000M"
    Priority,   // "Radar", "GPS", "No"
    TimeZone,   // "0hours" ... "12hours"
    Mode1,      // alert modes of model 1
    Mode2,      // alert modes of model 2
    Brightness, // "Bright", "Dim", "Dark"
    Volume,     // "0" ... "8"
};

// The entries of a list, in stored order, exactly as the page shows them.
const std::vector<std::string>& OptionListEntries(OptionList list);

} // namespace gpsu
