// The skinned window frame on the offscreen platform, with the default skin built beside
// the tests: every piece drawn where it belongs, the caption boxes under the mouse, the
// caption moving and maximizing the window, the keys that never end it, and the main
// window still working when the skin folder is missing.

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "app/oskelt_app.h"
#include "app/oskelt_dlg.h"
#include "device/discovery.h"
#include "gui_support/test_prompts.h"
#include "skin/global.h"
#include "skin/notch.h"
#include "skin/skin_dialog.h"
#include "support/temp_dir.h"

using namespace gpsu;
using namespace gpsu::app;

namespace {

// The tests live one folder below the program, whose skin lies beside it.
void LoadSkin(const QString& dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../skin")) {
    // The folder is set before the look is prepared, because PrepareLook fills the slots of
    // theGlobal from it. Those slots are shared by the whole test program, so the last call
    // decides what later tests see.
    theGlobal.SetSkinDirForTesting(dir);
    COskeltApp::PrepareLook();
}

const QImage& Bitmap(int index) { return theGlobal.m_Bitmap[index].hBitmap.image; }

// The skin is loaded once for the suite, while each test gets a fresh dialog. Its inside is set to
// 400 by 200, the base from which the expected outer size and the border positions are worked out.
struct Frame : ::testing::Test {
    CSkinDialog dlg;
    static void SetUpTestSuite() { LoadSkin(); }
    Frame() {
        dlg.setWindowTitle(QStringLiteral("GPS Update"));
        dlg.SetClientSize({400, 200});
        dlg.show();
    }
    // The rectangle is asked for at each call, so the point still hits the box after the window
    // has been maximized or restored.
    QPoint At(int box) const { return dlg.BoxRect(box).center(); }
    // Returns the address of the slot's image, so a comparison with ShownBoxImage tells which slot
    // is shown. Two bitmaps that look alike would still count as different.
    const SkinImage* Image(int index) const { return &theGlobal.m_Bitmap[index].hBitmap; }
};

TEST_F(Frame, PiecesLieWhereTheSkinSays) {
    // The test stops here without a skin: the sizes and pixel positions below come from the
    // bitmaps and mean nothing when those are empty.
    ASSERT_TRUE(dlg.HasSkinnedFrame());
    const QSize caption = theGlobal.m_Bitmap[BMP_CAPTION_CENTER].size();
    const int left = Bitmap(BMP_FRAME_LEFT).width(), right = Bitmap(BMP_FRAME_RIGHT).width();
    const int bottom = Bitmap(BMP_FRAME_BOTTOM).height(), side = Bitmap(BMP_BOX_EXIT).width();
    EXPECT_EQ(dlg.ClientRect(), QRect(left, caption.height(), 400, 200));
    EXPECT_EQ(dlg.size(), QSize(400 + left + right, 200 + caption.height() + bottom));

    const QImage shot = dlg.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const int w = shot.width(), h = shot.height();
    // The close box ends 10 pixels before the right edge and the other two adjoin it on the left.
    // With a 20-pixel box in a 410-pixel window the boxes would start at 380, 360 and 340.
    const int closeX = w - side - 10;
    // Pairs a point in the window with the bitmap pixel that must appear there. For the pieces
    // that run along an edge, the position along that edge is given as 0, so the check compares
    // only across the thickness of the piece.
    struct Case {
        const char* what;
        QPoint window;
        int bitmap;
        QPoint inBitmap;
    };
    const Case cases[] = {
        {"caption, left end", {8, caption.height() / 2}, BMP_CAPTION_LEFT, {8, caption.height() / 2}},
        {"caption, middle", {w / 3, 0}, BMP_CAPTION_CENTER, {0, 0}},
        {"caption, middle, bottom", {w / 3, caption.height() - 1}, BMP_CAPTION_CENTER, {0, caption.height() - 1}},
        {"caption, right end",
         {w - 1, caption.height() - 1},
         BMP_CAPTION_RIGHT,
         {Bitmap(BMP_CAPTION_RIGHT).width() - 1, caption.height() - 1}},
        {"left border", {0, h / 2}, BMP_FRAME_LEFT, {0, 0}},
        {"left border, inside", {left - 1, h / 2}, BMP_FRAME_LEFT, {left - 1, 0}},
        {"right border", {w - 1, h / 2}, BMP_FRAME_RIGHT, {right - 1, 0}},
        {"bottom border", {w / 2, h - 1}, BMP_FRAME_BOTTOM, {0, bottom - 1}},
        {"bottom-left corner", {0, h - 1}, BMP_FRAME_LEFTBOTTOM, {0, bottom - 1}},
        {"bottom-right corner", {w - 1, h - 1}, BMP_FRAME_RIGHTBOTTOM, {right - 1, bottom - 1}},
        {"close box", {closeX + side / 2, side / 2}, BMP_BOX_EXIT, {side / 2, side / 2}},
        {"close box, left edge", {closeX, side / 2}, BMP_BOX_EXIT, {0, side / 2}},
        {"maximize box", {closeX - side + side / 2, side / 2 + 1}, BMP_BOX_MAXIMIZE, {side / 2, side / 2 + 1}},
        {"minimize box", {closeX - 2 * side + 12, side / 2}, BMP_BOX_MINIMIZE, {12, side / 2}},
    };
    // A QColor built from a pixel value ignores its alpha, so only red, green and blue are
    // compared here. Transparency is checked separately at the corners.
    for (const Case& c : cases)
        EXPECT_EQ(QColor(shot.pixel(c.window)), QColor(Bitmap(c.bitmap).pixel(c.inBitmap))) << c.what;

    // The caption icon at (15, 5), 24 pixels, and the inside in the background colour.
    const QImage& icon = theGlobal.m_hIcon[ICO_SKIN][ICON_24].image;
    EXPECT_EQ(QColor(shot.pixel(15 + 12, 5 + 12)), QColor(icon.pixel(12, 12)));
    EXPECT_EQ(QColor(shot.pixel(dlg.ClientRect().center())), QColor(Qt::white));

    // The top corners are cut off, the bottom ones stay square.
    for (const QPoint cut : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(1, 1), QPoint(w - 2, 1)}) {
        // The mask decides the shape of the window and the alpha what was painted, so both are
        // checked. The points at (1, 1) and (w - 2, 1) show that more than the outermost pixel is
        // cut.
        EXPECT_FALSE(dlg.mask().contains(cut)) << cut.x() << "," << cut.y();
        EXPECT_EQ(qAlpha(shot.pixel(cut)), 0) << cut.x() << "," << cut.y();
    }
    for (const QPoint kept : {QPoint(kNotchRadius, 0), QPoint(0, kNotchRadius), QPoint(w - 1 - kNotchRadius, 0),
                              QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        EXPECT_TRUE(dlg.mask().contains(kept)) << kept.x() << "," << kept.y();
}

TEST_F(Frame, BoxesShowHoverAndPressAndActOnlyWhenReleasedOnTheSameBox) {
    // The four arrays run in parallel: index i means the same box in each, from left to right.
    const int boxes[] = {CSkinDialog::BOX_MINIMIZE, CSkinDialog::BOX_MAXIMIZE, CSkinDialog::BOX_CLOSE};
    const int normal[] = {BMP_BOX_MINIMIZE, BMP_BOX_MAXIMIZE, BMP_BOX_EXIT};
    const int over[] = {BMP_BOX_MINIMIZE_OVER, BMP_BOX_MAXIMIZE_OVER, BMP_BOX_EXIT_OVER};
    const int pressed[] = {BMP_BOX_MINIMIZE_ON, BMP_BOX_MAXIMIZE_ON, BMP_BOX_EXIT_ON};
    for (int i = 0; i < 3; ++i) {
        // The pointer goes straight from one box to the next, so the inner loop also finds a box
        // that kept its hover image after the pointer left it.
        QTest::mouseMove(&dlg, At(boxes[i]));
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(dlg.ShownBoxImage(boxes[j]), Image(i == j ? over[j] : normal[j])) << i << j;
        // Pressed here, released over the box to the right (or left of the close box).
        QTest::mousePress(&dlg, Qt::LeftButton, {}, At(boxes[i]));
        EXPECT_EQ(dlg.PressedBox(), boxes[i]);
        EXPECT_EQ(dlg.ShownBoxImage(boxes[i]), Image(pressed[i]));
        // The release goes to the next box, wrapping round: 0 to 1, 1 to 2, and 2 back to 0.
        // Neither the pressed box nor the one under the release may act.
        QTest::mouseRelease(&dlg, Qt::LeftButton, {}, At(boxes[(i + 1) % 3]));
        // Closing is posted, not done at once, so without this a wrongly accepted close would not
        // show yet in the checks below.
        QCoreApplication::processEvents();
        EXPECT_EQ(dlg.PressedBox(), CSkinDialog::BOX_NONE);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.windowState(), Qt::WindowNoState);
    }
    // Released outside every box: nothing happens and every box looks normal again.
    QTest::mousePress(&dlg, Qt::LeftButton, {}, At(CSkinDialog::BOX_CLOSE));
    QTest::mouseRelease(&dlg, Qt::LeftButton, {}, dlg.ClientRect().center());
    QCoreApplication::processEvents();
    EXPECT_TRUE(dlg.isVisible());
    for (int j = 0; j < 3; ++j) EXPECT_EQ(dlg.ShownBoxImage(boxes[j]), Image(normal[j]));
    // Leaving the window puts a hovered box back too.
    QTest::mouseMove(&dlg, At(CSkinDialog::BOX_CLOSE));
    // The leave event is sent directly, so the check does not depend on the platform producing
    // one.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&dlg, &leave);
    EXPECT_EQ(dlg.ShownBoxImage(CSkinDialog::BOX_CLOSE), Image(BMP_BOX_EXIT));
}

TEST_F(Frame, BoxesMaximizeRestoreMinimizeAndClose) {
    QTest::mouseClick(&dlg, Qt::LeftButton, {}, At(CSkinDialog::BOX_MAXIMIZE));
    EXPECT_TRUE(dlg.isMaximized());
    QCoreApplication::processEvents(); // the platform window takes the new place
    // Maximized, the middle box restores and the caption no longer moves the window.
    QTest::mouseMove(&dlg, At(CSkinDialog::BOX_MAXIMIZE));
    // The box keeps its identifier when the window is maximized; only the image chosen for it
    // changes.
    EXPECT_EQ(dlg.ShownBoxImage(CSkinDialog::BOX_MAXIMIZE), Image(BMP_BOX_RESTORE_OVER));
    const QPoint where = dlg.pos();
    QTest::mousePress(&dlg, Qt::LeftButton, {}, QPoint(120, 10));
    QTest::mouseMove(&dlg, QPoint(160, 40));
    QTest::mouseRelease(&dlg, Qt::LeftButton, {}, QPoint(160, 40));
    EXPECT_EQ(dlg.pos(), where);
    QTest::mouseClick(&dlg, Qt::LeftButton, {}, At(CSkinDialog::BOX_MAXIMIZE));
    EXPECT_FALSE(dlg.isMaximized());

    QTest::mouseClick(&dlg, Qt::LeftButton, {}, At(CSkinDialog::BOX_MINIMIZE));
    EXPECT_TRUE(dlg.isMinimized());
    // The window is brought back first, so that the click on the close box meets a shown window in
    // its normal state.
    dlg.showNormal();

    QTest::mouseClick(&dlg, Qt::LeftButton, {}, At(CSkinDialog::BOX_CLOSE));
    EXPECT_TRUE(dlg.isVisible()); // the close request is posted
    QCoreApplication::processEvents();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST_F(Frame, CaptionMovesTheWindowAndADoubleClickMaximizes) {
    const QPoint where = dlg.pos();
    QTest::mousePress(&dlg, Qt::LeftButton, {}, QPoint(120, 10));
    QTest::mouseMove(&dlg, QPoint(150, 30));
    // The points are relative to the window, which has already moved by (30, 20). The release
    // therefore lies that much further on the screen, and must not move the window a second time.
    QTest::mouseRelease(&dlg, Qt::LeftButton, {}, QPoint(150, 30));
    EXPECT_EQ(dlg.pos(), where + QPoint(30, 20));

    QTest::mouseDClick(&dlg, Qt::LeftButton, {}, QPoint(120, 10));
    EXPECT_TRUE(dlg.isMaximized());
    QTest::mouseDClick(&dlg, Qt::LeftButton, {}, QPoint(120, 10));
    EXPECT_FALSE(dlg.isMaximized());
    // Below the caption a double click is the window's own business.
    QTest::mouseDClick(&dlg, Qt::LeftButton, {}, dlg.ClientRect().center());
    EXPECT_FALSE(dlg.isMaximized());
}

TEST_F(Frame, KeysNeverEndTheWindowAndItKeepsItsMinimumSize) {
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_Return, Qt::NoModifier},
          std::pair{Qt::Key_Enter, Qt::KeypadModifier}, std::pair{Qt::Key_F4, Qt::AltModifier}}) {
        QTest::keyClick(&dlg, key, modifiers);
        // A close caused by the key may only be waiting in the event queue, so the queue is
        // emptied before looking.
        QCoreApplication::processEvents();
        EXPECT_TRUE(dlg.isVisible()) << key;
    }
    // The request is far below the minimum, so the size stops at the minimum in both directions.
    dlg.resize(10, 10);
    EXPECT_EQ(dlg.size(), QSize(240, 100));
}

