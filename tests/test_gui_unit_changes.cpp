// The window when the unit changes under it or the user does not wait: a unit of the
// other model swapped in while the settings page was open, a unit lost while its model is
// read, a model read whose wait box is sent away, a unit pulled out mid-write whose loss
// first shows as an error of the unit, a job that meets an exception, and Exit while the
// unit is being written.

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <iterator>
#include <mutex>

#include "app/oskelt_dlg.h"
#include "device/background_operation.h"
#include "device/dfu_file.h"
#include "device/discovery.h"
#include "gui_support/test_prompts.h"
#include "gui_support/window_driver.h"
#include "settings/option_catalogue.h"
#include "settings/settings_block.h"
#include "support/sim_fixture.h"
#include "support/test_images.h"

using namespace gpsu;
using namespace gpsu::app;
using gpsu::test::modelOptions;
using gpsu::test::SimFixture;
using gpsu::test::TestPrompts;
using Bytes = std::vector<std::uint8_t>;

namespace {

std::string writeImage(const std::filesystem::path& path, std::uint32_t address, std::size_t size,
                       std::uint8_t alternate = 1) {
    return test::writeDfu(path, alternate, {{address, Bytes(size, 0x42)}});
}

class UnitChanges : public test::WindowTest<> {
protected:
    void TearDown() override {
        setDfuTrace({});
        EXPECT_EQ(BackgroundOperation::count(), 0u);
    }

    // The model 1 unit is pulled out and one of model 2 plugged in, the settings page
    // still showing model 1's options.
    void swapInModel2() {
        click(IDC_PAGE_SETTINGS);
        ASSERT_EQ(w.settingsValues().model(), 1);
        first.unit().vanish();
        presenceTick();
        ASSERT_EQ(w.unit().deviceState().load(), DS_NODEVICE);
        second = std::make_unique<SimFixture>(modelOptions(2));
        presenceTick();
        ASSERT_EQ(w.unit().deviceState().load(), DS_READY);
        secondBefore = second->flash(1, 0, sim::SIM_ALT1_SIZE);
        messages().clear();
    }
    void expectRebuiltForModel2() {
        EXPECT_EQ(messages(), QStringList{"The attached unit is a model 2. The settings page now shows its options; "
                                          "check them and press Apply again."});
        EXPECT_EQ(w.settingsValues().model(), 2);
        const std::vector<std::string> defaults = DefaultOptionValues(2);
        ASSERT_EQ(w.settingsPage().list().GetItemCount(), int(defaults.size()));
        for (int row = 0; row < int(defaults.size()); ++row)
            EXPECT_EQ(w.settingsPage().list().GetItemText(row, 1).toStdString(), defaults[std::size_t(row)]) << row;
    }

