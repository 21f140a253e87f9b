// The update page driven like a user: files picked in the "File" cells, Update pressed,
// each slot erased (red) and written (green) to 100 %; and a picture of the page taken
// mid-update.

#include <QApplication>
#include <QImage>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

#include "app/oskelt_dlg.h"
#include "device/background_operation.h"
#include "device/dfu_file.h"
#include "device/discovery.h"
#include "gui_support/test_prompts.h"
#include "gui_support/window_driver.h"
#include "support/sim_fixture.h"
#include "support/test_images.h"

using namespace gpsu;
using namespace gpsu::app;
using gpsu::test::pattern;
using gpsu::test::SimFixture;
using gpsu::test::TestPrompts;

namespace {

// Wraps one block of data as a DFU file with a single element. The alternate selects the memory:
// images written here with 1 are read back through flash(1, ...), those with 0 through flash(0,
// ...).
std::string writeImage(const std::filesystem::path& path, std::uint8_t alternate, std::uint32_t address,
                       std::vector<std::uint8_t> data) {
    return test::writeDfu(path, alternate, {{address, std::move(data)}});
}

class UpdatePageTest : public test::WindowTest<> {
protected:
    // The options let a derived fixture choose another kind of simulated unit. The default keeps
    // the class constructible without arguments, which TEST_F needs.
    explicit UpdatePageTest(sim::SimOptions options = {}) : sim(options) {}

    // This runs before the members are destroyed, so every operation must have ended while the
    // simulated unit still exists.
    void TearDown() override { EXPECT_EQ(BackgroundOperation::count(), 0u); }

    // The path shows in the cell it was picked for.
    void pickFile(int row, const std::string& path) {
        // The base class name is needed: this method hides the inherited one and would otherwise
        // call itself.
        WindowTest::pickFile(row, path);
        EXPECT_EQ(w.updatePage().list().GetItemText(row, 1).toStdString(), path);
    }

    void runSequence() { test::runUpdateToEnd(w); }

    // Samples the progress cell 8 pixels from its left edge at mid-height. The grabbed image is in
    // device pixels, so positions are scaled: a cell starting at 300 with a ratio of 2 is read at
    // x = 616.
    QColor pixelInBar(int row) {
        QRect cell;
        w.updatePage().list().GetCellRect(row, 2, cell);
        const QImage image = w.updatePage().list().viewport()->grab().toImage();
        const double ratio = image.devicePixelRatio();
        return image.pixelColor(int((cell.left() + 8) * ratio), int(cell.center().y() * ratio));
    }

