// The 31-byte settings block built from the values of the settings list: the blocks a
// unit gets for its defaults, each option in its own byte, 0xFF wherever no value is,
// and the block read back into values.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "settings/option_catalogue.h"
#include "settings/settings_block.h"

using namespace gpsu;

namespace {

using Texts = std::vector<std::string>;

// Reads blank-separated hex pairs into consecutive bytes. The 0xFF fill comes first, so the buffer
// byte behind the 31 listed ones compares as unset, and the count check catches a text with too
// few or too many pairs. It uses EXPECT because a fatal assertion can't stand in a function that
// returns a value.
SettingsBlock bytesOf(const std::string& hex) {
    SettingsBlock block;
    block.fill(0xFF);
    std::istringstream in(hex);
    unsigned value = 0;
    std::size_t i = 0;
    while (in >> std::hex >> value) block.at(i++) = std::uint8_t(value);
    EXPECT_EQ(i, SETTINGS_BLOCK_LENGTH) << hex;
    return block;
}

// Each byte is the position of the default in its option's list: byte 1 is 0A because 100km/h is
// entry 10 of the speeds, byte 20 is 06 for 600M. The text also serves as expected output of
// FormatSettingsBlock, so its capitals and single blanks matter.
const std::string MODEL1_DEFAULTS =
    "00 0A 06 FF FF 06 02 00 01 00 01 FF FF FF 01 01 01 FF FF FF 06 01 FF FF 01 01 03 01 00 04 FF";
const std::string MODEL2_DEFAULTS =
    "00 04 04 04 04 04 02 00 01 00 01 FF FF FF 01 01 01 FF FF FF 06 01 FF FF 01 01 03 00 00 04 FF";

// The byte of each row, in row order.
const std::vector<int> MODEL1_BYTES{0, 1, 2, 5, 6, 7, 8, 9, 10, 14, 15, 16, 20, 21, 24, 25, 26, 27, 28, 29};
// Model 2 has two more speed rows, for bytes 3 and 4, so after them its row is model 1's row plus
// two for the same byte: byte 27 is row 17 in model 1 and row 19 in model 2.
const std::vector<int> MODEL2_BYTES{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 20, 21, 24, 25, 26, 27, 28, 29};
const std::vector<int>& bytesOfRows(int model) { return model == 1 ? MODEL1_BYTES : MODEL2_BYTES; }

TEST(SettingsBlock, DefaultsOfModelOne) {
    const SettingsBlock block = DefaultSettingsBlock(1);
    EXPECT_EQ(block, bytesOf(MODEL1_DEFAULTS));
    EXPECT_EQ(FormatSettingsBlock(block), MODEL1_DEFAULTS);
    EXPECT_EQ(SettingsBlockFromValues(1, DefaultOptionValues(1)), block);
}

TEST(SettingsBlock, DefaultsOfModelTwo) {
    const SettingsBlock block = DefaultSettingsBlock(2);
    EXPECT_EQ(block, bytesOf(MODEL2_DEFAULTS));
    EXPECT_EQ(FormatSettingsBlock(block), MODEL2_DEFAULTS);
}

// Byte 31 lies behind the 31 bytes that are formatted; byte 30 is among them but belongs to no
// option. Both must keep the 0xFF fill.
TEST(SettingsBlock, TheLastByteOfTheBufferIsNeverUsed) {
    for (int model : {1, 2}) {
        EXPECT_EQ(DefaultSettingsBlock(model)[31], 0xFF);
        EXPECT_EQ(DefaultSettingsBlock(model)[30], 0xFF);
    }
}

// Takes the defaults, replaces one text and expects at most one byte to differ from the default
// block. The number is the one in the label and counts from 1, so number 18 is element 17 of the
// values.
TEST(SettingsBlock, ChangedValuesLandInTheirBytes) {
    struct Case {
        int model;
        int number;
        const char* value;
        int byte;
        std::uint8_t stored;
    };
    // The same byte can mean different things: 0x04 in byte 27 is Silent in model 1, where
    // position 2 is stored as 4, but Smart mode in model 2, where it is plain position 4.
    // Elsewhere the byte is the position, as in 12hours giving 0x0C.
    for (const Case& c : {
             Case{1, 18, "Silent", 27, 0x04},     Case{1, 18, "Expert", 27, 0x01}, Case{1, 18, "Highway", 27, 0x00},
             Case{2, 20, "Smart mode", 27, 0x04}, Case{2, 20, "City2", 27, 0x02},  Case{1, 20, "8", 29, 0x08},
             Case{2, 22, "8", 29, 0x08},          Case{1, 20, "0", 29, 0x00},      Case{1, 17, "12hours", 26, 0x0C},
             Case{2, 19, "12hours", 26, 0x0C},    Case{1, 13, "AUTO", 20, 0x00},   Case{2, 15, "AUTO", 20, 0x00},
             Case{1, 13, "100M", 20, 0x01},       Case{1, 13, "1000M", 20, 0x0A},  Case{1, 1, "10km/h", 0, 0x01},
             Case{1, 1, "100km/h", 0, 0x0A},      Case{2, 6, "150km/h", 5, 0x0F},  Case{1, 5, "20km/h", 6, 0x04},
             Case{2, 16, "No", 21, 0x02},         Case{2, 21, "Dark", 28, 0x02},   Case{1, 6, "ON", 7, 0x01},
             Case{2, 14, "OFF", 16, 0x00},
         }) {
        SCOPED_TRACE(std::to_string(c.model) + "/" + std::to_string(c.number) + "=" + c.value);
        Texts values = DefaultOptionValues(c.model);
        values.at(std::size_t(c.number - 1)) = c.value;
        SettingsBlock expected = DefaultSettingsBlock(c.model);
        expected[std::size_t(c.byte)] = c.stored;
        EXPECT_EQ(SettingsBlockFromValues(c.model, values), expected);
    }
}

class SettingsBlockPerOptionTest : public ::testing::TestWithParam<int> {};

// Every value of every option changes its own byte and nothing else.
TEST_P(SettingsBlockPerOptionTest, EachValueOfEachOptionTouchesOnlyItsByte) {
    const int model = GetParam();
    const auto rows = FillOptionList(model);
    const SettingsBlock defaults = DefaultSettingsBlock(model);
    // Fatal, because row indexes both lists below and would run past the end of the shorter one if
    // their lengths differed.
    ASSERT_EQ(rows.size(), bytesOfRows(model).size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t position = 0; position < rows[row].choices.size(); ++position) {
            SCOPED_TRACE(rows[row].label + " = " + rows[row].choices[position]);
            Texts values = DefaultOptionValues(model);
            values[row] = rows[row].choices[position];
            SettingsBlock expected = defaults;
            const bool silent = model == 1 && rows[row].choices[position] == "Silent";
            expected[std::size_t(bytesOfRows(model)[row])] = silent ? 4 : std::uint8_t(position);
            const SettingsBlock block = SettingsBlockFromValues(model, values);
            EXPECT_EQ(block, expected);
            // Decoding must undo the storing, so the 4 of Silent has to come back as entry 2 and
            // not be rejected for lying beyond a three-entry list.
            EXPECT_EQ(DecodeSettingsBlock(model, block)[row], rows[row].choices[position]);
        }
    }
}

