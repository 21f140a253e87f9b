// The core's texts for people go through translate(); what the unit, files and scripts read
// does not. A marker language ("[ru]" before every source text) shows each side: a text
// that lost its translate() comes out bare, a token or a byte that took one comes out
// marked.

#include <gtest/gtest.h>

#include "device/dfu_file.h"
#include "device/memory_layout.h"
#include "session/unit_choice.h"
#include "session/unit_job.h"
#include "settings/option_catalogue.h"
#include "settings/option_texts.h"
#include "settings/settings_block.h"
#include "settings/settings_values.h"
#include "update/update_messages.h"
#include "update/update_sequence.h"
#include "util/translation.h"

using namespace gpsu;

namespace {

// The mark stands in front of a source text and does not replace it, so a comparison shows both
// that the text was translated and which text it was.
constexpr const char* MARK = "[ru]";

// The translation source is shared by the whole process. SetUp installs the marker and TearDown
// takes it away, so that tests outside this fixture see the plain English texts again.
class MarkedLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        // The second argument is the source text. The others are ignored, so the marker is added
        // whatever the context or the count.
        setTranslationSource([](const char*, const char* source, const char*, int) -> std::optional<std::string> {
            return std::string(MARK) + source;
        });
    }
    void TearDown() override { setTranslationSource({}); }
};

bool marked(const std::string& text) { return text.starts_with(MARK); }

// Written out by hand: a new OptionList value is not covered by the round-trip test until it is
// added here.
const OptionList ALL_LISTS[] = {OptionList::Speed,      OptionList::Excess,   OptionList::Switch, OptionList::Distance,
                                OptionList::Priority,   OptionList::TimeZone, OptionList::Mode1,  OptionList::Mode2,
                                OptionList::Brightness, OptionList::Volume};

// One small named image with fixed contents. It is built afresh under each language, so a
// translated name or prefix in the written file would show as a difference in bytes.
DfuFile smallFile() {
    DfuFile file;
    DfuImage image;
    image.alternate = 1;
    image.name = "DB";
    image.named = true;
    image.elements.push_back({0x90000000, {1, 2, 3, 4}});
    file.images.push_back(image);
    return file;
}

} // namespace

