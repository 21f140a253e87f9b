// The window in Russian, walked as a user walks it, beside the same walk in English: the
// three pages, the caption's language menu, the wait box, the upload choice and the
// messages, questions and dialog titles the walk meets. No text shown in Russian may be
// the English one, unless it is a name, a number or a unit token. And a value picked in
// Russian reaches the unit as the token it stands for.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/app_language.h"
#include "app/oskelt_app.h"
#include "app/upload_sel_dlg.h"
#include "app/wait_dlg.h"
#include "gui_support/test_prompts.h"
#include "gui_support/window_driver.h"
#include "listctrl/xcombobox.h"
#include "listctrl/xlistctrl.h"
#include "settings/settings_block.h"
#include "skin/global.h"
#include "support/sim_fixture.h"
#include "support/temp_dir.h"

using namespace gpsu;
using namespace gpsu::app;
using gpsu::test::SimFixture;
using gpsu::test::TestPrompts;

namespace {

const std::vector<std::filesystem::path> BUILD_TRANSLATIONS{GPSU_BUILD_TRANSLATIONS};

// What a person reads in a window and the widgets it shows: labels, buttons, tool tips,
// accessible names, lists with their headers and cells, the choices of drop-downs.
QStringList shownTexts(QWidget* root) {
    QStringList out;
    auto add = [&](const QString& text) {
        const QString trimmed = text.trimmed();
        if (!trimmed.isEmpty()) out << trimmed;
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (w != root && !w->isVisibleTo(root)) continue;
        add(w->toolTip());
        add(w->accessibleName());
        add(w->accessibleDescription());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) add(button->text());
        if (auto* label = qobject_cast<QLabel*>(w)) add(label->text());
        if (auto* box = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < box->count(); ++i) add(box->itemText(i));
        if (auto* list = qobject_cast<CXListCtrl*>(w)) {
            for (int row = 0; row < list->GetItemCount(); ++row)
                for (int column = 0; column < list->model()->columnCount(); ++column)
                    for (const QString& choice : list->GetItemData(row)[column].saChoices) add(choice);
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            const QAbstractItemModel& model = *view->model();
            for (int column = 0; column < model.columnCount(); ++column) {
                add(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
                add(model.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString());
                for (int row = 0; row < model.rowCount(); ++row) {
                    add(model.data(model.index(row, column), Qt::DisplayRole).toString());
                    add(model.data(model.index(row, column), Qt::ToolTipRole).toString());
                }
            }
        }
    }
    return out;
}

// Texts that read the same in both languages: names, numbers and unit tokens.
bool isTheSameInEveryLanguage(const QString& text) {
    static const QStringList NAMES = {
        QStringLiteral("GPS Update"), // the program's name
        QStringLiteral("X"),          // the database's coordinate columns, as in its files
        QStringLiteral("Y"),
        QStringLiteral("GPS"), // a value of Alert Priority: the satellite positioning itself
        QStringLiteral("English"),
    };
    if (NAMES.contains(text)) return true;
    // No word in it: numbers, percentages, dots, paths of the test's files.
    static const QRegularExpression WORD(QStringLiteral("[A-Za-z]{2,}"));
    if (!WORD.match(text).hasMatch()) return true;
    if (text.contains(QLatin1Char('/'))) return true;
    return false;
}

struct Walk {
    QStringList update, settings, database, menu, waitBox, uploadChoice;
    QStringList prompts; // messages, questions and dialog titles, in the order met
};

// The walk: the same clicks in either language, the window made after the language is
// installed, as gps-update makes it.
Walk walk(const QString& language) {
    Walk seen;
    AppLanguage installed;
    if (!language.isEmpty()) {
        EXPECT_TRUE(installed.install(language, BUILD_TRANSLATIONS));
    }
    setUsbEnabled(false);
    SimFixture sim;
    COskeltDlg w;
    EXPECT_TRUE(test::showWindowWithUnit(w));
    TestPrompts& prompts = TestPrompts::instance();
    prompts.clear();
    auto click = [&](int id) {
        QTest::mouseClick(w.control(id), Qt::LeftButton);
        w.workers().waitForAll();
        QApplication::processEvents();
    };

    // The update page, and Update with no file chosen.
    seen.update = shownTexts(&w);
    click(IDC_UPDATE);
    test::runUpdateToEnd(w);

    // The settings page, Apply.
    click(IDC_PAGE_SETTINGS);
    seen.settings = shownTexts(&w);
    click(IDC_APPLY);

    // The database page after an Upload of both tables, its choice box seen on the way.
    click(IDC_PAGE_DATABASE);
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<CUploadSelDlg*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.uploadChoice = shownTexts(box);
        for (int id : {CUploadSelDlg::IDC_CHECK_DB, CUploadSelDlg::IDC_CHECK_USER, CUploadSelDlg::IDC_OK})
            QTest::mouseClick(box->findChild<QWidget*>(QString::number(id)), Qt::LeftButton);
    });
    click(IDC_UPLOAD);
    seen.database = shownTexts(&w);
    // Save, Open and Import asked for a file, each answered with Cancel.
    for (int id : {IDC_SAVE, IDC_OPEN, IDC_IMPORT}) click(id);

    // Back up and restore, asked for a folder and cancelled; a restore from a folder with
    // no backup in it.
    click(IDC_PAGE_UPDATE);
    click(IDC_BACKUP);
    const test::TempDir empty;
    prompts.folderAnswers.push_back(QString::fromStdString(empty.path().string()));
    click(IDC_RESTORE);

    // The caption's menu, where the language is chosen.
    if (w.HasSkinnedFrame()) {
        QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(w.width() / 2, w.ClientRect().top() / 2));
        for (QAction* action : w.languageMenu().actions()) seen.menu << action->text();
        w.languageMenu().hide();
    }

    seen.prompts << prompts.messages << prompts.questions << prompts.stoppableQuestions << prompts.folderTitles;
    for (const TestPrompts::FileDialog& dialog : prompts.fileDialogs) seen.prompts << dialog.title << dialog.filter;

    // The wait box as a worker's progress shows it.
    CWaitDlg box;
    seen.waitBox = shownTexts(&box);
    seen.waitBox << box.windowTitle();
    w.OnBnClickedExit();
    return seen;
}

