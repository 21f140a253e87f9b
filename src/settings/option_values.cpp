/*
 * Builds the value lists once and hands out references to them. Positions in these lists are what
 * the settings block stores, so inserting or reordering an entry changes the meaning of bytes
 * already in a unit.
 */
#include "settings/option_values.h"

namespace gpsu {

namespace {

// first, first + step, ... up to last, each followed by unit.
std::vector<std::string> steps(int first, int last, int step, const char* unit) {
    std::vector<std::string> entries;
    // The last value is included when the steps land on it: 0 to 150 by 10 gives 16 entries, with
    // "60km/h" at position 6.
    for (int value = first; value <= last; value += step) entries.push_back(std::to_string(value) + unit);
    return entries;
}

std::vector<std::string> distances() {
    // "AUTO" comes first and shifts the distances by one, so "100M" is position 1 and "1000M"
    // position 10.
    std::vector<std::string> entries{"AUTO"};
    for (std::string& metres : steps(100, 1000, 100, "M")) entries.push_back(std::move(metres));
    return entries;
}

} // namespace

const std::vector<std::string>& OptionListEntries(OptionList list) {
    // Static locals are built on the first call and live until the program ends, so the returned
    // references stay valid.
    static const std::vector<std::string> speed = steps(0, 150, 10, "km/h");
    static const std::vector<std::string> excess = steps(0, 20, 5, "km/h");
    static const std::vector<std::string> onOff{"OFF", "ON"};
    static const std::vector<std::string> distance = distances();
    static const std::vector<std::string> priority{"Radar", "GPS", "No"};
    static const std::vector<std::string> timeZone = steps(0, 12, 1, "hours");
    static const std::vector<std::string> mode1{"Highway", "Expert", "Silent"};
    static const std::vector<std::string> mode2{"Highway", "City1", "City2", "City3", "Smart mode"};
    static const std::vector<std::string> brightness{"Bright", "Dim", "Dark"};
    static const std::vector<std::string> volume = steps(0, 8, 1, "");
    switch (list) {
    case OptionList::Speed: return speed;
    case OptionList::Excess: return excess;
    case OptionList::Switch: return onOff;
    case OptionList::Distance: return distance;
    case OptionList::Priority: return priority;
    case OptionList::TimeZone: return timeZone;
    case OptionList::Mode1: return mode1;
    case OptionList::Mode2: return mode2;
    case OptionList::Brightness: return brightness;
    case OptionList::Volume: return volume;
    }
    // Reached for a value outside the enumeration; with an empty list, looking up a text gives -1.
    static const std::vector<std::string> none;
    return none;
}

} // namespace gpsu
