// The settings page driven like a user against simulated units of both models: the
// option list the page shows, Default, Apply writing the block into the unit's settings
// sector, a unit that refuses, and Auto mode after an update.

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <mutex>

#include "app/oskelt_dlg.h"
#include "app/page_colours.h"
#include "device/background_operation.h"
#include "device/dfu_file.h"
#include "device/discovery.h"
#include "gui_support/test_prompts.h"
#include "gui_support/window_driver.h"
#include "listctrl/xcombobox.h"
#include "settings/option_catalogue.h"
#include "settings/settings_block.h"
#include "settings/settings_values.h"
#include "support/sim_fixture.h"
#include "support/sim_host.h"

using namespace gpsu;
using namespace gpsu::app;
using gpsu::test::modelOptions;
using gpsu::test::SimFixture;
using gpsu::test::TestPrompts;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr std::uint32_t SECTOR = 0x1000;

TEST(SettingsDefaultColour, IsOrangeOnWhite) {
    // 0x00BBGGRR
    EXPECT_EQ(DEFAULT_VALUE_COLOUR & 0xFF, 242u);
    EXPECT_EQ((DEFAULT_VALUE_COLOUR >> 8) & 0xFF, 149u);
    EXPECT_EQ((DEFAULT_VALUE_COLOUR >> 16) & 0xFF, 48u);
    EXPECT_EQ(DEFAULT_VALUE_COLOUR >> 24, 0u);
    EXPECT_EQ(DEFAULT_VALUE_BACKGROUND, 0x00FFFFFFu);
}

const std::string MODEL1_DEFAULTS =
    "00 0A 06 FF FF 06 02 00 01 00 01 FF FF FF 01 01 01 FF FF FF 06 01 FF FF 01 01 03 01 00 04 FF";
const std::string MODEL2_DEFAULTS =
    "00 04 04 04 04 04 02 00 01 00 01 FF FF FF 01 01 01 FF FF FF 06 01 FF FF 01 01 03 00 00 04 FF";