// A "Value" cell whose text is none of its entries (empty, or typed differently) sends 0xFF.
TEST_P(SettingsBlockPerOptionTest, AValueNotInTheListSendsFF) {
    const int model = GetParam();
    const auto& bytes = bytesOfRows(model);
    for (std::size_t row = 0; row < bytes.size(); ++row) {
        // None of these is an entry of a list: "on" differs from ON in case, "4 " from the volume
        // 4 by a trailing blank. The row must send 0xFF, not its default or entry 0, and leave the
        // other bytes alone.
        for (const char* text : {"", "on", "x", "4 "}) {
            Texts values = DefaultOptionValues(model);
            values[row] = text;
            SettingsBlock expected = DefaultSettingsBlock(model);
            expected[std::size_t(bytes[row])] = 0xFF;
            EXPECT_EQ(SettingsBlockFromValues(model, values), expected) << row << " '" << text << "'";
        }
    }
}

TEST_P(SettingsBlockPerOptionTest, UnusedBytesStayFFWhateverIsChosen) {
    const int model = GetParam();
    const auto rows = FillOptionList(model);
    // Two passes, with the first and then the last entry of each list. Each row holds a valid
    // value both times, so 0xFF can only mark a byte without an option, such as 11 to 13 or 30.
    for (bool last : {false, true}) {
        Texts values;
        for (const OptionRow& row : rows) values.push_back(last ? row.choices.back() : row.choices.front());
        const SettingsBlock block = SettingsBlockFromValues(model, values);
        for (std::size_t i = 0; i < block.size(); ++i) {
            const bool used =
                std::find(bytesOfRows(model).begin(), bytesOfRows(model).end(), int(i)) != bytesOfRows(model).end();
            if (!used) EXPECT_EQ(block[i], 0xFF) << "byte " << i;
            else EXPECT_NE(block[i], 0xFF) << "byte " << i;
        }
    }
}

