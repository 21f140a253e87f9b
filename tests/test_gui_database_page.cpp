// The database page driven like a user: Upload with its selection box, Save and Open of
// the text file, Convert with both ways of naming its files, the enabling after each
// command, and the hand-over of the image to the update page, which writes it.

#include <QApplication>
#include <QCheckBox>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "app/oskelt_dlg.h"
#include "app/page_colours.h"
#include "app/upload_sel_dlg.h"
#include "database/db_date.h"
#include "database/db_image.h"
#include "database/kml_export.h"
#include "database/row_sort.h"
#include "database/text_file.h"
#include "device/background_operation.h"
#include "device/discovery.h"
#include "gui_support/test_prompts.h"
#include "gui_support/window_driver.h"
#include "listctrl/xeditbox.h"
#include "support/sim_fixture.h"
#include "unit/database_reader.h"

using namespace gpsu;
using namespace gpsu::app;
using gpsu::test::SimFixture;
using gpsu::test::TestPrompts;

namespace {

using Texts = std::vector<std::array<std::string, db::COLUMN_COUNT>>;

enum class Answer { Ok, Cancel, Escape };

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class DatabasePageTest : public test::WindowTest<> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        click(IDC_PAGE_DATABASE);
    }
    void TearDown() override { EXPECT_EQ(BackgroundOperation::count(), 0u); }

    // Every command of the page is seen through to its end.
    void click(int id) { clickAndWait(id); }
    bool enabled(int id) { return w.control(id)->isEnabled(); }

    // Clicks Upload and answers its selection box as a user would.
    void upload(bool db, bool user, Answer answer = Answer::Ok) {
        bool asked = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<CUploadSelDlg*>(QApplication::activeModalWidget());
            if (!box) return;
            asked = true;
            auto* dbBox = box->findChild<QCheckBox*>(QString::number(CUploadSelDlg::IDC_CHECK_DB));
            auto* userBox = box->findChild<QCheckBox*>(QString::number(CUploadSelDlg::IDC_CHECK_USER));
            EXPECT_FALSE(dbBox->isChecked());
            EXPECT_FALSE(userBox->isChecked());
            if (db) QTest::mouseClick(dbBox, Qt::LeftButton);
            if (user) QTest::mouseClick(userBox, Qt::LeftButton);
            auto button = [box](int id) { return box->findChild<QWidget*>(QString::number(id)); };
            if (answer == Answer::Ok) QTest::mouseClick(button(CUploadSelDlg::IDC_OK), Qt::LeftButton);
            if (answer == Answer::Cancel) QTest::mouseClick(button(CUploadSelDlg::IDC_CANCEL), Qt::LeftButton);
            if (answer == Answer::Escape) QTest::keyClick(box, Qt::Key_Escape);
        });
        click(IDC_UPLOAD);
        EXPECT_TRUE(asked);
    }

    Texts listTexts() {
        Texts texts(std::size_t(w.databasePage().list().GetItemCount()));
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t k = 0; k < db::COLUMN_COUNT; ++k)
                texts[i][k] = w.databasePage().list().GetItemText(int(i), int(k)).toStdString();
        return texts;
    }

    // What the unit holds, as the list must show it after an Upload.
    std::vector<db::DatabaseRow> unitRows(bool db, bool user) {
        auto read = db::readDatabase(sim.path(), {db, user});
        db::sortRowsByY(read.rows);
        return read.rows;
    }
    static Texts textsOf(const std::vector<db::DatabaseRow>& rows) {
        Texts texts;
        for (const auto& row : rows) texts.push_back(row.cells);
        return texts;
    }

    SimFixture sim;
    test::TempDir files;
};

