// The window without a mouse: Tab reaches every control of every page and shows where the
// focus is, Alt+U/D/S and Space open the pages, and screen readers get a name and a role
// for every control and picture.

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

#include "app/oskelt_app.h"
#include "app/oskelt_dlg.h"
#include "device/discovery.h"
#include "gui_support/window_driver.h"
#include "skin/global.h"
#include "support/sim_fixture.h"

using namespace gpsu;
using namespace gpsu::app;

namespace {

class Keyboard : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        theGlobal.SetSkinDirForTesting(QCoreApplication::applicationDirPath() + QStringLiteral("/../skin"));
        COskeltApp::PrepareLook();
    }
    Keyboard() {
        setUsbEnabled(false);
        w.setPauses(false);
        w.stopPresenceWatch();
        w.show();
        activate();
        w.pollPresenceNow();
        w.OnTimerUi();
        // The unit's model is known, so the settings page opens without the model read's
        // wait box, which would take the activation from the window.
        test::setKnownModel(w, 1);
    }
    QWidget* at(int id) { return w.control(id); }
    void activate() {
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    // Where Tab goes from the first page button until it comes back there.
    std::vector<QWidget*> tabWalk() {
        activate();
        at(IDC_PAGE_UPDATE)->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> seen{QApplication::focusWidget()};
        for (int n = 0; n < 50 && seen.back(); ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == seen.front()) break;
            seen.push_back(QApplication::focusWidget());
        }
        return seen;
    }
    // The controls a keyboard user must be able to reach on the page shown now (the
    // database list sits in a splitter with its map).
    std::set<QWidget*> reachable() {
        std::set<QWidget*> controls;
        for (QWidget* child : w.findChildren<QWidget*>())
            if (child->window() == &w && child->objectName().toInt() != 0 && child->isVisible() && child->isEnabled() &&
                (child->focusPolicy() & Qt::TabFocus))
                controls.insert(child);
        return controls;
    }

    test::SimFixture sim;
    COskeltDlg w;
};

TEST_F(Keyboard, TabAloneReachesEveryControlOfEveryPage) {
    const struct {
        int page;
        std::vector<int> mustReach;
    } pages[] = {
        {IDC_PAGE_UPDATE,
         {IDC_PAGE_UPDATE, IDC_PAGE_DATABASE, IDC_PAGE_SETTINGS, IDC_MODE, IDC_UPDATE, IDC_EXIT, IDC_LIST_UPDATE}},
        {IDC_PAGE_DATABASE, {IDC_OPEN, IDC_IMPORT, IDC_UPLOAD, IDC_EXIT, IDC_LIST_DATABASE, IDC_MAP}},
        {IDC_PAGE_SETTINGS, {IDC_DEFAULT, IDC_APPLY, IDC_EXIT, IDC_LIST_SETTINGS}},
    };
    for (const auto& p : pages) {
        if (p.page == IDC_PAGE_SETTINGS) w.OnBnClickedPageSettings();
        else QTest::mouseClick(at(p.page), Qt::LeftButton);
        ASSERT_EQ(w.currentPage(), p.page);
        const std::vector<QWidget*> walk = tabWalk();
        const std::set<QWidget*> reached(walk.begin(), walk.end());
        EXPECT_EQ(reached.size(), walk.size()) << "page " << p.page << ": Tab came back before the first control";
        EXPECT_EQ(reached, reachable()) << "page " << p.page;
        for (int id : p.mustReach) EXPECT_TRUE(reached.count(at(id))) << "page " << p.page << " control " << id;
    }
    // The map, once shown, is on the way too, and Space on Tiles switches them.
    QTest::mouseClick(at(IDC_PAGE_DATABASE), Qt::LeftButton);
    tiles::TileSettings noTiles;
    noTiles.enabled = false;
    w.databasePage().setTileSettings(noTiles);
    at(IDC_MAP)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(at(IDC_MAP), Qt::Key_Space);
    const std::vector<QWidget*> walk = tabWalk();
    EXPECT_EQ(std::set<QWidget*>(walk.begin(), walk.end()), reachable());
    EXPECT_TRUE(std::count(walk.begin(), walk.end(), at(IDC_MAP_VIEW)));
    EXPECT_TRUE(std::count(walk.begin(), walk.end(), at(IDC_TILES)));
}

TEST_F(Keyboard, TheFocusedControlIsMarked) {
    for (int id : {IDC_EXIT, IDC_PAGE_DATABASE}) {
        QWidget* control = at(id);
        w.setFocus();
        const QImage plain = control->grab().toImage();
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus()) << id;
        EXPECT_NE(control->grab().toImage(), plain) << "control " << id << " looks the same with the focus";
    }
}

TEST_F(Keyboard, AltAndTheFirstLetterOrSpaceOpenThePages) {
    ASSERT_TRUE(w.isActiveWindow());
    QTest::keyClick(w.windowHandle(), Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(w.currentPage(), IDC_PAGE_DATABASE);
    QTest::keyClick(w.windowHandle(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(w.currentPage(), IDC_PAGE_UPDATE);
    at(IDC_PAGE_DATABASE)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(at(IDC_PAGE_DATABASE), Qt::Key_Space);
    EXPECT_EQ(w.currentPage(), IDC_PAGE_DATABASE);
}

TEST_F(Keyboard, ScreenReadersGetANameAndARole) {
    const struct {
        int id;
        const char* name;
        QAccessible::Role role;
    } cases[] = {
        {IDC_UPDATE, "Update", QAccessible::Button},
        {IDC_EXIT, "Exit", QAccessible::Button},
        {IDC_MODE, "Manual", QAccessible::Button},
        {IDC_PAGE_UPDATE, "Update page", QAccessible::Button},
        {IDC_PAGE_DATABASE, "Database page", QAccessible::Button},
        {IDC_PAGE_SETTINGS, "Settings page", QAccessible::Button},
        {IDC_LAMP, "Unit connected", QAccessible::Indicator},
        {IDC_PICTURE, "A computer sending an update to the unit", QAccessible::Graphic},
        {IDC_BANNER, "GPS Update", QAccessible::Button},
        {IDC_LIST_UPDATE, "Memory areas", QAccessible::Table},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(at(c.id));
        ASSERT_NE(face, nullptr) << c.id;
        EXPECT_EQ(face->text(QAccessible::Name).toStdString(), c.name) << c.id;
        EXPECT_EQ(face->role(), c.role) << c.id;
    }
    // The list's cells are read out with their texts.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(at(IDC_LIST_UPDATE));
    ASSERT_NE(list->tableInterface(), nullptr);
    QAccessibleInterface* cell = list->tableInterface()->cellAt(0, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), "DB");

    // The lamp says when the unit goes.
    sim.unit().vanish();
    w.pollPresenceNow();
    w.OnTimerUi();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(at(IDC_LAMP))->text(QAccessible::Name).toStdString(), "No unit");
}

} // namespace
