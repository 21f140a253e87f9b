// The window grows: its borders resize it, it maximizes, and at every size each control of
// each page stays inside the window, clear of the others, with the lists taking the room.

#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "app/oskelt_app.h"
#include "app/oskelt_dlg.h"
#include "device/discovery.h"
#include "skin/global.h"

using namespace gpsu;
using namespace gpsu::app;

namespace {

// The window as users see it: in the default skin, which draws its own frame.
struct Window {
    COskeltDlg w;
    Window() {
        setUsbEnabled(false);
        w.setPauses(false);
        w.stopPresenceWatch();
        w.show();
    }
};

// Every visible control of the page lies inside the area within the frame and overlaps
// no other visible control (the two checkboxes share a column, one above the other).
void expectReachable(COskeltDlg& w, int page) {
    const QRect room = w.ClientRect();
    std::vector<QWidget*> shown;
    for (QWidget* child : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || child->isWindow() || child->objectName().toInt() == 0) continue;
        EXPECT_TRUE(room.contains(child->geometry()))
            << "page " << page << ": control " << child->objectName().toStdString() << " leaves the window";
        shown.push_back(child);
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << "page " << page << ": " << shown[i]->objectName().toStdString() << " overlaps "
                << shown[j]->objectName().toStdString();
}

void expectEveryPageReachable(COskeltDlg& w) {
    for (int page : {IDC_PAGE_UPDATE, IDC_PAGE_DATABASE, IDC_PAGE_SETTINGS}) {
        if (page == IDC_PAGE_SETTINGS) w.OnBnClickedPageSettings();
        else QTest::mouseClick(w.control(page), Qt::LeftButton);
        expectReachable(w, page);
    }
    QTest::mouseClick(w.control(IDC_PAGE_UPDATE), Qt::LeftButton);
}

class WindowSize : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The tests live one folder below the program, whose skin lies beside it.
        theGlobal.SetSkinDirForTesting(QCoreApplication::applicationDirPath() + QStringLiteral("/../skin"));
        COskeltApp::PrepareLook();
    }
};

void sendMouse(QWidget& w, QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
    QMouseEvent event(type, local, w.mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

TEST_F(WindowSize, TheSeedLayoutIsTheMinimumAndTheListsTakeTheRoom) {
    Window win;
    COskeltDlg& w = win.w;
    const QSize seed = w.size();
    EXPECT_EQ(w.minimumSize(), seed);
    expectEveryPageReachable(w);
    const QRect list = w.control(IDC_DATABASE_SPLIT)->geometry(); // the list, and the map when shown
    const QRect exit = w.control(IDC_EXIT)->geometry();
    const QRect page = w.control(IDC_PAGE_SETTINGS)->geometry();
    const QRect banner = w.control(IDC_BANNER)->geometry();

    w.resize(seed + QSize(300, 200));
    EXPECT_EQ(w.control(IDC_DATABASE_SPLIT)->size(), list.size() + QSize(300, 200));
    EXPECT_EQ(w.control(IDC_EXIT)->geometry(), exit.translated(300, 0)) << "right-hand buttons stay on the right";
    EXPECT_EQ(w.control(IDC_PAGE_SETTINGS)->geometry(), page) << "page buttons keep their place";
    EXPECT_EQ(w.control(IDC_BANNER)->geometry(), banner.translated(150, 200))
        << "the banner stays centred at the bottom";
    expectEveryPageReachable(w);

    w.resize(seed - QSize(100, 100));
    EXPECT_EQ(w.size(), seed) << "never smaller than the seed layout";
    EXPECT_EQ(w.control(IDC_DATABASE_SPLIT)->geometry(), list);
}

TEST_F(WindowSize, MaximizesAndRestores) {
    Window win;
    COskeltDlg& w = win.w;
    const QSize seed = w.size();
    w.showMaximized();
    QTest::qWait(0); // the window system's answer to the state change
    ASSERT_TRUE(w.isMaximized());
    EXPECT_GT(w.width(), seed.width());
    EXPECT_EQ(w.EdgesAt(QPoint(w.width() - 1, w.height() - 1)), Qt::Edges()) << "a maximized window has no grips";
    expectEveryPageReachable(w);
    w.showNormal();
    QTest::qWait(0);
    expectEveryPageReachable(w);
}

TEST_F(WindowSize, DraggingTheBordersResizesDownToTheMinimum) {
    Window win;
    COskeltDlg& w = win.w;
    const QSize seed = w.size();
    const QPoint corner(w.width() - 2, w.height() - 2);
    EXPECT_EQ(w.EdgesAt(corner), Qt::RightEdge | Qt::BottomEdge);
    EXPECT_EQ(w.EdgesAt(w.rect().center()), Qt::Edges());
    EXPECT_EQ(w.EdgesAt(w.BoxRect(CSkinDialog::BOX_CLOSE).center()), Qt::Edges()) << "the close box is not a grip";

    sendMouse(w, QEvent::MouseButtonPress, corner, Qt::LeftButton);
    sendMouse(w, QEvent::MouseMove, corner + QPoint(120, 80), Qt::LeftButton);
    EXPECT_EQ(w.size(), seed + QSize(120, 80));
    sendMouse(w, QEvent::MouseMove, corner - QPoint(500, 500), Qt::LeftButton);
    EXPECT_EQ(w.size(), seed) << "the drag stops at the minimum";
    sendMouse(w, QEvent::MouseButtonRelease, corner - QPoint(500, 500), Qt::NoButton);

    // The left border moves the left edge and keeps the right one.
    const QRect before = w.geometry();
    const QPoint left(1, w.height() / 2);
    ASSERT_EQ(w.EdgesAt(left), Qt::LeftEdge);
    sendMouse(w, QEvent::MouseButtonPress, left, Qt::LeftButton);
    sendMouse(w, QEvent::MouseMove, left - QPoint(60, 0), Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, left - QPoint(60, 0), Qt::NoButton);
    EXPECT_EQ(w.geometry().right(), before.right());
    EXPECT_EQ(w.width(), before.width() + 60);
    expectEveryPageReachable(w);
}

} // namespace