TEST(SkinAbsent, SlotsAreEmptyAndTheMainWindowStillWorks) {
    // USB is switched off before the window is built, so the result does not depend on what is
    // plugged into the machine.
    setUsbEnabled(false);
    test::TempDir empty;
    LoadSkin(QString::fromStdString(empty.path().string()));
    // Image and recorded size must both be empty. A bitmap left over from a skin loaded by an
    // earlier test would show up here.
    for (const SkinBitmap& slot : theGlobal.m_Bitmap) {
        EXPECT_TRUE(slot.hBitmap.isNull());
        EXPECT_EQ(slot.bm.bmWidth, 0);
        EXPECT_EQ(slot.bm.bmHeight, 0);
    }
    for (const auto& icon : theGlobal.m_hIcon)
        for (const SkinImage& size : icon) EXPECT_TRUE(size.isNull());
    {
        // The window has its own block, so it is destroyed before the skin is loaded again at the
        // end.
        COskeltDlg w;
        w.setPauses(false);
        w.stopPresenceWatch();
        w.show();
        // The window system's frame instead, and the controls where the template puts them.
        EXPECT_FALSE(w.HasSkinnedFrame());
        EXPECT_FALSE(w.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(w.ClientRect(), w.rect());
        EXPECT_FALSE(w.grab().isNull());
        EXPECT_EQ(qobject_cast<QTableView*>(w.control(IDC_LIST_UPDATE))->horizontalHeader()->height(), 30);
        QTest::mouseClick(w.control(IDC_PAGE_DATABASE), Qt::LeftButton);
        EXPECT_EQ(w.currentPage(), IDC_PAGE_DATABASE);
        QTest::mouseClick(w.control(IDC_EXIT), Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
    }
    // Puts the real skin back, since tests that run later in the same program use the same global
    // slots.
    LoadSkin();
}

TEST(SkinnedMainWindow, ControlsSitInsideTheFrame) {
    setUsbEnabled(false);
    LoadSkin();
    COskeltDlg w;
    w.stopPresenceWatch();
    w.show();
    // Without the frame, ClientRect is the whole window and the containment check below would
    // prove little.
    ASSERT_TRUE(w.HasSkinnedFrame());
    for (int id : {IDC_BANNER, IDC_PAGE_UPDATE, IDC_LIST_UPDATE, IDC_EXIT, IDC_UPDATE})
        EXPECT_TRUE(w.ClientRect().contains(w.control(id)->geometry())) << id;
    QTest::mouseClick(w.control(IDC_EXIT), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

} // namespace