TEST_F(DatabasePageTest, UploadReadsWhatTheSelectionBoxAsksFor) {
    const struct { bool db, user; } cases[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "db " << c.db << " user " << c.user);
        upload(c.db, c.user);
        const auto expected = unitRows(c.db, c.user);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(listTexts(), textsOf(expected));
        auto* db = qobject_cast<QCheckBox*>(w.control(IDC_CHECK_DB));
        auto* user = qobject_cast<QCheckBox*>(w.control(IDC_CHECK_USER));
        EXPECT_EQ(db->isChecked(), c.db);
        EXPECT_EQ(user->isChecked(), c.user);
        EXPECT_FALSE(db->isVisible());
        for (int id : {IDC_SAVE, IDC_CONVERT, IDC_OPEN}) EXPECT_TRUE(enabled(id)) << id;
        // Column 0 in the list's colours and fixed, the others editable in the origin's colour.
        for (int row = 0; row < w.databasePage().list().GetItemCount(); ++row) {
            const XLISTCELL* cells = w.databasePage().list().GetItemData(row);
            EXPECT_EQ(w.cameraList().row(std::size_t(row)).origin, expected[std::size_t(row)].origin);
            EXPECT_FALSE(cells[0].bEditCell);
            EXPECT_EQ(cells[0].crText, w.databasePage().list().m_crText);
            for (int k = 1; k < 7; ++k) {
                EXPECT_TRUE(cells[k].bEditCell);
                EXPECT_EQ(cells[k].crText, databaseRowTextColour(expected[std::size_t(row)].origin));
                EXPECT_EQ(cells[k].crBack, 0xFFFFFFu);
            }
        }
    }
    EXPECT_TRUE(TestPrompts::instance().messages.isEmpty());
}

TEST_F(DatabasePageTest, UploadWithNothingChosenKeepsTheList) {
    upload(true, false);
    const Texts before = listTexts();
    for (Answer answer : {Answer::Ok, Answer::Cancel, Answer::Escape}) {
        upload(false, false, answer);
        EXPECT_EQ(listTexts(), before);
    }
    // Ticked, then Cancel: Cancel forgets the ticks.
    upload(true, true, Answer::Cancel);
    EXPECT_EQ(listTexts(), before);
    EXPECT_FALSE(w.unit().busy());

    // While an upload runs (its wait box dismissed), a second Upload asks nothing.
    std::optional<UnitJobLease> uploading = w.unit().begin(UnitJob::DatabaseRead);
    bool asked = false;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<CUploadSelDlg*>(QApplication::activeModalWidget())) {
            asked = true;
            box->reject();
        }
    });
    click(IDC_UPLOAD);
    QApplication::processEvents();
    EXPECT_FALSE(asked);
    EXPECT_EQ(listTexts(), before);
}

TEST_F(DatabasePageTest, UploadThatYieldsNoRowsLeavesTheCommandsDisabled) {
    // Every block of both tables refuses to be read: each is passed over without a word.
    sim::SimFaults faults;
    faults.failUploads.push_back({1, 0, 400000 + 4 * 440});
    sim.unit().setFaults(faults);
    upload(true, true);
    EXPECT_EQ(w.databasePage().list().GetItemCount(), 0);
    for (int id : {IDC_SAVE, IDC_CONVERT, IDC_OPEN}) EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(TestPrompts::instance().messages.isEmpty());
    // Showing the page again offers Open again.
    click(IDC_PAGE_UPDATE);
    click(IDC_PAGE_DATABASE);
    EXPECT_TRUE(enabled(IDC_OPEN));
}

TEST_F(DatabasePageTest, AUnitThatGoesAwayDuringTheReadIsSaid) {
    sim::SimFaults faults;
    faults.vanish = sim::SimFaults::Vanish{sim::SimPhase::Upload, 2};
    sim.unit().setFaults(faults);
    upload(true, true);
    ASSERT_EQ(TestPrompts::instance().messages.size(), 1);
    EXPECT_TRUE(TestPrompts::instance().messages[0].startsWith("The unit could not be read"));
    EXPECT_FALSE(w.unit().busy());
}

// Open takes no more rows of a text file than the unit holds: Save asks before it makes a
// file Open would refuse, and writes nothing on a No.
TEST_F(DatabasePageTest, SaveOfAListBeyondTheUnitsRoomAsksFirst) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    upload(true, false);
    std::string community = "X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\n";
    // 0.001 degrees apart along a parallel south of the unit's cameras: no duplicates.
    for (std::size_t i = 0; i < db::DB_IMAGE_MAX_ROWS; ++i)
        community +=
            std::to_string(i / 1000) + "." + std::to_string(1000 + i % 1000).substr(1) + ",-10.0000,1,50,0,0\n";
    std::ofstream(files / "country.csv", std::ios::binary) << community;
    auto& prompts = TestPrompts::instance();
    prompts.fileListAnswers.push_back({QString::fromStdString((files / "country.csv").string())});
    click(IDC_IMPORT);
    const std::size_t over = w.cameraList().size() - db::DB_IMAGE_MAX_ROWS;
    ASSERT_GT(over, 0u);

    const std::filesystem::path saved = files / "country.txt";
    for (const bool yes : {false, true}) {
        prompts.questions.clear();
        prompts.fileAnswers.push_back(QString::fromStdString(saved.string()));
        prompts.confirmAnswers.push_back(yes);
        click(IDC_SAVE);
        ASSERT_EQ(prompts.questions.size(), 1);
        EXPECT_TRUE(prompts.questions.front().startsWith(
            QStringLiteral(
                "The list holds %1 rows, %2 more than the unit holds. Open and Import take at most 23,098 rows")
                .arg(QLocale().toString(qsizetype(w.cameraList().size())), QString::number(over))))
            << prompts.questions.front().toStdString();
        EXPECT_EQ(std::filesystem::exists(saved), yes);
    }
}

