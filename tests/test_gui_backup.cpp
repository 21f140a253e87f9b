// Back up and Restore pressed like a user against a simulated unit, the folder dialogs and
// questions answered through the test prompts: the whole unit into a folder and every byte
// back; a damaged backup and one of the other model refused before anything is written;
// and the backup Update offers first, once per unit, until the user asks never again.

#include <QAbstractButton>
#include <QApplication>
#include <QProgressBar>
#include <QSettings>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "app/backup_messages.h"
#include "app/backup_offer.h"
#include "app/oskelt_dlg.h"
#include "backup/unit_backup.h"
#include "device/background_operation.h"
#include "gui_support/test_prompts.h"
#include "gui_support/window_driver.h"
#include "settings/settings_block.h"
#include "support/sim_fixture.h"
#include "support/test_images.h"
#include "unit/model_id.h"

using namespace gpsu;
using namespace gpsu::app;
using gpsu::test::modelOptions;
using gpsu::test::SimFixture;
using gpsu::test::TestPrompts;
using Bytes = std::vector<std::uint8_t>;

namespace {

QString text(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

class BackupWindow : public test::WindowTest<> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Settings of the test's own: the offer's "Don't ask again" starts unticked.
        w.updatePage().setBackupOffer(std::make_unique<BackupOffer>(settings()));
    }
    void TearDown() override { EXPECT_EQ(BackgroundOperation::count(), 0u); }

    std::unique_ptr<QSettings> settings() const {
        return std::make_unique<QSettings>(text(files / "settings.ini"), QSettings::IniFormat);
    }
    TestPrompts& prompts() { return TestPrompts::instance(); }
    bool enabled(int id) { return w.control(id)->isEnabled(); }

    // Back up pressed, the folder dialog answered with dir.
    void backUpTo(const std::filesystem::path& dir) {
        prompts().folderAnswers.push_back(text(dir));
        clickAndWait(IDC_BACKUP);
        presenceTick();
    }
    // Restore pressed, the folder dialog answered with dir and the question with confirm.
    void restoreFrom(const std::filesystem::path& dir, bool confirm = true) {
        prompts().folderAnswers.push_back(text(dir));
        prompts().confirmAnswers.push_back(confirm);
        clickAndWait(IDC_RESTORE);
        presenceTick();
    }
    Bytes wholeFlash(std::uint8_t alternate) const {
        return alternate == 0 ? sim.flash(0, sim::SIM_ALT0_BASE, sim::SIM_ALT0_SIZE)
                              : sim.flash(1, sim::SIM_ALT1_BASE, sim::SIM_ALT1_SIZE);
    }
    // Firmware and a database written by an update through the window.
    void updateBothMemories() {
        pickFile(0, test::writeDfu(files / "db.dfu", 1, {{0x100000, test::pattern(3 * 4096 + 100, 7)}}));
        const std::string firmware = std::string("unit_") + firmwareTag(1) + "_fw.dfu";
        pickFile(2, test::writeDfu(files / firmware, 0, {{0x08000000, test::pattern(40000, 8)}}));
        click(IDC_UPDATE);
        test::runUpdateToEnd(w);
        presenceTick();
    }

    SimFixture sim;
    test::TempDir files;
};

TEST_F(BackupWindow, BacksUpTheWholeUnitAndRestoresEveryByte) {
    const Bytes internal = wholeFlash(0), external = wholeFlash(1);
    QProgressBar* bar = w.waitBox().findChild<QProgressBar*>("waitProgress");
    ASSERT_NE(bar, nullptr);
    int highest = 0;
    QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) { highest = std::max(highest, value); });

    ASSERT_TRUE(enabled(IDC_BACKUP));
    backUpTo(files / "backup");
    EXPECT_EQ(prompts().messages, QStringList{backedUpMessage(text(files / "backup"))});
    EXPECT_TRUE(std::filesystem::exists(files / "backup" / "manifest.json"));
    EXPECT_EQ(highest, 100) << "the wait box showed the backup's bar to its end";

    updateBothMemories();
    ASSERT_NE(wholeFlash(0), internal);
    ASSERT_NE(wholeFlash(1), external);
    prompts().clear();
    highest = 0;

    restoreFrom(files / "backup");
    ASSERT_EQ(prompts().questions.size(), 1);
    EXPECT_TRUE(prompts().questions[0].contains("model 1 unit on port sim-")) << prompts().questions[0].toStdString();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].startsWith("The backup was restored: ")) << prompts().messages[0].toStdString();
    EXPECT_TRUE(prompts().messages[0].contains("of the Internal Flash")) << prompts().messages[0].toStdString();
    EXPECT_EQ(highest, 100);
    EXPECT_TRUE(wholeFlash(0) == internal);
    EXPECT_TRUE(wholeFlash(1) == external);
    EXPECT_FALSE(w.unit().busy());

    // Restored again: the unit already holds the backup, and nothing is erased.
    prompts().clear();
    const std::uint64_t erases = sim.unit().counters().sectorErases;
    restoreFrom(files / "backup");
    EXPECT_EQ(prompts().messages, QStringList{MSG_NOTHING_TO_RESTORE});
    EXPECT_EQ(sim.unit().counters().sectorErases, erases);
}

