/*
 * Maps between an option's row on the settings page, its byte in the settings block and the number
 * stored there, for two models. Both tables are constant, and the other functions reach them
 * through OptionCatalogue, so an unknown model gives empty results or -1 rather than an error.
 * Going out, GetOptionIndex turns a text into a position and StoredOptionValue turns that into a
 * byte; PositionOfStoredValue is the way back. Row order ties these together, since callers pass
 * row numbers and not option names.
 */
#include "settings/option_catalogue.h"

#include <algorithm>
#include <array>

namespace gpsu {

namespace {

using L = OptionList;

// Block bytes 1 to 5 hold the speed limits of alert modes 0 to 4, the numbers Alert Mode
// stores in byte 27; model 1 has no modes 2 and 3, so bytes 3 and 4 stay unused.
constexpr std::array<OptionDef, 20> MODEL1{{
    {"  1. User Speed Limit", L::Speed, "0km/h", 0},
    {"  2. Highway Mode Speed Limit", L::Speed, "100km/h", 1},
    {"  3. Expert Mode Speed Limit", L::Speed, "60km/h", 2},
    {"  4. Silent Mode Speed Limit", L::Speed, "60km/h", 5},
    {"  5. Excess Speed", L::Excess, "10km/h", 6},
    {"  6. XBand", L::Switch, "OFF", 7},
    {"  7. K Band", L::Switch, "ON", 8},
    {"  8. Ka Band", L::Switch, "OFF", 9},
    {"  9. Strelka", L::Switch, "ON", 10},
    {"10. Static Camera", L::Switch, "ON", 14},
    {"11. Mobile Camera", L::Switch, "ON", 15},
    {"12. Video Camera", L::Switch, "ON", 16},
    {"13. GPS Distance", L::Distance, "600M", 20},
    {"14. Alert Priority", L::Priority, "GPS", 21},
    {"15. Voice", L::Switch, "ON", 24},
    {"16. AutoMute", L::Switch, "ON", 25},
    {"17. GMT+", L::TimeZone, "3hours", 26},
    {"18. Alert Mode", L::Mode1, "Expert", 27},
    {"19. Brightness", L::Brightness, "Bright", 28},
    {"20. Volume", L::Volume, "4", 29},
}};

// Each default must be spelled exactly like an entry of its list, because it is looked up byte for
// byte; a misspelt one would be stored as 0xFF.
constexpr std::array<OptionDef, 22> MODEL2{{
    {"  1. User Speed Limit", L::Speed, "0km/h", 0},
    {"  2. Highway Mode Speed Limit", L::Speed, "40km/h", 1},
    {"  3. City1 Mode Speed Limit", L::Speed, "40km/h", 2},
    {"  4. City2 Mode Speed Limit", L::Speed, "40km/h", 3},
    {"  5. City3 Mode Speed Limit", L::Speed, "40km/h", 4},
    {"  6. Smart Mode Speed Limit", L::Speed, "40km/h", 5},
    {"  7. Excess Speed", L::Excess, "10km/h", 6},
    {"  8. XBand", L::Switch, "OFF", 7},
    {"  9. K Band", L::Switch, "ON", 8},
    {"10. Ka Band", L::Switch, "OFF", 9},
    {"11. Strelka", L::Switch, "ON", 10},
    {"12. Static Camera", L::Switch, "ON", 14},
    {"13. Mobile Camera", L::Switch, "ON", 15},
    {"14. Video Camera", L::Switch, "ON", 16},
    {"15. GPS Distance", L::Distance, "600M", 20},
    {"16. Alert Priority", L::Priority, "GPS", 21},
    {"17. Voice", L::Switch, "ON", 24},
    {"18. AutoMute", L::Switch, "ON", 25},
    {"19. GMT+", L::TimeZone, "3hours", 26},
    {"20. Alert Mode", L::Mode2, "Highway", 27},
    {"21. Brightness", L::Brightness, "Bright", 28},
    {"22. Volume", L::Volume, "4", 29},
}};

// Model 1's "Silent" is its third mode but the unit's fifth.
constexpr int MODE1_SILENT_POSITION = 2;
// Equals the position of "Smart mode" in model 2's list, which therefore needs no conversion.
constexpr std::uint8_t SILENT_STORED = 4;

// The row is tested for being negative before the cast to an unsigned type, and against the size
// before it is used as an index.
bool isModel1AlertMode(int nModel, int nRow) {
    const auto catalogue = OptionCatalogue(nModel);
    return nModel == 1 && nRow >= 0 && std::size_t(nRow) < catalogue.size() &&
           catalogue[std::size_t(nRow)].list == OptionList::Mode1;
}

} // namespace

// The span refers to static tables, so callers may keep it and the labels it leads to.
std::span<const OptionDef> OptionCatalogue(int nModel) {
    if (nModel == 1) return MODEL1;
    if (nModel == 2) return MODEL2;
    return {};
}

std::vector<OptionRow> FillOptionList(int nModel) {
    std::vector<OptionRow> rows;
    for (const OptionDef& option : OptionCatalogue(nModel))
        rows.push_back({option.label, OptionListEntries(option.list), option.defaultValue});
    return rows;
}

std::vector<std::string> DefaultOptionValues(int nModel) {
    std::vector<std::string> values;
    for (const OptionDef& option : OptionCatalogue(nModel)) values.emplace_back(option.defaultValue);
    return values;
}

// "600M" in the distance list gives 6, as "AUTO" takes position 0.
int GetOptionIndex(std::span<const std::string> choices, std::string_view text) {
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i] == text) return int(i);
    return -1;
}