Bytes bytesOf(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 3)
        bytes.push_back(std::uint8_t(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

class SettingsPageTest : public test::WindowTest<::testing::TestWithParam<int>> {
protected:
    SettingsPageTest() : sim(modelOptions(GetParam())) {}

    void SetUp() override {
        setUsbEnabled(false);
        w.stopPresenceWatch(); // before the sector is dirtied behind the window's back
        dirtySector();
        ASSERT_TRUE(test::showWindowWithUnit(w));
        before = alt1();
        ASSERT_EQ(before.size(), sim::SIM_ALT1_SIZE);
    }
    void TearDown() override {
        setDfuTrace({});
        EXPECT_EQ(BackgroundOperation::count(), 0u);
    }

    int model() const { return GetParam(); }
    std::string value(int row) { return w.settingsPage().list().GetItemText(row, 1).toStdString(); }

    // The unit's external flash as its file holds it.
    Bytes alt1() {
        std::ifstream in(sim.unit().options().folder / "alt1.bin", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // What the file must hold once block was written: the sector erased around it, every
    // other byte as it was.
    Bytes withBlock(const Bytes& block) const {
        Bytes expected = before;
        std::fill_n(expected.begin() + SETTINGS_BLOCK_ADDRESS, SECTOR, 0xFF);
        std::copy(block.begin(), block.begin() + SETTINGS_BLOCK_LENGTH, expected.begin() + SETTINGS_BLOCK_ADDRESS);
        return expected;
    }
    void expectFlash(const Bytes& expected) {
        const Bytes now = alt1();
        ASSERT_EQ(now.size(), expected.size());
        const auto differ = std::mismatch(now.begin(), now.end(), expected.begin());
        EXPECT_EQ(differ.first, now.end()) << "first difference at 0x" << std::hex << (differ.first - now.begin());
    }

    // Old bytes at both ends of the settings sector and just outside it, so that the
    // erase, and one that went too far, both show.
    void dirtySector() {
        test::SimHost host(sim.unit());
        ASSERT_TRUE(host.selectAlternate(1));
        const Bytes old(64, 0x5A);
        for (std::uint32_t address : {SETTINGS_BLOCK_ADDRESS - 64, SETTINGS_BLOCK_ADDRESS,
                                      SETTINGS_BLOCK_ADDRESS + SECTOR - 64, SETTINGS_BLOCK_ADDRESS + SECTOR})
            ASSERT_TRUE(host.write(address, old));
        host.abort();
    }

    SimFixture sim;
    test::TempDir files;
    Bytes before;
};

TEST_P(SettingsPageTest, OpeningListsTheModelsOptionsWithTheirDefaultsInOrange) {
    click(IDC_PAGE_SETTINGS);
    ASSERT_EQ(w.currentPage(), IDC_PAGE_SETTINGS);
    EXPECT_EQ(w.unit().model(), model());
    const std::vector<OptionRow> options = FillOptionList(model());
    ASSERT_EQ(w.settingsPage().list().GetItemCount(), model() == 1 ? 20 : 22);
    EXPECT_EQ(w.settingsPage().list().GetItemText(0, 0), "  1. User Speed Limit");
    EXPECT_EQ(w.settingsPage().list().GetItemText(int(options.size()) - 1, 0),
              model() == 1 ? "20. Volume" : "22. Volume");
    for (int row = 0; row < int(options.size()); ++row) {
        const OptionRow& option = options[std::size_t(row)];
        EXPECT_EQ(w.settingsPage().list().GetItemText(row, 0).toStdString(), option.label);
        EXPECT_EQ(value(row), option.defaultValue) << row;
        const XLISTCELL& cell = w.settingsPage().list().GetItemData(row)[1];
        EXPECT_TRUE(cell.bComboCell);
        EXPECT_EQ(cell.saChoices.size(), qsizetype(option.choices.size()));
        EXPECT_EQ(cell.saChoices.front().toStdString(), option.choices.front());
        EXPECT_EQ(cell.crText, rgb(242, 149, 48)) << row;
        EXPECT_EQ(cell.crBack, rgb(255, 255, 255)) << row;
    }
    EXPECT_EQ(w.settingsPage().list().GetItemData(model() == 1 ? 17 : 19)[1].saChoices,
              model() == 1 ? QStringList({"Highway", "Expert", "Silent"})
                           : QStringList({"Highway", "City1", "City2", "City3", "Smart mode"}));

    // A second opening starts afresh: no rows added, and what was changed is gone.
    ASSERT_TRUE(w.setOptionValue(0, "150km/h"));
    EXPECT_EQ(value(0), "150km/h");
    click(IDC_PAGE_UPDATE);
    click(IDC_PAGE_SETTINGS);
    EXPECT_EQ(w.settingsPage().list().GetItemCount(), int(options.size()));
    EXPECT_EQ(value(0), "0km/h");
    EXPECT_TRUE(messages().isEmpty());
}

TEST_P(SettingsPageTest, ApplyWritesTheDefaultsIntoTheSettingsSectorOnly) {
    click(IDC_PAGE_SETTINGS);
    click(IDC_APPLY);
    EXPECT_EQ(messages(), QStringList{"SetOption Complete!"});
    EXPECT_EQ(w.workers().running(), 0);
    const Bytes block = bytesOf(model() == 1 ? MODEL1_DEFAULTS : MODEL2_DEFAULTS);
    EXPECT_EQ(sim.flash(1, SETTINGS_BLOCK_ADDRESS, SETTINGS_BLOCK_LENGTH), block);
    expectFlash(withBlock(block));
}

// Changed values land in their bytes; Default puts every value back, and the next Apply
// writes exactly the defaults (no byte of the earlier block is left ANDed in).
TEST_P(SettingsPageTest, ChangedValuesThenDefault) {
    click(IDC_PAGE_SETTINGS);
    const int shift = model() == 1 ? 0 : 2; // model 2's rows from GPS Distance on
    struct Change {
        int row;
        const char* text;
        int byte;
        std::uint8_t stored;
    };
    const Change changes[] = {
        {17 + shift, model() == 1 ? "Silent" : "Smart mode", 27, 0x04},
        {19 + shift, "8", 29, 0x08},
        {16 + shift, "12hours", 26, 0x0C},
        {12 + shift, "AUTO", 20, 0x00},
        {0, "100km/h", 0, 0x0A},
        {4 + shift, "", 6, 0xFF}, // Excess Speed: no value is sent as 0xFF
    };
    Bytes block = bytesOf(model() == 1 ? MODEL1_DEFAULTS : MODEL2_DEFAULTS);
    for (const Change& c : changes) {
        ASSERT_TRUE(w.setOptionValue(std::size_t(c.row), c.text));
        EXPECT_EQ(value(c.row), c.text);
        block[std::size_t(c.byte)] = c.stored;
    }
    click(IDC_APPLY);
    expectFlash(withBlock(block));

    click(IDC_DEFAULT);
    EXPECT_EQ(w.settingsValues(), SettingsValues(model()));
    const std::vector<std::string> defaults = DefaultOptionValues(model());
    for (int row = 0; row < int(defaults.size()); ++row) {
        EXPECT_EQ(value(row), defaults[std::size_t(row)]) << row;
        EXPECT_EQ(w.settingsPage().list().GetItemData(row)[1].crText, DEFAULT_VALUE_COLOUR) << row;
    }
    click(IDC_APPLY);
    expectFlash(withBlock(bytesOf(model() == 1 ? MODEL1_DEFAULTS : MODEL2_DEFAULTS)));
    EXPECT_EQ(messages(), QStringList({"SetOption Complete!", "SetOption Complete!"}));
}

// The unit is found in dfuERROR as soon as Apply has selected its alternate setting.
TEST_P(SettingsPageTest, AUnitInErrorIsClearedAndWritten) {
    click(IDC_PAGE_SETTINGS);
    std::mutex mutex;
    int clears = 0;
    bool forced = false;
    setDfuTrace([&](const std::string& line) {
        std::lock_guard lock(mutex);
        if (line.rfind("SET_INTERFACE", 0) == 0 && !forced) {
            forced = true;
            sim.unit().forceError(errUNKNOWN);
        }
        if (line.rfind("CLRSTATUS", 0) == 0) ++clears;
    });
    click(IDC_APPLY);
    setDfuTrace({});
    EXPECT_TRUE(forced);
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(messages(), QStringList{"SetOption Complete!"});
    expectFlash(withBlock(bytesOf(model() == 1 ? MODEL1_DEFAULTS : MODEL2_DEFAULTS)));
}

TEST_P(SettingsPageTest, ARefusedEraseFailsOnceAndWritesNothing) {
    click(IDC_PAGE_SETTINGS);
    sim::SimFaults faults;
    faults.errorRanges.push_back({1, SETTINGS_BLOCK_ADDRESS, SETTINGS_BLOCK_ADDRESS + SECTOR - 1});
    sim.unit().setFaults(faults);
    const auto counters = sim.unit().counters();
    click(IDC_APPLY);
    EXPECT_EQ(messages(), QStringList{"SetOption Failed!"});
    EXPECT_EQ(sim.unit().counters().programmedBlocks, counters.programmedBlocks);
    expectFlash(before);
}

TEST_P(SettingsPageTest, ApplyDoesNothingDuringAnUpdate) {
    click(IDC_PAGE_SETTINGS);
    w.sequence().forceUpdating(true);
    click(IDC_APPLY);
    w.sequence().forceUpdating(false);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(w.workers().running(), 0);
    expectFlash(before);
}

// Auto mode writes the settings list after a complete update; the page never opened, the
// list has no rows and every byte of the block is 0xFF.
TEST_P(SettingsPageTest, AutoModeAfterAnUpdateWithThePageNeverOpenedSendsAllFF) {
    DfuFile file;
    const Bytes db(5000, 0x42);
    file.images.push_back({1, true, "image", {{0x100000, db}}, {}});
    const std::string path = (files / "db.dfu").string();
    ASSERT_TRUE(writeDfuFile(path, file));
    TestPrompts::instance().fileAnswers.push_back(QString::fromStdString(path));
    QRect cell;
    ASSERT_TRUE(w.updatePage().list().GetCellRect(0, 1, cell));
    QTest::mouseClick(w.updatePage().list().viewport(), Qt::LeftButton, {}, cell.center());

    click(IDC_MODE);
    click(IDC_UPDATE);
    test::runUpdateToEnd(w);
    EXPECT_EQ(w.sequence().updating(), 0);
    EXPECT_TRUE(w.sequence().completed());
    EXPECT_EQ(w.settingsPage().list().GetItemCount(), 0);
    EXPECT_EQ(messages(), QStringList{"SetOption Complete!"});
    Bytes expected = withBlock(Bytes(SETTINGS_BLOCK_LENGTH, 0xFF));
    std::copy(db.begin(), db.end(), expected.begin() + 0x100000);
    std::fill(expected.begin() + 0x100000 + std::ptrdiff_t(db.size()), expected.begin() + 0x102000, 0xFF);
    expectFlash(expected);
}

// Values chosen in the drop-downs as a user does, with clicks and keys; each
// keeps the orange of Default, and Apply sends it.
TEST_P(SettingsPageTest, ValuesPickedInTheDropDownsAreSent) {
    click(IDC_PAGE_SETTINGS);
    // The wait box of the model read had the focus; the user is back in the window.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    CXListCtrl& list = w.settingsPage().list();
    auto open = [&](int row) -> CXComboBox* {
        list.scrollTo(list.model()->index(row, 1));
        QRect cell;
        EXPECT_TRUE(list.GetCellRect(row, 1, cell));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
        CXComboBox* box = CXComboBox::PeekInstance();
        return box && box->HasWindow() && box->isVisible() ? box : nullptr;
    };
    auto settle = [] {
        for (int i = 0; i < 4; ++i) QApplication::processEvents();
    };
    const int shift = model() == 1 ? 0 : 2; // model 2's rows from GPS Distance on
    struct Pick {
        int row;
        Qt::Key key;
        const char* typed;
        const char* value;
    };
    // Alert Mode's last entry is "Silent" (model 1) or "Smart mode" (model 2), both stored
    // as 4; the others are typed.
    const char* lastMode = model() == 1 ? "Silent" : "Smart mode";
    for (const Pick& p :
         {Pick{17 + shift, Qt::Key_End, "", lastMode}, Pick{16 + shift, Qt::Key_unknown, "12", "12hours"},
          Pick{12 + shift, Qt::Key_unknown, "A", "AUTO"}}) {
        CXComboBox* box = open(p.row);
        ASSERT_TRUE(box) << p.row;
        if (p.key != Qt::Key_unknown) QTest::keyClick(box, p.key);
        QTest::keyClicks(box, p.typed);
        QTest::keyClick(box, Qt::Key_Return);
        settle();
        EXPECT_EQ(value(p.row), p.value);
        EXPECT_EQ(w.settingsValues().value(std::size_t(p.row)), p.value);
    }
    // Volume: the drop-down opened with a click, "8" chosen in it.
    const int volume = 19 + shift;
    CXComboBox* box = open(volume);
    ASSERT_TRUE(box);
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(box->view()->isVisible());
    QTest::keyClick(box->view(), Qt::Key_End);
    QTest::keyClick(box->view(), Qt::Key_Return);
    settle();
    EXPECT_EQ(value(volume), "8");
    EXPECT_EQ(w.settingsValues().value(std::size_t(volume)), "8");

    for (int row : {12, 16, 17, 19}) EXPECT_EQ(list.GetItemData(row + shift)[1].crText, DEFAULT_VALUE_COLOUR) << row;
    click(IDC_APPLY);
    Bytes block = bytesOf(model() == 1 ? MODEL1_DEFAULTS : MODEL2_DEFAULTS);
    block[27] = 0x04;
    block[29] = 0x08;
    block[26] = 0x0C;
    block[20] = 0x00;
    expectFlash(withBlock(block));
    EXPECT_EQ(messages(), QStringList{"SetOption Complete!"});
}

INSTANTIATE_TEST_SUITE_P(Models, SettingsPageTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "Model" + std::to_string(info.param); });

} // namespace