    SimFixture first{modelOptions(1)};
    std::unique_ptr<SimFixture> second;
    Bytes secondBefore;
    test::TempDir files;
};

TEST_F(UnitChanges, ApplyToASwappedUnitOfTheOtherModelWritesNothingAndShowsItsOptions) {
    swapInModel2();
    click(IDC_APPLY);
    w.workers().waitForAll();
    expectRebuiltForModel2();
    EXPECT_EQ(second->flash(1, 0, sim::SIM_ALT1_SIZE), secondBefore) << "not a byte written";

    // Checked and applied again, the unit gets its own model's block.
    messages().clear();
    click(IDC_APPLY);
    w.workers().waitForAll();
    EXPECT_EQ(messages(), QStringList{"SetOption Complete!"});
    const SettingsBlock block = DefaultSettingsBlock(2);
    EXPECT_EQ(second->flash(1, SETTINGS_BLOCK_ADDRESS, SETTINGS_BLOCK_LENGTH),
              Bytes(block.begin(), block.begin() + SETTINGS_BLOCK_LENGTH));
}

TEST_F(UnitChanges, AutoModeSkipsTheSettingsOfASwappedUnitOfTheOtherModel) {
    swapInModel2();
    click(IDC_PAGE_UPDATE);
    pickFile(0, writeImage(files / "db.dfu", 0x100000, 5000));
    click(IDC_MODE);
    click(IDC_UPDATE);
    test::runUpdateToEnd(w);
    w.workers().waitForAll();
    EXPECT_TRUE(w.sequence().completed());
    expectRebuiltForModel2();
    EXPECT_EQ(
        second->flash(1, SETTINGS_BLOCK_ADDRESS, 0x1000),
        Bytes(secondBefore.begin() + SETTINGS_BLOCK_ADDRESS, secondBefore.begin() + SETTINGS_BLOCK_ADDRESS + 0x1000))
        << "the settings sector is untouched";
    EXPECT_EQ(second->flash(1, 0x100000, 5000), Bytes(5000, 0x42)) << "the update itself was written";
}

TEST_F(UnitChanges, AUnitLostDuringTheModelReadIsReadAgainAtTheNextUpdate) {
    const std::string image = writeImage(files / "db.dfu", 0x100000, 3000);
    pickFile(0, image);
    sim::SimFaults faults;
    faults.vanish = sim::SimFaults::Vanish{sim::SimPhase::Upload, 1};
    first.unit().setFaults(faults);
    click(IDC_UPDATE);
    w.workers().waitForAll();
    EXPECT_EQ(w.unit().model(), 0) << "not remembered as model 2";
    EXPECT_EQ(w.sequence().updating(), 0);
    EXPECT_EQ(messages(), QStringList{"Please connect the cable!!"});
    EXPECT_EQ(first.unit().counters().programmedBlocks, 0u);

    first.unit().clearFaults();
    first.unit().reappear();
    presenceTick();
    messages().clear();
    click(IDC_UPDATE);
    test::runUpdateToEnd(w);
    EXPECT_EQ(w.unit().model(), 1) << "read again";
    EXPECT_TRUE(w.sequence().completed());
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

// An unplug may reach the library as an error of the unit (an I/O or pipe error) before
// the presence poll has seen the unit gone: the loss is still the silent one.
TEST_F(UnitChanges, AnUnplugSeenAsAnErrorMidWriteShowsNoMessage) {
    pickFile(0, writeImage(files / "db.dfu", 0x100000, 3 * 4096));
    std::mutex mutex;
    int blocks = 0;
    bool pulled = false;
    setDfuTrace([&](const std::string& line) {
        std::lock_guard lock(mutex);
        // The second data block fails, and the unit is gone right after saying so.
        const std::string dnload = "DNLOAD block ";
        if (line.rfind(dnload, 0) == 0 && std::stoi(line.substr(dnload.size())) >= 2 && ++blocks == 2)
            first.unit().forceError(errUNKNOWN);
        if (!pulled && blocks >= 2 && line.rfind("GETSTATUS", 0) == 0 && line.find("dfuERROR") != std::string::npos) {
            pulled = true;
            first.unit().vanish();
        }
    });
    click(IDC_UPDATE);
    test::runUpdateToEnd(w);
    setDfuTrace({});
    EXPECT_TRUE(pulled);
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    EXPECT_EQ(w.sequence().updating(), 0);
    EXPECT_FALSE(w.sequence().completed());
    EXPECT_EQ(w.sequence().slot(), 0);
    EXPECT_EQ(w.updatePage().list().GetItemData(0)[2].nPercent, 0) << "the cells are reset";
}

// Escape on the wait box while the model is read: the read has not said which model this
// is, so a firmware named for the other model must not pass as if it were model 2.
TEST_F(UnitChanges, AModelReadSentAwayWithEscapeWritesNothingAndIsReadAgain) {
    pickFile(2, writeImage(files / "fw_KT306.dfu", 0x08000000, 4096, 0));
    const Bytes internal = first.flash(0, sim::SIM_ALT0_BASE, sim::SIM_ALT0_SIZE);
    // The read is held at its first request until the box has been sent away.
    std::promise<void> release;
    std::shared_future<void> held = release.get_future().share();
    std::atomic<bool> holding{false};
    setDfuTrace([&](const std::string&) {
        if (!holding.exchange(true)) held.wait();
    });
    QTimer::singleShot(0, [&] { QTest::keyClick(&w.waitBox(), Qt::Key_Escape); });
    click(IDC_UPDATE);
    EXPECT_EQ(w.unit().model(), 0);
    EXPECT_EQ(w.sequence().updating(), 0);
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();

    click(IDC_UPDATE); // the read still runs: nothing else talks to the unit meanwhile
    EXPECT_EQ(w.sequence().updating(), 0);
    release.set_value();
    w.workers().waitForAll();
    setDfuTrace({});
    EXPECT_EQ(w.unit().model(), 0) << "a late result is not taken";

    click(IDC_UPDATE);
    w.workers().waitForAll();
    EXPECT_EQ(w.unit().model(), 1) << "read again";
    EXPECT_EQ(messages(), QStringList{"FW file error"});
    EXPECT_EQ(first.flash(0, sim::SIM_ALT0_BASE, sim::SIM_ALT0_SIZE), internal);
}

// An exception inside a job (here out of the request layer) ends that job as a failure
// with its own message; the window goes on.
TEST_F(UnitChanges, AnExceptionInsideAJobEndsThatJobAsAFailure) {
    click(IDC_PAGE_SETTINGS);
    ASSERT_EQ(w.unit().model(), 1);
    setDfuTrace([](const std::string&) { throw std::bad_alloc(); });
    click(IDC_APPLY);
    w.workers().waitForAll();
    EXPECT_EQ(messages(), QStringList{"SetOption Failed!"});
    EXPECT_FALSE(w.unit().busy());

    click(IDC_PAGE_UPDATE);
    pickFile(0, writeImage(files / "db.dfu", 0x100000, 3000));
    messages().clear();
    click(IDC_UPDATE);
    w.workers().waitForAll();
    QApplication::processEvents();
    setDfuTrace({});
    EXPECT_EQ(messages(), QStringList{"DFU File Loading Error!!"});
    EXPECT_EQ(w.sequence().updating(), 0);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(UnitChanges, ExitDuringAnUpdateAsksAndStopsCleanlyWhenConfirmed) {
    pickFile(0, writeImage(files / "db.dfu", 0x100000, 3 * 4096));
    click(IDC_UPDATE);
    w.workers().waitForAll(); // loaded: the erase runs
    ASSERT_EQ(w.sequence().updating(), 1);
    TestPrompts& prompts = TestPrompts::instance();

    prompts.confirmAnswers = {false};
    click(IDC_EXIT);
    EXPECT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.sequence().updating(), 1) << "No: the update goes on";

    prompts.confirmAnswers = {true};
    click(IDC_EXIT);
    EXPECT_EQ(prompts.questions.size(), 2);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.sequence().updating(), 0);
    EXPECT_EQ(BackgroundOperation::count(), 0u) << "the operation was stopped, not left running";
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

TEST_F(UnitChanges, ExitWhenIdleAsksNothing) {
    click(IDC_EXIT);
    EXPECT_TRUE(TestPrompts::instance().questions.isEmpty());
    EXPECT_FALSE(w.isVisible());
}

} // namespace