TEST_F(BackupWindow, RefusedRestoresWriteNothing) {
    backUpTo(files / "backup");
    // A backup made of a model 2 unit, switched off again before the window looks.
    {
        SimFixture other(modelOptions(2));
        UnitSession session(other.path());
        session.poll();
        ASSERT_TRUE(backupUnit(session, files / "model2").ok());
    }
    std::filesystem::copy(files / "backup", files / "changed");
    {
        // One bit of the sample database, which the area's file holds.
        std::fstream area(files / "changed" / "alt1.bin", std::ios::in | std::ios::out | std::ios::binary);
        area.seekg(10);
        const char kept = char(area.get());
        area.seekp(10);
        area.put(char(kept ^ 0x01));
    }
    std::filesystem::copy(files / "backup", files / "no-manifest");
    std::filesystem::remove(files / "no-manifest" / "manifest.json");
    // The unit differs from the backup, so a restore let through would write.
    ASSERT_TRUE(w.unit().device().writeSettings(Bytes(SETTINGS_BLOCK_LENGTH, 0x12)).ok());

    const struct {
        const char* folder;
        std::string says;
    } cases[] = {
        {"changed", "alt1.bin"},
        {"no-manifest", "manifest.json"},
        {"model2", "This backup is of a model 2 unit; the attached unit is a model 1."},
    };
    const Bytes internal = wholeFlash(0), external = wholeFlash(1);
    const std::uint64_t erases = sim.unit().counters().sectorErases;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        prompts().clear();
        restoreFrom(files / c.folder);
        EXPECT_TRUE(prompts().questions.isEmpty()) << "refused before the user is asked";
        ASSERT_EQ(prompts().messages.size(), 1);
        EXPECT_TRUE(prompts().messages[0].contains(QString::fromStdString(c.says)))
            << prompts().messages[0].toStdString();
    }
    // No to the question: nothing either.
    prompts().clear();
    restoreFrom(files / "backup", false);
    EXPECT_EQ(prompts().questions.size(), 1);
    EXPECT_TRUE(prompts().messages.isEmpty());

    EXPECT_EQ(sim.unit().counters().sectorErases, erases);
    EXPECT_TRUE(wholeFlash(0) == internal);
    EXPECT_TRUE(wholeFlash(1) == external);
    EXPECT_TRUE(enabled(IDC_RESTORE));
}

// Back up and Restore follow the unit and stand aside while work runs.
TEST_F(BackupWindow, TheButtonsNeedTheUnitAndNoWorkRunning) {
    EXPECT_TRUE(enabled(IDC_BACKUP));
    EXPECT_TRUE(enabled(IDC_RESTORE));
    std::optional<UnitJobLease> held = w.unit().begin(UnitJob::DatabaseRead);
    presenceTick();
    EXPECT_FALSE(enabled(IDC_BACKUP));
    EXPECT_FALSE(enabled(IDC_RESTORE));
    prompts().folderAnswers.push_back(text(files / "backup"));
    w.updatePage().onBackUp(); // as a click that came before the timer disabled it
    EXPECT_TRUE(prompts().folderTitles.isEmpty()) << "nothing asked while the unit is busy";
    held.reset();
    presenceTick();
    EXPECT_TRUE(enabled(IDC_BACKUP));

    sim.unit().vanish();
    presenceTick();
    EXPECT_FALSE(enabled(IDC_BACKUP));
    EXPECT_FALSE(enabled(IDC_RESTORE));
    sim.unit().reappear();
    presenceTick();
    EXPECT_TRUE(enabled(IDC_BACKUP));
    EXPECT_TRUE(enabled(IDC_RESTORE));
}