TEST_F(DatabasePageTest, SaveWritesTheListAsShownAndOpenLoadsItBack) {
    upload(true, true);
    // An edited cell is saved as it stands.
    w.databasePage().list().SetCellText(0, 3, QStringLiteral("42"));
    emit w.databasePage().list().xlistctrlEditboxChange(0, 3);
    const Texts shown = listTexts();

    TestPrompts::instance().fileAnswers.push_back(QString::fromStdString((files / "cameras").string()));
    click(IDC_SAVE);
    const auto& dialog = TestPrompts::instance().fileDialogs.back();
    EXPECT_TRUE(dialog.save);
    EXPECT_EQ(dialog.filter, "TEXT file(*.txt)");
    std::vector<db::DatabaseRow> rows;
    for (const auto& texts : shown) rows.push_back({texts, db::RowOrigin::Camera});
    EXPECT_EQ(readFile(files / "cameras.txt"), db::formatDatabaseText(rows));

    // Open reads it back (every row now in the camera colour), sorted by latitude.
    w.control(IDC_UPDATE)->setEnabled(false);
    TestPrompts::instance().fileAnswers.push_back(QString::fromStdString((files / "cameras.txt").string()));
    click(IDC_OPEN);
    Texts sorted = shown;
    EXPECT_EQ(listTexts(), sorted);
    EXPECT_EQ(w.databasePage().textFolder(), files.path().string() + "/");
    EXPECT_TRUE(enabled(IDC_CONVERT));
    EXPECT_TRUE(enabled(IDC_UPDATE));
    for (int row = 0; row < w.databasePage().list().GetItemCount(); ++row) {
        EXPECT_EQ(w.cameraList().row(std::size_t(row)).origin, db::RowOrigin::Camera);
        EXPECT_EQ(w.databasePage().list().GetItemData(row)[1].crText, colours::ORANGE);
    }
    EXPECT_TRUE(TestPrompts::instance().messages.isEmpty());
}

TEST_F(DatabasePageTest, OpenThatYieldsNothingOrCannotOpen) {
    upload(true, false);
    const Texts before = listTexts();
    // Cancelled, or a file that cannot be opened: nothing changes.
    for (const QString& answer : {QString(), QString::fromStdString((files / "missing.txt").string())}) {
        TestPrompts::instance().fileAnswers.push_back(answer);
        click(IDC_OPEN);
        EXPECT_EQ(listTexts(), before);
        EXPECT_TRUE(w.databasePage().textFolder().empty());
        EXPECT_TRUE(enabled(IDC_CONVERT));
    }
    // A file holding only the header: an empty list, Convert and Update disabled.
    writeFile(files / "header.txt", std::string(db::DATABASE_TEXT_HEADER));
    TestPrompts::instance().fileAnswers.push_back(QString::fromStdString((files / "header.txt").string()));
    click(IDC_OPEN);
    EXPECT_EQ(w.databasePage().list().GetItemCount(), 0);
    EXPECT_FALSE(enabled(IDC_CONVERT));
    EXPECT_FALSE(enabled(IDC_UPDATE));
    EXPECT_TRUE(enabled(IDC_SAVE)); // Open leaves Save alone
    EXPECT_TRUE(TestPrompts::instance().messages.isEmpty());
}

