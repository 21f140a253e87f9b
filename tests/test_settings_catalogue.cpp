// The option catalogue of both models: every label with its blanks, every value list
// entry by entry, the defaults, the rows the page builds, and the exact comparison that
// turns a value text back into its position.

#include <gtest/gtest.h>

#include "settings/option_catalogue.h"

using namespace gpsu;

namespace {

using Texts = std::vector<std::string>;

// An entry's position is what the block stores, so order matters as much as text. Speeds rise by
// 10 from position 0: 60km/h is 6, 150km/h is 15.
const Texts SPEED{"0km/h",  "10km/h", "20km/h",  "30km/h",  "40km/h",  "50km/h",  "60km/h",  "70km/h",
                  "80km/h", "90km/h", "100km/h", "110km/h", "120km/h", "130km/h", "140km/h", "150km/h"};
const Texts EXCESS{"0km/h", "5km/h", "10km/h", "15km/h", "20km/h"};
const Texts SWITCH{"OFF", "ON"};
// AUTO takes position 0, which makes the position of each distance its number divided by 100: 600M
// is 6 and 1000M is 10.
const Texts DISTANCE{"AUTO", "100M", "200M", "300M", "400M", "500M", "600M", "700M", "800M", "900M", "1000M"};
const Texts PRIORITY{"Radar", "GPS", "No"};
const Texts TIMEZONE{"0hours", "1hours", "2hours", "3hours",  "4hours",  "5hours", "6hours",
                     "7hours", "8hours", "9hours", "10hours", "11hours", "12hours"};
// Silent is position 2 in this list but is stored as 4; the entries of the other lists are stored
// by plain position.
const Texts MODE1{"Highway", "Expert", "Silent"};
// Smart mode is position 4 and stored as 4, the same byte as model 1's Silent, so the model has to
// be known to read it back.
const Texts MODE2{"Highway", "City1", "City2", "City3", "Smart mode"};
const Texts BRIGHTNESS{"Bright", "Dim", "Dark"};
const Texts VOLUME{"0", "1", "2", "3", "4", "5", "6", "7", "8"};

TEST(SettingsOptionLists, EntriesInStoredOrder) {
    struct Case {
        OptionList list;
        const Texts& entries;
    };
    for (const Case& c :
         {Case{OptionList::Speed, SPEED}, Case{OptionList::Excess, EXCESS}, Case{OptionList::Switch, SWITCH},
          Case{OptionList::Distance, DISTANCE}, Case{OptionList::Priority, PRIORITY},
          Case{OptionList::TimeZone, TIMEZONE}, Case{OptionList::Mode1, MODE1}, Case{OptionList::Mode2, MODE2},
          Case{OptionList::Brightness, BRIGHTNESS}, Case{OptionList::Volume, VOLUME}})
        EXPECT_EQ(OptionListEntries(c.list), c.entries) << c.entries.front();
}

// One expected catalogue row, kept apart from the catalogue it is compared with. Its index in the
// table plus one is the number in its label, but the block byte can't be worked out from the row,
// because the bytes have gaps: row 8 of model 1 is byte 10 and row 9 is byte 14.
struct Option {
    const char* label;
    const Texts* choices;
    const char* defaultValue;
    int blockByte;
};

// Row order, labels, lists, defaults and block bytes as the unit's format has them.
const std::vector<Option> MODEL1_OPTIONS{
    {"  1. User Speed Limit", &SPEED, "0km/h", 0},
    {"  2. Highway Mode Speed Limit", &SPEED, "100km/h", 1},
    {"  3. Expert Mode Speed Limit", &SPEED, "60km/h", 2},
    {"  4. Silent Mode Speed Limit", &SPEED, "60km/h", 5},
    {"  5. Excess Speed", &EXCESS, "10km/h", 6},
    {"  6. XBand", &SWITCH, "OFF", 7},
    {"  7. K Band", &SWITCH, "ON", 8},
    {"  8. Ka Band", &SWITCH, "OFF", 9},
    {"  9. Strelka", &SWITCH, "ON", 10},
    {"10. Static Camera", &SWITCH, "ON", 14},
    {"11. Mobile Camera", &SWITCH, "ON", 15},
    {"12. Video Camera", &SWITCH, "ON", 16},
    {"13. GPS Distance", &DISTANCE, "600M", 20},
    {"14. Alert Priority", &PRIORITY, "GPS", 21},
    {"15. Voice", &SWITCH, "ON", 24},
    {"16. AutoMute", &SWITCH, "ON", 25},
    {"17. GMT+", &TIMEZONE, "3hours", 26},
    {"18. Alert Mode", &MODE1, "Expert", 27},
    {"19. Brightness", &BRIGHTNESS, "Bright", 28},
    {"20. Volume", &VOLUME, "4", 29},
};

// Rows after the speed limits sit two lower than in model 1 while their block bytes stay the same:
// Excess Speed is row 6 instead of 4, still in byte 6. The padding follows the new numbers, so Ka
// Band, now number 10, loses its two leading blanks.
const std::vector<Option> MODEL2_OPTIONS{
    {"  1. User Speed Limit", &SPEED, "0km/h", 0},
    {"  2. Highway Mode Speed Limit", &SPEED, "40km/h", 1},
    {"  3. City1 Mode Speed Limit", &SPEED, "40km/h", 2},
    {"  4. City2 Mode Speed Limit", &SPEED, "40km/h", 3},
    {"  5. City3 Mode Speed Limit", &SPEED, "40km/h", 4},
    {"  6. Smart Mode Speed Limit", &SPEED, "40km/h", 5},
    {"  7. Excess Speed", &EXCESS, "10km/h", 6},
    {"  8. XBand", &SWITCH, "OFF", 7},
    {"  9. K Band", &SWITCH, "ON", 8},
    {"10. Ka Band", &SWITCH, "OFF", 9},
    {"11. Strelka", &SWITCH, "ON", 10},
    {"12. Static Camera", &SWITCH, "ON", 14},
    {"13. Mobile Camera", &SWITCH, "ON", 15},
    {"14. Video Camera", &SWITCH, "ON", 16},
    {"15. GPS Distance", &DISTANCE, "600M", 20},
    {"16. Alert Priority", &PRIORITY, "GPS", 21},
    {"17. Voice", &SWITCH, "ON", 24},
    {"18. AutoMute", &SWITCH, "ON", 25},
    {"19. GMT+", &TIMEZONE, "3hours", 26},
    {"20. Alert Mode", &MODE2, "Highway", 27},
    {"21. Brightness", &BRIGHTNESS, "Bright", 28},
    {"22. Volume", &VOLUME, "4", 29},
};

// Anything but 1 gets the model 2 table, so call it only with 1 or 2.
const std::vector<Option>& expectedOptions(int model) { return model == 1 ? MODEL1_OPTIONS : MODEL2_OPTIONS; }

class SettingsCatalogueTest : public ::testing::TestWithParam<int> {};

TEST_P(SettingsCatalogueTest, EveryOptionAsTabled) {
    const int model = GetParam();
    const auto& expected = expectedOptions(model);
    const auto catalogue = OptionCatalogue(model);
    ASSERT_EQ(catalogue.size(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row) {
        SCOPED_TRACE(expected[row].label);
        // Compares the characters, where EXPECT_EQ on C strings would compare addresses.
        EXPECT_STREQ(catalogue[row].label, expected[row].label);
        EXPECT_EQ(OptionListEntries(catalogue[row].list), *expected[row].choices);
        EXPECT_STREQ(catalogue[row].defaultValue, expected[row].defaultValue);
        EXPECT_EQ(catalogue[row].blockByte, expected[row].blockByte);
        EXPECT_EQ(OptionNumber(catalogue[row]), int(row) + 1);
        EXPECT_EQ(OptionRowOfNumber(model, int(row) + 1), int(row));
        // The first nine labels carry two leading blanks, which substr(2) drops: "  1. User Speed
        // Limit" becomes "1. User Speed Limit". From row 9 on the number has two digits and
        // nothing is cut.
        EXPECT_EQ(TrimmedLabel(catalogue[row]), std::string(expected[row].label).substr(row < 9 ? 2 : 0));
    }
    // Numbers just outside the range, 0 and 21 for model 1 or 23 for model 2, must give -1 and not
    // a neighbouring row.
    EXPECT_EQ(OptionRowOfNumber(model, 0), -1);
    EXPECT_EQ(OptionRowOfNumber(model, int(expected.size()) + 1), -1);
}

TEST_P(SettingsCatalogueTest, FillOptionListGivesRowsFromScratchEachTime) {
    const int model = GetParam();
    const auto& expected = expectedOptions(model);
    // The second pass would see 40 rows instead of 20 in model 1 if the rows of the first call
    // were kept and added to.
    for (int opening = 0; opening < 2; ++opening) {
        const std::vector<OptionRow> rows = FillOptionList(model);
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            EXPECT_EQ(rows[row].label, expected[row].label);
            EXPECT_EQ(rows[row].choices, *expected[row].choices);
            EXPECT_EQ(rows[row].defaultValue, expected[row].defaultValue);
        }
    }
}

TEST_P(SettingsCatalogueTest, DefaultsAreValuesOfTheirOwnLists) {
    const int model = GetParam();
    const auto& expected = expectedOptions(model);
    const Texts defaults = DefaultOptionValues(model);
    ASSERT_EQ(defaults.size(), expected.size());
    for (std::size_t row = 0; row < defaults.size(); ++row) {
        EXPECT_EQ(defaults[row], expected[row].defaultValue);
        // A default missing from its own list would have no position, and the block would hold
        // 0xFF for it.
        EXPECT_GE(GetOptionIndex(*expected[row].choices, defaults[row]), 0) << defaults[row];
    }
}

TEST_P(SettingsCatalogueTest, EveryValueStoresItsPositionAndReadsBack) {
    const int model = GetParam();
    const auto& expected = expectedOptions(model);
    for (std::size_t row = 0; row < expected.size(); ++row) {
        const Texts& choices = *expected[row].choices;
        for (std::size_t position = 0; position < choices.size(); ++position) {
            SCOPED_TRACE(std::string(expected[row].label) + " = " + choices[position]);
            const int index = GetOptionIndex(choices, choices[position]);
            EXPECT_EQ(index, int(position));
            const bool silentOfModel1 = model == 1 && choices[position] == "Silent";
            // Goes from position to stored byte and back to position. Only Silent changes on the
            // way, 2 becoming 4 and then 2 again; for the other values the numbers are equal.
            const std::uint8_t stored = StoredOptionValue(model, int(row), index);
            EXPECT_EQ(stored, silentOfModel1 ? 4 : position);
            EXPECT_EQ(PositionOfStoredValue(model, int(row), stored), int(position));
        }
        EXPECT_EQ(StoredOptionValue(model, int(row), -1), 0xFF);
        EXPECT_EQ(PositionOfStoredValue(model, int(row), 0xFF), std::nullopt);
        // The first number past the list is no value either. For model 1's alert mode that is 3,
        // below the valid 4, so a check against the list's size alone would not do there.
        EXPECT_EQ(PositionOfStoredValue(model, int(row), std::uint8_t(choices.size())), std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, SettingsCatalogueTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "model" + std::to_string(info.param); });

TEST(SettingsCatalogue, TwentyRowsForModelOneTwentyTwoForModelTwoNoneOtherwise) {
    EXPECT_EQ(FillOptionList(1).size(), 20u);
    EXPECT_EQ(FillOptionList(2).size(), 22u);
    // Unknown models get empty lists, without a fallback to one of the known models.
    for (int model : {0, 3, -1}) {
        EXPECT_TRUE(FillOptionList(model).empty()) << model;
        EXPECT_TRUE(DefaultOptionValues(model).empty()) << model;
    }
}

// The whole text has to match, including case and blanks. 100M and 1000M differ by one character
// inside, and the bare 100 is only the start of an entry, so a prefix match would accept what must
// give -1. 08 shows that digits are compared as text, not as numbers.
TEST(SettingsGetOptionIndex, ComparesExactly) {
    struct Case {
        const Texts* choices;
        std::string text;
        int index;
    };
    for (const Case& c : {
             Case{&DISTANCE, "100M", 1},
             Case{&DISTANCE, "1000M", 10},
             Case{&DISTANCE, "AUTO", 0},
             Case{&SPEED, "10km/h", 1},
             Case{&SPEED, "100km/h", 10},
             Case{&SPEED, "150km/h", 15},
             Case{&SWITCH, "ON", 1},
             Case{&SWITCH, "on", -1},
             Case{&SWITCH, " ON", -1},
             Case{&SWITCH, "ON ", -1},
             Case{&SWITCH, "", -1},
             Case{&MODE2, "Smart mode", 4},
             Case{&MODE2, "Smart Mode", -1},
             Case{&DISTANCE, "100", -1},
             Case{&VOLUME, "8", 8},
             Case{&VOLUME, "08", -1},
             Case{&TIMEZONE, "12hours", 12},
             Case{&TIMEZONE, "1hour", -1},
         })
        EXPECT_EQ(GetOptionIndex(*c.choices, c.text), c.index) << '"' << c.text << '"';
    // An empty list has no match even for an empty text. With equal entries the first one wins, so
    // a list of two A gives 0.
    EXPECT_EQ(GetOptionIndex(Texts{}, ""), -1);
    EXPECT_EQ(GetOptionIndex(Texts{}, "ON"), -1);
    EXPECT_EQ(GetOptionIndex(Texts{"A", "A"}, "A"), 0);
}

// The remapping hangs on model and row together. Row 17 is Alert Mode in model 1 but AutoMute in
// model 2, where the alert mode is row 19. The other rows tried with position 2 are model 1 rows
// whose lists have at least three entries.
TEST(SettingsStoredOptionValue, OnlyModelOnesAlertModeIsRemapped) {
    EXPECT_EQ(StoredOptionValue(1, 17, 0), 0); // Highway
    EXPECT_EQ(StoredOptionValue(1, 17, 1), 1); // Expert
    EXPECT_EQ(StoredOptionValue(1, 17, 2), 4); // Silent
    EXPECT_EQ(StoredOptionValue(2, 19, 2), 2); // City2
    EXPECT_EQ(StoredOptionValue(2, 19, 4), 4); // Smart mode
    // Position 2 of other rows stays 2, also in model 1 and in model 2's row 17.
    for (int row : {0, 4, 12, 13, 16, 18, 19}) EXPECT_EQ(StoredOptionValue(1, row, 2), 2) << row;
    EXPECT_EQ(StoredOptionValue(2, 17, 1), 1);
    // Model 1 stores no 2 or 3 for its alert mode: read back, they are no value.
    EXPECT_EQ(PositionOfStoredValue(1, 17, 2), std::nullopt);
    EXPECT_EQ(PositionOfStoredValue(1, 17, 3), std::nullopt);
    EXPECT_EQ(PositionOfStoredValue(1, 17, 4), 2);
}

} // namespace