class WindowInRussian : public ::testing::Test {
protected:
    // The caption and its menu exist only with the skin, which lies beside the program.
    static void SetUpTestSuite() {
        theGlobal.SetSkinDirForTesting(QCoreApplication::applicationDirPath() + QStringLiteral("/../skin"));
        COskeltApp::PrepareLook();
    }
};

TEST_F(WindowInRussian, NoTextShownIsLeftInEnglish) {
    const Walk english = walk(QString());
    const Walk russian = walk(QStringLiteral("ru"));
    ASSERT_FALSE(english.prompts.isEmpty());
    ASSERT_EQ(russian.prompts.size(), english.prompts.size()) << russian.prompts.join(u'\n').toStdString();
    for (qsizetype i = 0; i < english.prompts.size(); ++i) {
        if (isTheSameInEveryLanguage(english.prompts[i])) continue;
        EXPECT_NE(russian.prompts[i], english.prompts[i]);
    }
    struct Part {
        const char* name;
        const QStringList& english;
        const QStringList& russian;
    };
    for (const Part& part :
         {Part{"update page", english.update, russian.update},
          Part{"settings page", english.settings, russian.settings},
          Part{"database page", english.database, russian.database}, Part{"language menu", english.menu, russian.menu},
          Part{"wait box", english.waitBox, russian.waitBox},
          Part{"upload choice", english.uploadChoice, russian.uploadChoice}}) {
        EXPECT_FALSE(part.russian.isEmpty()) << part.name;
        for (const QString& text : part.russian) {
            if (isTheSameInEveryLanguage(text)) continue;
            EXPECT_FALSE(part.english.contains(text)) << part.name << ": \"" << text.toStdString() << "\"";
        }
    }
}

// The settings list shows the reader's words; the unit gets its own tokens.
TEST_F(WindowInRussian, AValuePickedInRussianIsWrittenAsTheUnitsToken) {
    AppLanguage installed;
    ASSERT_TRUE(installed.install(QStringLiteral("ru"), BUILD_TRANSLATIONS));
    setUsbEnabled(false);
    SimFixture sim;
    COskeltDlg w;
    ASSERT_TRUE(test::showWindowWithUnit(w));
    QTest::mouseClick(w.control(IDC_PAGE_SETTINGS), Qt::LeftButton);
    w.workers().waitForAll();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    CXListCtrl& list = w.settingsPage().list();
    // "7. K Band" is ON by default; OFF is picked from its drop-down with the keys.
    const int kBand = 6;
    EXPECT_EQ(list.GetItemText(kBand, 1), QString::fromUtf8("ВКЛ"));
    QRect cell;
    ASSERT_TRUE(list.GetCellRect(kBand, 1, cell));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
    CXComboBox* box = CXComboBox::PeekInstance();
    ASSERT_TRUE(box && box->isVisible());
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Return);
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
    EXPECT_EQ(list.GetItemText(kBand, 1), QString::fromUtf8("ВЫКЛ"));
    EXPECT_EQ(w.settingsValues().value(std::size_t(kBand)), "OFF");
    QTest::mouseClick(w.control(IDC_APPLY), Qt::LeftButton);
    w.workers().waitForAll();
    QApplication::processEvents();
    const SettingsBlock written = SettingsBlockFromValues(1, w.settingsValues().values());
    EXPECT_EQ(sim.flash(1, SETTINGS_BLOCK_ADDRESS, SETTINGS_BLOCK_LENGTH),
              std::vector<std::uint8_t>(written.begin(), written.begin() + SETTINGS_BLOCK_LENGTH));
    w.OnBnClickedExit();
}

} // namespace