// An Open that fails keeps the list, and with it the folder its rows came from: Convert
// still names its files there, asking nothing.
TEST_F(DatabasePageTest, AFailedOpenKeepsTheFolderConvertUses) {
    writeFile(files / "list.txt", "IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n1,4.8357,45.7640,1,50,0,90\r\n");
    TestPrompts::instance().fileAnswers.push_back(QString::fromStdString((files / "list.txt").string()));
    click(IDC_OPEN);
    const std::string folder = files.path().string() + "/";
    ASSERT_EQ(w.databasePage().textFolder(), folder);
    const Texts before = listTexts();

    std::filesystem::create_directory(files / "elsewhere");
    writeFile(files / "elsewhere" / "cut.gpx", "<?xml version=\"1.0\"?><gpx><wpt lat=\"45.1\" lon=\"4.8\">");
    for (const auto& failing : {files / "elsewhere" / "cut.gpx", files / "elsewhere" / "missing.txt"}) {
        SCOPED_TRACE(failing.string());
        TestPrompts::instance().fileAnswers.push_back(QString::fromStdString(failing.string()));
        click(IDC_OPEN);
        EXPECT_EQ(listTexts(), before);
        EXPECT_EQ(w.databasePage().textFolder(), folder);
        EXPECT_TRUE(enabled(IDC_CONVERT));
    }
    EXPECT_EQ(TestPrompts::instance().messages.size(), 1); // the cut file's; the missing one is passed over
    const db::DbDate today = db::localToday();
    const auto dated = db::kmlNameForDate(files.path(), today);
    click(IDC_CONVERT);
    if (!(db::localToday() == today)) GTEST_SKIP() << "the date changed during the test";
    EXPECT_TRUE(std::filesystem::exists(dated));
    EXPECT_EQ(TestPrompts::instance().fileDialogs.size(), 3u); // the three Opens, no Save
}

TEST_F(DatabasePageTest, ConvertAfterAnOpenNamesItsFilesInTheTextFilesFolder) {
    writeFile(files / "list.txt", "IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n1,4.8357,45.7640,1,50,0,90\r\n");
    TestPrompts::instance().fileAnswers.push_back(QString::fromStdString((files / "list.txt").string()));
    click(IDC_OPEN);
    const db::DbDate today = db::localToday();
    const auto first = db::kmlNameForDate(files.path(), today);

    click(IDC_CONVERT);
    click(IDC_PAGE_DATABASE);
    click(IDC_CONVERT);
    if (!(db::localToday() == today)) GTEST_SKIP() << "the date changed during the test";

    auto dated = first.stem().string();
    EXPECT_TRUE(std::filesystem::exists(files / (dated + ".kml")));
    EXPECT_TRUE(std::filesystem::exists(files / (dated + ".dfu")));
    EXPECT_TRUE(std::filesystem::exists(files / (dated + "(1).kml")));
    EXPECT_EQ(w.databasePage().convertedDfu(), (files / (dated + "(1).dfu")).string());
    // No file dialog was asked besides the Open.
    EXPECT_EQ(TestPrompts::instance().fileDialogs.size(), 1u);
    EXPECT_TRUE(TestPrompts::instance().messages.isEmpty());
}

TEST_F(DatabasePageTest, ConvertAfterAnUploadAsksForTheKmlFileAndHandsTheImageToTheUpdatePage) {
    upload(true, true);
    const Texts uploaded = listTexts();

    // Cancelled: nothing written, the page stays.
    TestPrompts::instance().fileAnswers.push_back(QString());
    click(IDC_CONVERT);
    EXPECT_EQ(w.currentPage(), IDC_PAGE_DATABASE);
    EXPECT_TRUE(w.databasePage().convertedDfu().empty());

    w.updatePage().list().SetCellText(1, 1, QStringLiteral("/some/voice.dfu"));
    TestPrompts::instance().fileAnswers.push_back(QString::fromStdString((files / "cameras").string()));
    click(IDC_CONVERT);
    EXPECT_EQ(TestPrompts::instance().fileDialogs.back().filter, "XML file(*.kml)");
    EXPECT_TRUE(std::filesystem::exists(files / "cameras.kml"));
    EXPECT_EQ(w.databasePage().convertedDfu(), (files / "cameras.dfu").string());
    EXPECT_EQ(w.currentPage(), IDC_PAGE_UPDATE);
    EXPECT_EQ(w.updatePage().list().GetItemText(0, 1).toStdString(), w.databasePage().convertedDfu());
    for (int row = 1; row < 4; ++row) {
        EXPECT_EQ(w.updatePage().list().GetItemText(row, 1), "...") << row;
        EXPECT_EQ(w.updatePage().list().GetItemData(row)[1].crText, 0x3095F2u) << row;
    }

    // Update writes the image; reading the unit again gives the same texts, the user
    // points now as camera records with SPEED 0 and DIRTYPE 1.
    click(IDC_UPDATE);
    test::runUpdateToEnd(w);
    ASSERT_EQ(w.sequence().updating(), 0);
    EXPECT_TRUE(TestPrompts::instance().messages.isEmpty())
        << TestPrompts::instance().messages.join("; ").toStdString();
    click(IDC_PAGE_DATABASE);
    upload(true, false);
    EXPECT_EQ(listTexts(), uploaded);
    for (int row = 0; row < w.databasePage().list().GetItemCount(); ++row)
        EXPECT_EQ(w.databasePage().list().GetItemData(row)[1].crText, colours::ORANGE);
}