    SimFixture sim;
    test::TempDir files;
};

TEST_F(UpdatePageTest, WritesEachChosenSlotToOneHundredPercent) {
    // 12388 bytes are three full 4096-byte pieces and 100 more, so a lost or padded tail would
    // show when the flash is compared.
    auto db = pattern(3 * 4096 + 100, 1);
    auto fw = pattern(20000, 2);
    pickFile(0, writeImage(files / "db.dfu", 1, 0x100000, db));
    pickFile(2, writeImage(files / "KT408_fw.dfu", 0, 0x08000000, fw));

    QTest::mouseClick(w.control(IDC_UPDATE), Qt::LeftButton);
    EXPECT_EQ(w.sequence().updating(), 1);
    runSequence();

    EXPECT_TRUE(TestPrompts::instance().messages.isEmpty())
        << TestPrompts::instance().messages.join("; ").toStdString();
    EXPECT_EQ(w.sequence().updating(), 0);
    EXPECT_EQ(w.unit().deviceState().load(), DS_READY);
    EXPECT_EQ(sim.flash(1, 0x100000, std::uint32_t(db.size())), db);
    EXPECT_EQ(sim.flash(0, 0x08000000, std::uint32_t(fw.size())), fw);
    for (int row : {0, 2}) {
        EXPECT_EQ(w.updatePage().list().GetItemData(row)[2].nPercent, 100) << row;
        EXPECT_EQ(pixelInBar(row), QColor(148, 250, 148)) << row;
    }
    for (int row : {1, 3}) EXPECT_EQ(w.updatePage().list().GetItemData(row)[2].nPercent, 0) << row;
}

TEST_F(UpdatePageTest, CancelledFileDialogLeavesThePlaceholderAndNothingStarts) {
    // An empty answer stands for a file dialog that was cancelled.
    TestPrompts::instance().fileAnswers.push_back(QString());
    QRect cell;
    ASSERT_TRUE(w.updatePage().list().GetCellRect(1, 1, cell));
    QTest::mouseClick(w.updatePage().list().viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(w.updatePage().list().GetItemText(1, 1), "...");
    QTest::mouseClick(w.control(IDC_UPDATE), Qt::LeftButton);
    EXPECT_EQ(TestPrompts::instance().messages, QStringList{"Select the file to update..."});
}

TEST_F(UpdatePageTest, AFileThatIsNotADfuFileIsRefusedAndUpdateWorksAgain) {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the file is picked.
    std::ofstream(files / "notes.dfu") << "not a dfu file";
    pickFile(0, (files / "notes.dfu").string());
    QTest::mouseClick(w.control(IDC_UPDATE), Qt::LeftButton);
    runSequence();
    EXPECT_EQ(TestPrompts::instance().messages, QStringList{"DFU File Loading Error!!"});
    EXPECT_EQ(w.sequence().updating(), 0);
    auto db = pattern(5000, 3);
    pickFile(0, writeImage(files / "db.dfu", 1, 0x200000, db));
    QTest::mouseClick(w.control(IDC_UPDATE), Qt::LeftButton);
    runSequence();
    EXPECT_EQ(sim.flash(1, 0x200000, 5000), db);
}

TEST_F(UpdatePageTest, ModeSwitchesBetweenManualAndAutoExceptDuringAnUpdate) {
    auto* mode = qobject_cast<QAbstractButton*>(w.control(IDC_MODE));
    EXPECT_EQ(mode->text(), "Manual");
    QTest::mouseClick(mode, Qt::LeftButton);
    EXPECT_EQ(mode->text(), "Auto");
    // Only the updating flag is set, with no operation behind it; this is enough to make the mode
    // button ignore the click.
    w.sequence().forceUpdating(true);
    QTest::mouseClick(mode, Qt::LeftButton);
    EXPECT_EQ(mode->text(), "Auto");
    w.sequence().forceUpdating(false);
    QTest::mouseClick(mode, Qt::LeftButton);
    EXPECT_EQ(mode->text(), "Manual");
}

// A unit on the wall clock: a write it hangs in stays hung (its waits take real time),
// so the page can be looked at mid-update.
class UpdatePageLive : public UpdatePageTest {
protected:
    // Static, because it is called to build the base class, before this object's own part exists.
    static sim::SimOptions live() {
        sim::SimOptions o;
        o.realTime = true;
        return o;
    }
    UpdatePageLive() : UpdatePageTest(live()) {}
};

// A picture of the page mid-update: "DB" written, "FW" being written. Saved when
// GPSU_SCREENSHOT_DIR names a folder.
TEST_F(UpdatePageLive, MidUpdatePicture) {
    pickFile(0, writeImage(files / "db.dfu", 1, 0x100000, pattern(8192, 4)));
    pickFile(2, writeImage(files / "KT408_firmware.dfu", 0, 0x08000000, pattern(40 * 1024, 5)));
    QTest::mouseClick(w.control(IDC_UPDATE), Qt::LeftButton);
    // "DB" is written; then the firmware's 12th block never finishes, so its bar stops
    // about half way.
    for (int i = 0; i < 200 && w.sequence().slot() != SLOT_FW; ++i) {
        // Each round lets the workers finish and delivers their results. If an operation is then
        // being timed, it is waited for and the sequence is advanced by hand instead of waiting
        // for the next timer tick.
        w.workers().waitForAll();
        QApplication::processEvents();
        if (w.operationTimer().isActive()) {
            w.unit().device().waitForOperation();
            w.sequence().tick();
        }
    }
    // The fault is set only after the loop has ended, so that it is aimed at the firmware and not
    // at the "DB" slot before it.
    sim::SimFaults faults;
    faults.stopMoving = sim::SimFaults::StopMoving{sim::SimPhase::Program, 12};
    sim.unit().setFaults(faults);
    auto writingHalfWay = [&] {
        // The percentage alone is not enough, because erasing moves the bar too; the state must
        // also say that the unit is being written.
        const int p = w.updatePage().list().GetItemData(2)[2].nPercent;
        return w.unit().deviceState().load() == DS_WRITING && p > 0 && p < 100;
    };
    // The writing thread runs on its own; give it time, bounded. The operation timer
    // itself ticks every 100 ms meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The operation itself is not waited for here, since a hung write would block the test. Events
    // run for up to 20 ms a round so the timer can update the bar, and a missed deadline shows as
    // a failed check below.
    while (!writingHalfWay() && std::chrono::steady_clock::now() < deadline) {
        w.workers().waitForAll();
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(w.updatePage().list().GetItemData(0)[2].nPercent, 100);
    const int percent = w.updatePage().list().GetItemData(2)[2].nPercent;
    EXPECT_GT(percent, 0);
    EXPECT_LT(percent, 100);
    if (const char* dir = std::getenv("GPSU_SCREENSHOT_DIR"))
        w.grab().save(QString::fromLocal8Bit(dir) + "/update-page-mid-update.png");
    // The fault must be gone before the sequence is run to its end, or the held write could not
    // finish and TearDown would still count an operation.
    sim.unit().clearFaults();
    runSequence();
}

} // namespace