// What Update does after each answer to the offer of a backup: whether the update ran, and
// whether the unit was backed up first.
TEST_F(BackupWindow, UpdateOffersABackupFirstOncePerUnit) {
    const Bytes db = test::pattern(5000, 3);
    pickFile(0, test::writeDfu(files / "db.dfu", 1, {{0x200000, db}}));
    auto pressUpdate = [&] {
        click(IDC_UPDATE);
        test::runUpdateToEnd(w);
        presenceTick();
    };
    auto updated = [&] { return sim.flash(1, 0x200000, 5000) == db; };

    // Yes, and the folder dialog cancelled: no update, and the question stays open.
    prompts().stoppableAnswers.push_back({true, false});
    pressUpdate();
    EXPECT_EQ(prompts().stoppableQuestions, QStringList{MSG_OFFER_BACKUP});
    EXPECT_EQ(prompts().messages, QStringList{MSG_NO_BACKUP_NO_UPDATE});
    EXPECT_FALSE(updated());

    // Yes, into a folder that cannot be made: the failure is said, and no update.
    prompts().clear();
    std::ofstream(files / "a-file") << "in the way";
    prompts().stoppableAnswers.push_back({true, false});
    prompts().folderAnswers.push_back(text(files / "a-file"));
    pressUpdate();
    EXPECT_EQ(prompts().stoppableQuestions.size(), 1);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].endsWith("The update was not started.")) << prompts().messages[0].toStdString();
    EXPECT_FALSE(updated());

    // Yes, into a folder: the backup is made of the unit as it was, then the update runs.
    prompts().clear();
    const Bytes before = wholeFlash(1);
    prompts().stoppableAnswers.push_back({true, false});
    prompts().folderAnswers.push_back(text(files / "before-update"));
    pressUpdate();
    EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.join("|").toStdString();
    EXPECT_TRUE(std::filesystem::exists(files / "before-update" / "manifest.json"));
    EXPECT_TRUE(updated());
    prompts().confirmAnswers.push_back(true);
    prompts().folderAnswers.push_back(text(files / "before-update"));
    clickAndWait(IDC_RESTORE);
    EXPECT_TRUE(wholeFlash(1) == before) << "the backup holds the unit from before the update";

    // Asked once for this unit: the next Update goes at once.
    prompts().clear();
    pressUpdate();
    EXPECT_TRUE(prompts().stoppableQuestions.isEmpty());
    EXPECT_TRUE(updated());
}

TEST_F(BackupWindow, NoUpdatesAtOnceAndAnotherUnitIsAskedAgain) {
    const Bytes db = test::pattern(5000, 4);
    pickFile(0, test::writeDfu(files / "db.dfu", 1, {{0x200000, db}}));
    prompts().stoppableAnswers.push_back({false, false});
    click(IDC_UPDATE);
    EXPECT_EQ(prompts().stoppableQuestions.size(), 1);
    EXPECT_TRUE(prompts().folderTitles.isEmpty());
    EXPECT_EQ(w.sequence().updating(), 1) << "No: the update starts at once";
    test::runUpdateToEnd(w);
    EXPECT_EQ(sim.flash(1, 0x200000, 5000), db);

    SimFixture second;
    presenceTick();
    ASSERT_TRUE(w.chooseUnit(second.path()));
    presenceTick();
    ASSERT_EQ(w.unit().identity().path, second.path());
    click(IDC_UPDATE);
    test::runUpdateToEnd(w);
    EXPECT_EQ(prompts().stoppableQuestions.size(), 2) << "the other unit is offered its own backup";
    EXPECT_EQ(second.flash(1, 0x200000, 5000), db);
}

// "Don't ask again" is kept in the settings file: a later run of the program asks nothing.
TEST_F(BackupWindow, DontAskAgainIsKeptForLaterRuns) {
    pickFile(0, test::writeDfu(files / "db.dfu", 1, {{0x200000, test::pattern(5000, 5)}}));
    prompts().stoppableAnswers.push_back({false, true});
    click(IDC_UPDATE);
    test::runUpdateToEnd(w);
    EXPECT_EQ(prompts().stoppableQuestions.size(), 1);
    EXPECT_FALSE(settings()->value("update/askBackup", true).toBool());

    // As the window of a new run: what it remembers of this one is only the file.
    w.updatePage().setBackupOffer(std::make_unique<BackupOffer>(settings()));
    click(IDC_UPDATE);
    test::runUpdateToEnd(w);
    EXPECT_EQ(prompts().stoppableQuestions.size(), 1);

    // Untouched, the file asks as before.
    std::filesystem::remove(files / "settings.ini");
    w.updatePage().setBackupOffer(std::make_unique<BackupOffer>(settings()));
    click(IDC_UPDATE);
    test::runUpdateToEnd(w);
    EXPECT_EQ(prompts().stoppableQuestions.size(), 2);
}

} // namespace