// The position is not checked against the row's own list, so callers pass one that came from
// GetOptionIndex. 0xFF is kept for "no value", which leaves 0xFE as the highest storable position.
std::uint8_t StoredOptionValue(int nModel, int nRow, int nIndex) {
    if (nIndex < 0 || nIndex > 0xFE) return 0xFF;
    if (nIndex == MODE1_SILENT_POSITION && isModel1AlertMode(nModel, nRow)) return SILENT_STORED;
    return std::uint8_t(nIndex);
}

// Tries each position through StoredOptionValue instead of inverting the rule, so the "Silent"
// exception lives in one place. For model 1's Alert Mode a stored 4 gives position 2, while a
// stored 2 gives nothing. 0xFF matches no position, as the lists are far shorter than that.
std::optional<int> PositionOfStoredValue(int nModel, int nRow, std::uint8_t stored) {
    const auto catalogue = OptionCatalogue(nModel);
    if (nRow < 0 || std::size_t(nRow) >= catalogue.size()) return std::nullopt;
    const int count = int(OptionListEntries(catalogue[std::size_t(nRow)].list).size());
    for (int position = 0; position < count; ++position)
        if (StoredOptionValue(nModel, nRow, position) == stored) return position;
    return std::nullopt;
}

int OptionNumber(const OptionDef& option) {
    int number = 0;
    // For "10. Ka Band" the number grows from 1 to 10 and the dot ends the loop. A label without a
    // leading digit gives 0.
    for (char c : TrimmedLabel(option)) {
        if (c < '0' || c > '9') break;
        number = number * 10 + (c - '0');
    }
    return number;
}

std::string_view TrimmedLabel(const OptionDef& option) {
    std::string_view label = option.label;
    // A label of blanks alone makes the search return npos; the minimum limits that to the label's
    // length, which remove_prefix requires.
    label.remove_prefix(std::min(label.find_first_not_of(' '), label.size()));
    return label;
}

// The same number can mean different options: 7 is "K Band" for model 1 and "Excess Speed" for
// model 2, both in row 6.
int OptionRowOfNumber(int nModel, int number) {
    const auto catalogue = OptionCatalogue(nModel);
    for (std::size_t row = 0; row < catalogue.size(); ++row)
        if (OptionNumber(catalogue[row]) == number) return int(row);
    return -1;
}

} // namespace gpsu