TEST_F(DatabasePageTest, FileErrorsAreSaidAndLeaveTheUpdatePageAlone) {
    upload(true, false);
    writeFile(files / "plain", "x");
    // A folder that is a file: neither the text nor the KML file can be made.
    TestPrompts::instance().fileAnswers.push_back(QString::fromStdString((files / "plain" / "out.txt").string()));
    click(IDC_SAVE);
    ASSERT_EQ(TestPrompts::instance().messages.size(), 1);
    TestPrompts::instance().fileAnswers.push_back(QString::fromStdString((files / "plain" / "out.kml").string()));
    click(IDC_CONVERT);
    ASSERT_EQ(TestPrompts::instance().messages.size(), 2);
    EXPECT_EQ(w.currentPage(), IDC_PAGE_DATABASE);
    EXPECT_EQ(w.updatePage().list().GetItemText(0, 1), "...");
    EXPECT_FALSE(w.waitBox().isVisible());
}

// The cells as a user edits them: a click opens the text field, Enter keeps the text,
// Tab keeps it and goes on to the next cell, and Save writes what was typed.
TEST_F(DatabasePageTest, CellsAreEditedInPlaceAndSavedAsTyped) {
    upload(true, false);
    // The text field ends its edit when the focus leaves it: the window must hold the focus.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const auto settle = [] {
        for (int i = 0; i < 4; ++i) QApplication::processEvents();
    };
    const auto openField = [] {
        CXEditBox* field = CXEditBox::PeekInstance();
        return field && field->HasWindow() && field->isVisible() ? field : nullptr;
    };
    const auto clickCell = [&](int row, int column) {
        QRect cell;
        ASSERT_TRUE(w.databasePage().list().GetCellRect(row, column, cell));
        QTest::mouseClick(w.databasePage().list().viewport(), Qt::LeftButton, {}, cell.center());
        settle();
    };

    clickCell(0, 0); // IDX is not editable
    EXPECT_EQ(openField(), nullptr);

    clickCell(0, 4);
    CXEditBox* field = openField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), w.databasePage().list().GetItemText(0, 4));
    field->selectAll();
    QTest::keyClicks(field, "130");
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    EXPECT_EQ(w.databasePage().list().GetItemText(0, 4), "130");
    EXPECT_EQ(openField(), nullptr);
    EXPECT_TRUE(w.isVisible()); // Enter ends the edit, not the window

    clickCell(0, 5);
    field = openField();
    ASSERT_NE(field, nullptr);
    field->selectAll();
    QTest::keyClicks(field, "2");
    QTest::keyClick(field, Qt::Key_Tab);
    settle();
    EXPECT_EQ(w.databasePage().list().GetItemText(0, 5), "2");
    field = openField();
    ASSERT_NE(field, nullptr) << "Tab opens the next editable cell";
    EXPECT_EQ(field->text(), w.databasePage().list().GetItemText(0, 6));
    QTest::keyClick(field, Qt::Key_Escape); // Escape keeps the text too
    settle();

    // Tab in the very last cell opens nothing.
    const int last = w.databasePage().list().GetItemCount() - 1;
    clickCell(last, 6);
    ASSERT_NE(openField(), nullptr);
    QTest::keyClick(openField(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(openField(), nullptr);

    TestPrompts::instance().fileAnswers.push_back(QString::fromStdString((files / "edited.txt").string()));
    click(IDC_SAVE);
    const std::string saved = readFile(files / "edited.txt");
    const auto firstRow =
        saved.substr(db::DATABASE_TEXT_HEADER.size(),
                     saved.find("\r\n", db::DATABASE_TEXT_HEADER.size()) - db::DATABASE_TEXT_HEADER.size());
    EXPECT_EQ(firstRow,
              (w.databasePage().list().GetItemText(0, 0) + "," + w.databasePage().list().GetItemText(0, 1) + "," +
               w.databasePage().list().GetItemText(0, 2) + "," + w.databasePage().list().GetItemText(0, 3) + ",130,2," +
               w.databasePage().list().GetItemText(0, 6))
                  .toStdString());
}

} // namespace
