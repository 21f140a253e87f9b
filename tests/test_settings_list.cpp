// The block Apply makes from the settings list's rows: each row's text looked up among
// its own choices, and a list filled for another model (or never) sent as all 0xFF.

#include <gtest/gtest.h>

#include "settings/option_catalogue.h"
#include "settings/settings_list.h"

using namespace gpsu;

namespace {

// The list as the page fills it for the model, each row showing its default.
std::vector<ListedOption> listOf(int model) {
    std::vector<ListedOption> rows;
    for (const OptionRow& row : FillOptionList(model)) rows.push_back({row.choices, row.defaultValue});
    return rows;
}

TEST(SettingsList, TheDefaultsShownMakeTheDefaultBlock) {
    for (int model : {1, 2}) EXPECT_EQ(SettingsBlockFromList(model, model, listOf(model)), DefaultSettingsBlock(model));
}

TEST(SettingsList, EachTextIsLookedUpAmongItsRowsChoices) {
    auto rows = listOf(1);
    rows[17].text = "Silent";  // Alert Mode: stored as 4
    rows[19].text = "8";       // Volume
    rows[16].text = "12hours"; // GMT+
    rows[12].text = "AUTO";    // GPS Distance
    rows[0].text = "100km/h";  // not "10km/h"
    rows[5].text = "on";       // XBand: case counts, so none of its choices
    rows[6].choices.clear();   // K Band without a combo cell
    const SettingsBlock block = SettingsBlockFromList(1, 1, rows);
    EXPECT_EQ(block[27], 0x04);
    EXPECT_EQ(block[29], 0x08);
    EXPECT_EQ(block[26], 0x0C);
    EXPECT_EQ(block[20], 0x00);
    EXPECT_EQ(block[0], 0x0A);
    EXPECT_EQ(block[7], 0xFF);
    EXPECT_EQ(block[8], 0xFF);
    EXPECT_EQ(block[1], 0x0A); // untouched rows keep their defaults
}

TEST(SettingsList, NoRowsOrAnotherModelsRowsSendAllFF) {
    struct Case {
        int model, listModel;
        std::vector<ListedOption> rows;
    };
    for (const Case& c : {Case{1, 0, {}}, Case{2, 0, {}}, Case{2, 1, listOf(1)}, Case{1, 2, listOf(2)}})
        EXPECT_EQ(SettingsBlockFromList(c.model, c.listModel, c.rows), UnsetSettingsBlock()) << c.model << c.listModel;
}

TEST(SettingsList, MissingRowsAreSentAsFF) {
    auto rows = listOf(2);
    rows.resize(3);
    SettingsBlock expected = UnsetSettingsBlock();
    expected[0] = 0x00;
    expected[1] = expected[2] = 0x04;
    EXPECT_EQ(SettingsBlockFromList(2, 2, rows), expected);
}

} // namespace