TEST_F(MarkedLanguage, FailuresAreTranslatedWithTheirValuesFilledIn) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Character positions count from 1: "@Flash/" takes 7 characters, "0x08000000/" runs to 18 and
    // "4*16K" to 23, so the faulty 'z' is character 24.
    std::string layoutError;
    EXPECT_FALSE(parseMemoryLayout("@Flash/0x08000000/4*16Kz", 0, &layoutError));
    std::string fileError;
    const std::vector<std::uint8_t> tooShort(12, 0);
    EXPECT_FALSE(parseDfuFile(tooShort, &fileError));
    std::vector<DfuInterfaceInfo> three(3);
    for (DfuInterfaceInfo& unit : three) unit.description = "STM Device in DFU Mode";
    // A second mark inside a sentence shows a part translated on its own, such as the byte count
    // or the slot name "DB". The reason "gone" comes from the caller and stays unmarked.
    const Case cases[] = {
        {layoutError, "[ru]Unknown sector type 'z' at character 24 (expected a letter from 'a' to 'g')."},
        // The byte count inside the sentence is a plural of its own.
        {fileError, "[ru]The file holds only [ru]12 bytes, too few for a DfuSe file."},
        {busyRefusal(UnitJob::DatabaseRead), "[ru]the unit is busy reading the database"},
        {checkOneUnit(three, "--device").text(), "[ru]3 units are attached; choose one with --device"},
        {operationFailedMessage(ImageOperation::Write, 0, "gone"), "[ru]Writing \"[ru]DB\" failed: gone"},
        {connectCableMessage(), "[ru]Please connect the cable!!"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

// Needs no translation source to be set, which is why it does not use the marker fixture. One
// byte, unlike the 12 above, checks the singular form.
TEST(EnglishTexts, StayAsTheyWereWithoutATranslation) {
    std::string fileError;
    EXPECT_FALSE(parseDfuFile(std::vector<std::uint8_t>(1, 0), &fileError));
    EXPECT_EQ(fileError, "The file holds only 1 byte, too few for a DfuSe file.");
    EXPECT_EQ(operationFailedMessage(ImageOperation::Erase, 3, "no"),
              "Erasing \"Other External flash Data\" failed: no");
    // The functions give the very texts the constants hold, which code compares with.
    EXPECT_EQ(connectCableMessage(), MSG_CONNECT_CABLE);
    EXPECT_EQ(stalledMessage(), MSG_STALLED);
    EXPECT_EQ(exitWhileWorkingMessage(), MSG_EXIT_WHILE_WORKING);
    for (int slot = 0; slot < SLOT_COUNT; ++slot) EXPECT_EQ(slotNameText(slot), SLOT_NAMES[std::size_t(slot)]);
}

TEST_F(MarkedLanguage, EveryOptionLabelIsTranslatedBehindItsNumber) {
    for (int model : {1, 2}) {
        for (const OptionDef& option : OptionCatalogue(model)) {
            const std::string label = option.label;
            // The name starts after the first ". ": in "13. GPS Distance" that is at 2 + 2 = 4, so
            // "13. " must stay in front of the mark. A label without ". " would make npos + 2 wrap
            // round to 1.
            const std::size_t name = label.find(". ") + 2;
            EXPECT_EQ(OptionLabelText(option), label.substr(0, name) + MARK + label.substr(name)) << label;
        }
    }
}

// Shown texts and tokens stand in the same order, so index i links them. Looking up the shown text
// must give back the token, since the token is what the settings store.
TEST_F(MarkedLanguage, ValuesAreShownTranslatedAndFoundBackAsTheirTokens) {
    for (OptionList list : ALL_LISTS) {
        const std::vector<std::string>& tokens = OptionListEntries(list);
        const std::vector<std::string> shown = OptionListTexts(list);
        ASSERT_EQ(shown.size(), tokens.size());
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            // Bare numbers (the volume) have no words to translate.
            EXPECT_EQ(marked(shown[i]), list != OptionList::Volume) << tokens[i];
            EXPECT_EQ(OptionTokenOfText(list, shown[i]), tokens[i]);
        }
    }
    EXPECT_EQ(OptionValueText("600M"), "[ru]600M");
    EXPECT_EQ(OptionValueText("3hours"), "[ru]3hours");
    EXPECT_EQ(OptionTokenOfText(OptionList::Switch, "ON"), std::nullopt); // the token is not a shown text
}

TEST_F(MarkedLanguage, TokensFilesAndTheUnitsBytesDoNotChange) {
    EXPECT_EQ(OptionListEntries(OptionList::Switch), (std::vector<std::string>{"OFF", "ON"}));
    EXPECT_EQ(OptionListEntries(OptionList::Distance)[6], "600M");

    SettingsValues values(2);
    ASSERT_TRUE(values.setValue(9, "ON"));
    // This local hides the function marked() for the rest of the test.
    const SettingsBlock marked = values.block();
    const std::vector<std::uint8_t> markedFile = serializeDfuFile(smallFile());
    const auto markedDecoded = DecodeSettingsBlock(2, marked);

    // Switches to plain English in mid-test, so that the same values, block and file are built
    // again and compared with those made under the marker. TearDown clears the source once more,
    // which changes nothing.
    setTranslationSource({});
    SettingsValues english(2);
    ASSERT_TRUE(english.setValue(9, "ON"));
    EXPECT_EQ(english.block(), marked);
    EXPECT_EQ(DecodeSettingsBlock(2, english.block()), markedDecoded);
    EXPECT_EQ(serializeDfuFile(smallFile()), markedFile);
    // The decoded values are indexed by option number. The check also makes sure that the equal
    // results above are not merely equally empty.
    EXPECT_EQ(markedDecoded[9], "ON");
}
