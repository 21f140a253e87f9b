// The main window on the offscreen platform, clicked like a user: controls following the
// device state, the three pages, the wait box, and the update page's progress cells.

#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include "app/oskelt_dlg.h"
#include "device/discovery.h"
#include "gui_support/test_prompts.h"
#include "gui_support/window_driver.h"
#include "support/sim_fixture.h"

using namespace gpsu;
using namespace gpsu::app;
using gpsu::test::SimFixture;
using gpsu::test::TestPrompts;

namespace {

// The window without its presence thread: the tests poll for the unit themselves, so the
// state changes exactly when they say.
struct Window {
    COskeltDlg w;
    Window() {
        w.setPauses(false);
        w.stopPresenceWatch();
        w.show();
        TestPrompts::instance().clear();
    }
    void poll() {
        w.pollPresenceNow();
        w.OnTimerUi();
    }
    QWidget* at(int id) { return w.control(id); }
    void click(int id) { QTest::mouseClick(at(id), Qt::LeftButton); }
};

TEST(MainWindow, ControlsFollowTheUnit) {
    setUsbEnabled(false);
    Window win;
    for (int id : {IDC_PAGE_SETTINGS, IDC_UPDATE, IDC_LAMP, IDC_APPLY, IDC_UPLOAD})
        EXPECT_FALSE(win.at(id)->isEnabled()) << id;
    {
        SimFixture sim;
        win.poll();
        for (int id : {IDC_PAGE_SETTINGS, IDC_UPDATE, IDC_LAMP, IDC_APPLY, IDC_UPLOAD})
            EXPECT_TRUE(win.at(id)->isEnabled()) << id;
        test::setKnownModel(win.w, 1);
        win.w.sequence().forceUpdating(true);
    }
    win.poll();
    for (int id : {IDC_PAGE_SETTINGS, IDC_UPDATE, IDC_LAMP, IDC_APPLY, IDC_UPLOAD})
        EXPECT_FALSE(win.at(id)->isEnabled()) << id;
    EXPECT_EQ(win.w.sequence().updating(), 0);
    // A unit of the other model may come next: it is read afresh.
    EXPECT_EQ(win.w.unit().model(), 0);
}

TEST(MainWindow, PagesShowTheirControls) {
    setUsbEnabled(false);
    SimFixture sim;
    Window win;
    win.poll();
    const std::vector<int> ids = {IDC_LIST_UPDATE, IDC_LIST_SETTINGS, IDC_LIST_DATABASE, IDC_MODE, IDC_DEFAULT,
                                  IDC_APPLY,       IDC_PICTURE,       IDC_UPDATE,        IDC_LAMP, IDC_UPLOAD,
                                  IDC_SAVE,        IDC_CONVERT,       IDC_OPEN};
    // Visible on the update, settings and database pages, in the order of ids.
    const std::vector<std::vector<int>> shown = {
        {1, 0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0},
        {0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1},
    };
    auto check = [&](int page) {
        for (std::size_t i = 0; i < ids.size(); ++i)
            EXPECT_EQ(win.at(ids[i])->isVisible(), shown[std::size_t(page)][i] != 0)
                << "page " << page << " control " << ids[i];
        for (int id : {IDC_BANNER, IDC_PAGE_UPDATE, IDC_PAGE_SETTINGS, IDC_PAGE_DATABASE, IDC_EXIT})
            EXPECT_TRUE(win.at(id)->isVisible()) << id;
        EXPECT_FALSE(win.at(IDC_CHECK_DB)->isVisible());
        EXPECT_FALSE(win.at(IDC_CHECK_USER)->isVisible());
    };
    check(0);
    win.click(IDC_PAGE_SETTINGS);
    EXPECT_EQ(win.w.currentPage(), IDC_PAGE_SETTINGS);
    check(1);
    win.click(IDC_PAGE_DATABASE);
    check(2);
    EXPECT_TRUE(win.at(IDC_OPEN)->isEnabled());
    win.click(IDC_PAGE_UPDATE);
    check(0);
}

TEST(MainWindow, SettingsPageReadsTheModelOnceAndIsIgnoredDuringAnUpdate) {
    setUsbEnabled(false);
    sim::SimOptions options;
    options.modelForNewFolder = 2;
    SimFixture sim(options);
    Window win;
    win.poll();
    win.click(IDC_PAGE_SETTINGS);
    EXPECT_EQ(win.w.unit().model(), 2);
    EXPECT_EQ(win.w.unit().modelId(), (std::array<std::uint8_t, 2>{0x30, 0x06}));
    win.click(IDC_PAGE_UPDATE);
    win.w.sequence().forceUpdating(true);
    win.click(IDC_PAGE_SETTINGS);
    EXPECT_EQ(win.w.currentPage(), IDC_PAGE_UPDATE);
    win.w.sequence().forceUpdating(false);
}

TEST(MainWindow, EnterAndEscapeDoNotCloseIt) {
    setUsbEnabled(false);
    Window win;
    QTest::keyClick(&win.w, Qt::Key_Escape);
    QTest::keyClick(&win.w, Qt::Key_Return);
    EXPECT_TRUE(win.w.isVisible());
    win.click(IDC_EXIT);
    EXPECT_FALSE(win.w.isVisible());
}

// What the desktop's close request (Alt+F4, the taskbar) does: refused while the unit is
// being worked on, the end of an idle window.
TEST(MainWindow, TheDesktopsCloseRequestWaitsForTheWorkToEnd) {
    setUsbEnabled(false);
    Window win;
    const auto requestClose = [&] {
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        // As the window system delivers it: sendEvent would clear the flag.
        QApplication::instance()->notify(&win.w, &close);
    };
    for (UnitJob job : {UnitJob::Update, UnitJob::DatabaseRead, UnitJob::SettingsWrite}) {
        std::optional<UnitJobLease> held;
        if (job == UnitJob::Update) win.w.sequence().forceUpdating(true);
        else held = win.w.unit().begin(job);
        requestClose();
        EXPECT_TRUE(win.w.isVisible()) << unitJobName(job);
        win.w.sequence().forceUpdating(false);
    }
    requestClose();
    EXPECT_FALSE(win.w.isVisible());
}

TEST(MainWindow, UpdateWithoutFilesOrUnitSaysSo) {
    setUsbEnabled(false);
    Window win;
    win.click(IDC_UPDATE); // disabled: nothing
    EXPECT_TRUE(TestPrompts::instance().messages.isEmpty());
    win.w.updatePage().onUpdate();
    EXPECT_EQ(TestPrompts::instance().messages, QStringList{"Select the file to update..."});
}

} // namespace
