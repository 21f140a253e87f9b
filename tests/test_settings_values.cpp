// The settings page's values without a window: the defaults of each model and the block
// they make, a value changed in one option's byte only, Default, the block read back into
// values, and the block Apply writes to a unit of another model.

#include <gtest/gtest.h>

#include <string>

#include "settings/settings_values.h"

using namespace gpsu;

namespace {

const std::string MODEL1_DEFAULTS =
    "00 0A 06 FF FF 06 02 00 01 00 01 FF FF FF 01 01 01 FF FF FF 06 01 FF FF 01 01 03 01 00 04 FF";
const std::string MODEL2_DEFAULTS =
    "00 04 04 04 04 04 02 00 01 00 01 FF FF FF 01 01 01 FF FF FF 06 01 FF FF 01 01 03 00 00 04 FF";

TEST(SettingsValues, ANewPageHoldsTheModelsDefaults) {
    for (const auto& [model, options, block] : {std::tuple{1, 20u, MODEL1_DEFAULTS}, {2, 22u, MODEL2_DEFAULTS}}) {
        const SettingsValues values(model);
        EXPECT_EQ(values.model(), model);
        EXPECT_EQ(values.size(), options);
        EXPECT_EQ(values.options().size(), options);
        EXPECT_EQ(values.values(), DefaultOptionValues(model));
        EXPECT_EQ(FormatSettingsBlock(values.block()), block) << model;
    }
    // Never filled: no options, nothing but 0xFF.
    const SettingsValues never;
    EXPECT_EQ(never.model(), 0);
    EXPECT_EQ(never.size(), 0u);
    EXPECT_EQ(never.block(), UnsetSettingsBlock());
}

TEST(SettingsValues, AChangedValueLandsInItsByteOnlyAndDefaultPutsItBack) {
    const struct {
        int model, row;
        const char* text;
        std::size_t byte;
        std::uint8_t stored;
    } cases[] = {
        {1, 17, "Silent", 27, 0x04},  {2, 19, "Smart mode", 27, 0x04},  {1, 19, "8", 29, 0x08},
        {2, 18, "12hours", 26, 0x0C}, {1, 12, "AUTO", 20, 0x00},        {2, 0, "100km/h", 0, 0x0A},
        {1, 4, "", 6, 0xFF},          {2, 6, "no such value", 6, 0xFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " row " << c.row);
        SettingsValues values(c.model);
        const SettingsBlock defaults = values.block();
        ASSERT_TRUE(values.setValue(std::size_t(c.row), c.text));
        EXPECT_EQ(values.value(std::size_t(c.row)), c.text);
        SettingsBlock expected = defaults;
        expected[c.byte] = c.stored;
        EXPECT_EQ(values.block(), expected);
        // The same text again changes nothing.
        EXPECT_FALSE(values.setValue(std::size_t(c.row), c.text));

        values.setDefaults();
        EXPECT_EQ(values, SettingsValues(c.model));
        EXPECT_EQ(values.block(), defaults);
    }
    SettingsValues values(1);
    EXPECT_FALSE(values.setValue(20, "8")) << "model 1 has 20 options";
    EXPECT_EQ(values, SettingsValues(1));
}

TEST(SettingsValues, TheBlockReadsBackIntoTheSameValues) {
    for (int model : {1, 2}) {
        SettingsValues values(model);
        ASSERT_TRUE(values.setValue(0, "150km/h"));
        ASSERT_TRUE(values.setValue(values.size() - 1, "3"));
        const SettingsBlock block = values.block();
        const SettingsValues back = SettingsValues::fromBlock(model, block);
        EXPECT_EQ(back, values) << model;
        EXPECT_EQ(back.block(), block) << model;
    }
    // An erased block holds no value: every option is left empty and still sends 0xFF.
    const SettingsValues erased = SettingsValues::fromBlock(2, UnsetSettingsBlock());
    EXPECT_EQ(erased.size(), 22u);
    for (const std::string& value : erased.values()) EXPECT_EQ(value, "");
    EXPECT_EQ(erased.block(), UnsetSettingsBlock());
}

TEST(SettingsValues, AUnitOfAnotherModelGetsNoValuesOfThisOne) {
    SettingsValues values(1);
    ASSERT_TRUE(values.setValue(0, "100km/h"));
    EXPECT_EQ(values.blockFor(1), values.block());
    EXPECT_EQ(values.blockFor(2), UnsetSettingsBlock());
    EXPECT_EQ(SettingsValues().blockFor(1), UnsetSettingsBlock());
}

} // namespace