TEST_P(SettingsBlockPerOptionTest, RowsTheListLacksSendFF) {
    const int model = GetParam();
    const Texts defaults = DefaultOptionValues(model);
    // Five values reach bytes 0, 1, 2, 5 and 6 in model 1 but 0 to 4 in model 2. The rows after
    // them must stay 0xFF rather than fall back to their defaults.
    const Texts firstFive(defaults.begin(), defaults.begin() + 5);
    SettingsBlock expected = UnsetSettingsBlock();
    for (std::size_t row = 0; row < 5; ++row)
        expected[std::size_t(bytesOfRows(model)[row])] =
            DefaultSettingsBlock(model)[std::size_t(bytesOfRows(model)[row])];
    EXPECT_EQ(SettingsBlockFromValues(model, firstFive), expected);
    EXPECT_EQ(SettingsBlockFromValues(model, Texts{}), UnsetSettingsBlock());
    EXPECT_EQ(SettingsBlockFromIndexes(model, std::vector<int>{}), UnsetSettingsBlock());
}

TEST_P(SettingsBlockPerOptionTest, IndexesAreStoredAsTheValuesAre) {
    const int model = GetParam();
    const auto rows = FillOptionList(model);
    std::vector<int> indexes;
    // Turns each default text into its position, for example 600M into 6, so the index route must
    // arrive at the default block as well. The -1 used further down is what GetOptionIndex returns
    // for a text it can't find.
    for (const OptionRow& row : rows) indexes.push_back(GetOptionIndex(row.choices, row.defaultValue));
    EXPECT_EQ(SettingsBlockFromIndexes(model, indexes), DefaultSettingsBlock(model));
    indexes.assign(rows.size(), -1);
    EXPECT_EQ(SettingsBlockFromIndexes(model, indexes), UnsetSettingsBlock());
}

TEST_P(SettingsBlockPerOptionTest, ReadsBackTheDefaultsAndNothingFromAnErasedBlock) {
    const int model = GetParam();
    const auto values = DecodeSettingsBlock(model, DefaultSettingsBlock(model));
    const Texts defaults = DefaultOptionValues(model);
    ASSERT_EQ(values.size(), defaults.size());
    for (std::size_t row = 0; row < values.size(); ++row) EXPECT_EQ(values[row], defaults[row]);
    for (const auto& value : DecodeSettingsBlock(model, UnsetSettingsBlock())) EXPECT_EQ(value, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Models, SettingsBlockPerOptionTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "model" + std::to_string(info.param); });

TEST(SettingsBlock, AutoApplyWithoutThePageSendsAllFF) {
    const SettingsBlock block = UnsetSettingsBlock();
    for (std::uint8_t byte : block) EXPECT_EQ(byte, 0xFF);
    EXPECT_EQ(FormatSettingsBlock(block), "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF "
                                          "FF FF FF FF FF FF");
}

TEST(SettingsBlock, ByteOutOfRangeReadsAsNoValue) {
    SettingsBlock block = DefaultSettingsBlock(1);
    block[0] = 16; // speed has 16 entries
    block[7] = 2;  // a switch has two
    block[27] = 2; // model 1 never stores 2 for its alert mode
    block[29] = 9; // volume goes to 8
    // Out-of-range bytes spoil only their own rows: bytes 0, 7, 27 and 29 are rows 0, 5, 17 and
    // 19, while row 1 still reads its 0A as 100km/h.
    const auto values = DecodeSettingsBlock(1, block);
    EXPECT_EQ(values[0], std::nullopt);
    EXPECT_EQ(values[5], std::nullopt);
    EXPECT_EQ(values[17], std::nullopt);
    EXPECT_EQ(values[19], std::nullopt);
    EXPECT_EQ(values[1], "100km/h");
    block[27] = 4;
    EXPECT_EQ(DecodeSettingsBlock(1, block)[17], "Silent");
}

// For an unknown model the two directions differ: building gives a full block of 0xFF, decoding
// gives an empty list rather than a list of empty values.
TEST(SettingsBlock, ModelsWithoutACatalogueBuildNothing) {
    EXPECT_EQ(DefaultSettingsBlock(0), UnsetSettingsBlock());
    EXPECT_TRUE(DecodeSettingsBlock(0, DefaultSettingsBlock(1)).empty());
}

// Shorter input is formatted to its own length, with a leading zero where needed and no trailing
// blank. A full block stops after byte 30, so a value in byte 31 doesn't show.
TEST(SettingsBlockFormat, ThirtyOneUpperCaseBytesAtMost) {
    const std::vector<std::uint8_t> bytes{0x00, 0x0a, 0xff, 0x7b};
    EXPECT_EQ(FormatSettingsBlock(bytes), "00 0A FF 7B");
    EXPECT_EQ(FormatSettingsBlock(std::vector<std::uint8_t>{}), "");
    SettingsBlock block = DefaultSettingsBlock(2);
    block[31] = 0x12; // never sent, never shown
    EXPECT_EQ(FormatSettingsBlock(block), MODEL2_DEFAULTS);
}

} // namespace
