/*
 * Gives a dialog a drawn frame in place of the window system's, with caption, borders and three
 * boxes, and lets the mouse move, resize and close it. The constructor copies the picture sizes
 * from theGlobal, so the bitmaps must be loaded before it runs; painting, ClientRect and the hit
 * tests all use those sizes. mousePressEvent decides between edge, menu, box and caption, in that
 * order, and the move and release events carry on from m_resizeEdges, m_nPressedBox or
 * m_bDragging. Hovering and pressing only swap the box picture pointers, which the next paint
 * draws.
 */
#include "skin/skin_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>
#include <algorithm>

#include "skin/memdc2.h"
#include "skin/notch.h"

namespace gpsu {

namespace {

// The close box keeps this much room to the window's right edge.
constexpr int BOX_RIGHT_GAP = 10;
// How far in from a border a press still resizes: thin skin borders are hard to hit.
constexpr int RESIZE_GRIP = 6;
// The caption's top strip that resizes upward; the rest of the caption moves the window.
constexpr int TOP_GRIP = 3;
// Caption icon and title.
const QPoint kIconAt(15, 5);
constexpr int ICON_SIDE = 24;
constexpr int MINIMIZED_ICON_SIDE = 16;
const QPoint kTitleAt(50, 10);
constexpr int MINIMIZED_TITLE_X = 30;
constexpr int MINIMIZED_TITLE_CHARS = 4;

// A slot's address is fixed, even when the slot is empty, so ShowHover can compare pointers to
// find out whether a picture changes.
const SkinImage* bitmap(int index) { return &theGlobal.m_Bitmap[index].hBitmap; }

void drawSkin(QPainter& dc, const QRect& target, const SkinImage* image) {
    // The empty target also covers a window too small for its stretched pieces, where the length
    // left between the corners comes out as zero or less.
    if (!image || image->isNull() || target.isEmpty()) return;
    dc.drawImage(target, image->forRatio(dc.device()->devicePixelRatioF()));
}

} // namespace

CSkinDialog::CSkinDialog(QWidget* parent) : QDialog(parent) {
    m_szCaptionLeft = theGlobal.m_Bitmap[BMP_CAPTION_LEFT].size();
    m_szCaptionCenter = theGlobal.m_Bitmap[BMP_CAPTION_CENTER].size();
    m_szCaptionRight = theGlobal.m_Bitmap[BMP_CAPTION_RIGHT].size();
    m_szFrameLeft = theGlobal.m_Bitmap[BMP_FRAME_LEFT].size();
    m_szFrameLeftBottom = theGlobal.m_Bitmap[BMP_FRAME_LEFTBOTTOM].size();
    m_szFrameBottom = theGlobal.m_Bitmap[BMP_FRAME_BOTTOM].size();
    m_szFrameRightBottom = theGlobal.m_Bitmap[BMP_FRAME_RIGHTBOTTOM].size();
    m_szFrameRight = theGlobal.m_Bitmap[BMP_FRAME_RIGHT].size();
    m_szBox = theGlobal.m_Bitmap[BMP_BOX_EXIT].size();
    // This keeps the slot's address, so an icon loaded later still shows, whereas the sizes above
    // are copies and stay as they are.
    m_hCaptionIcon = &theGlobal.m_hIcon[ICO_SKIN][ICON_24];
    m_crCaption = theGlobal.m_crCaptionActive;
    SetNormalImages();

    // Without a caption bar in the skin the window could be neither moved nor closed from
    // its frame: the window system's frame stays then.
    m_bCaption = m_szCaptionCenter.height() > 0;
    Qt::WindowFlags flags = Qt::Window | Qt::WindowMinMaxButtonsHint;
    if (m_bCaption) flags |= Qt::FramelessWindowHint;
    else flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setMinimumSize(240, 100);
    // Without tracking, move events come only while a button is held, and neither the hover
    // pictures nor the resize cursors would follow the pointer.
    setMouseTracking(true);
    // Lets what lies behind the window show through the corner pixels that paintEvent clears.
    if (m_bCaption) setAttribute(Qt::WA_TranslucentBackground);
    QPalette look = palette();
    look.setColor(QPalette::Window, toQColor(theGlobal.m_crBackground));
    look.setColor(QPalette::Button, toQColor(theGlobal.m_crBackground));
    setPalette(look);
}

CSkinDialog::~CSkinDialog() = default;

QRect CSkinDialog::ClientRect() const {
    if (!m_bCaption) return rect();
    // Both points belong to the rectangle, hence the - 1. A 300 x 200 window with a caption 34
    // high and borders of 4 gives (4, 34) to (295, 195), which is 292 x 162.
    return QRect(QPoint(m_szFrameLeft.width(), m_szCaptionCenter.height()),
                 QPoint(width() - m_szFrameRight.width() - 1, height() - m_szFrameBottom.height() - 1));
}

void CSkinDialog::SetClientSize(const QSize& size) {
    if (!m_bCaption) {
        resize(size);
        return;
    }
    // Adds back what ClientRect takes off, so ClientRect().size() equals the size asked for,
    // unless the window's minimum or maximum size steps in.
    resize(size.width() + m_szFrameLeft.width() + m_szFrameRight.width(),
           size.height() + m_szCaptionCenter.height() + m_szFrameBottom.height());
}

void CSkinDialog::DrawFrame() {
    // Only the ring around the client area is marked for repainting, so a hover change leaves the
    // content alone.
    if (m_bCaption) update(QRegion(rect()) - QRegion(ClientRect()));
}

QRect CSkinDialog::BoxRect(int nBox) const {
    const int side = m_szBox.width();
    if (!m_bCaption || side <= 0) return {};
    // The boxes are squares as wide as the close picture, set leftwards from the right edge
    // without gaps. In a window 400 wide with a side of 30, close starts at 360, maximize at 330
    // and minimize at 300.
    const int closeX = width() - side - BOX_RIGHT_GAP;
    const int steps = nBox == BOX_CLOSE ? 0 : nBox == BOX_MAXIMIZE ? 1 : nBox == BOX_MINIMIZE ? 2 : -1;
    // The empty rectangle contains no point and drawSkin skips it, so an unknown box is neither
    // hit nor painted.
    if (steps < 0) return {};
    return QRect(closeX - steps * side, 0, side, side);
}

const SkinImage* CSkinDialog::ShownBoxImage(int nBox) const {
    // Tested first, as a window can be minimized and maximized at once: the minimize box then
    // shows restore and the maximize box its maximize picture.
    const bool minimized = isMinimized();
    switch (nBox) {
    case BOX_CLOSE: return m_hbmClose;
    case BOX_MAXIMIZE: return minimized ? m_hbmMaximize : isMaximized() ? m_hbmRestore : m_hbmMaximize;
    case BOX_MINIMIZE: return minimized ? m_hbmRestore : m_hbmMinimize;
    default: return nullptr;
    }
}

int CSkinDialog::BoxAt(const QPoint& p) const {
    for (int box : {BOX_CLOSE, BOX_MAXIMIZE, BOX_MINIMIZE})
        if (BoxRect(box).contains(p)) return box;
    return BOX_NONE;
}

Qt::Edges CSkinDialog::EdgesAt(const QPoint& p) const {
    Qt::Edges edges;
    // A window whose minimum and maximum size agree cannot be resized, so it offers no edges. The
    // boxes start at the very top of the window, so they have to win over the top strip or its
    // first rows could not be clicked.
    if (!m_bCaption || isMaximized() || isMinimized() || minimumSize() == maximumSize() || !rect().contains(p) ||
        BoxAt(p) != BOX_NONE)
        return edges;
    // The grip is 6 deep, or as deep as the border if that is wider. With a left border of 4, x
    // from 0 to 5 counts as the edge. Near a corner two edges are set together, which makes the
    // resize diagonal.
    if (p.x() < std::max(RESIZE_GRIP, m_szFrameLeft.width())) edges |= Qt::LeftEdge;
    if (p.x() >= width() - std::max(RESIZE_GRIP, m_szFrameRight.width())) edges |= Qt::RightEdge;
    if (p.y() >= height() - std::max(RESIZE_GRIP, m_szFrameBottom.height())) edges |= Qt::BottomEdge;
    if (p.y() < TOP_GRIP) edges |= Qt::TopEdge;
    return edges;
}

void CSkinDialog::ResizeTo(const QPoint& globalPos) {
    // Measured from the press and not from the last move, so after an edge has stopped at the
    // minimum it meets the pointer again when the pointer comes back.
    const QPoint moved = globalPos - m_ptResizeStart;
    QRect r = m_rcResizeStart;
    // Keeps the rectangle at least one pixel wide and high when no minimum size is set.
    const QSize least = minimumSize().expandedTo(QSize(1, 1));
    // A dragged edge stops where the window would get smaller than its minimum.
    if (m_resizeEdges & Qt::LeftEdge) r.setLeft(std::min(r.left() + moved.x(), r.right() + 1 - least.width()));
    // QRect::right() is left + width - 1, hence the ones here. With the left side at 100 and a
    // least width of 240, right stops at 339, which is exactly 240 wide.
    if (m_resizeEdges & Qt::RightEdge) r.setRight(std::max(r.right() + moved.x(), r.left() - 1 + least.width()));
    if (m_resizeEdges & Qt::TopEdge) r.setTop(std::min(r.top() + moved.y(), r.bottom() + 1 - least.height()));
    if (m_resizeEdges & Qt::BottomEdge) r.setBottom(std::max(r.bottom() + moved.y(), r.top() - 1 + least.height()));
    setGeometry(r);
}

bool CSkinDialog::InCaption(const QPoint& p) const {
    return m_bCaption && rect().contains(p) && p.y() < m_szCaptionCenter.height();
}

void CSkinDialog::SetNormalImages() {
    m_hbmMinimize = bitmap(BMP_BOX_MINIMIZE);
    m_hbmMaximize = bitmap(BMP_BOX_MAXIMIZE);
    m_hbmRestore = bitmap(BMP_BOX_RESTORE);
    m_hbmClose = bitmap(BMP_BOX_EXIT);
}

void CSkinDialog::ShowHover(int nBox) {
    // Starts from the normal picture for each box and replaces only the one under the pointer, so
    // the box the pointer has left goes back to normal without being remembered.
    const SkinImage *minimize = bitmap(BMP_BOX_MINIMIZE), *maximize = bitmap(BMP_BOX_MAXIMIZE),
                    *restore = bitmap(BMP_BOX_RESTORE), *close = bitmap(BMP_BOX_EXIT);
    if (nBox == BOX_CLOSE) close = bitmap(BMP_BOX_EXIT_OVER);
    else if (nBox == BOX_MAXIMIZE)
        (isMaximized() ? restore : maximize) = bitmap(isMaximized() ? BMP_BOX_RESTORE_OVER : BMP_BOX_MAXIMIZE_OVER);
    else if (nBox == BOX_MINIMIZE)
        (isMinimized() ? restore : minimize) = bitmap(isMinimized() ? BMP_BOX_RESTORE_OVER : BMP_BOX_MINIMIZE_OVER);
    // Only a change repaints, so moving over the caption costs nothing.
    if (minimize == m_hbmMinimize && maximize == m_hbmMaximize && restore == m_hbmRestore && close == m_hbmClose)
        return;
    m_hbmMinimize = minimize;
    m_hbmMaximize = maximize;
    m_hbmRestore = restore;
    m_hbmClose = close;
    DrawFrame();
}

void CSkinDialog::UpdateRegion() {
    if (!m_bCaption) return;
    // The mask depends on the window's size, so it has to be set again after each resize: an old
    // one would hide the part the window has grown by and cut the right corner at its former
    // place.
    setMask(QRegion(rect()) - TopLeftNotch() - TopRightNotch(width()));
}

void CSkinDialog::paintEvent(QPaintEvent* e) {
    QPainter screen(this);
    // The buffer covers just the rectangle to be repainted. PaintFrame still draws the whole frame
    // in window coordinates, and what falls outside the buffer is clipped.
    CMemDC2 dc(&screen, e->rect());
    dc.fillRect(e->rect(), toQColor(theGlobal.m_crBackground));
    if (!m_bCaption) return;
    // The frame has to be painted before the corners are cleared, as it would otherwise fill them
    // again.
    PaintFrame(dc);
    // Where the window system cannot cut the corners off, a compositor still shows them
    // as cut.
    dc.setCompositionMode(QPainter::CompositionMode_Clear);
    for (const QRect& r : TopLeftNotch() + TopRightNotch(width())) dc.fillRect(r, Qt::transparent);
}

void CSkinDialog::PaintFrame(QPainter& dc) {
    dc.setRenderHint(QPainter::SmoothPixmapTransform);
    const int ww = width(), wh = height();
    const QSize cl = m_szCaptionLeft, cc = m_szCaptionCenter, cr = m_szCaptionRight;
    drawSkin(dc, QRect(QPoint(0, 0), cl), bitmap(BMP_CAPTION_LEFT));
    // The centre picture is stretched over what the two ends leave: with a window 400 wide and
    // ends of 50 and 120, it spans x 50 to 279.
    drawSkin(dc, QRect(cl.width(), 0, ww - cl.width() - cr.width(), cc.height()), bitmap(BMP_CAPTION_CENTER));
    drawSkin(dc, QRect(QPoint(ww - cr.width(), 0), cr), bitmap(BMP_CAPTION_RIGHT));

    const int left = m_szFrameLeft.width(), right = m_szFrameRight.width(), bottom = m_szFrameBottom.height();
    // The side borders begin below the caption's end pictures and stop above the bottom row; both
    // are stretched to the height that remains.
    drawSkin(dc, QRect(0, cl.height(), left, wh - bottom - cl.height()), bitmap(BMP_FRAME_LEFT));
    drawSkin(dc, QRect(QPoint(0, wh - bottom), m_szFrameLeftBottom), bitmap(BMP_FRAME_LEFTBOTTOM));
    drawSkin(dc, QRect(m_szFrameLeftBottom.width(), wh - bottom, ww - left - right, bottom), bitmap(BMP_FRAME_BOTTOM));
    drawSkin(dc, QRect(ww - right, cr.height(), right, wh - cr.height() - m_szFrameRightBottom.height()),
             bitmap(BMP_FRAME_RIGHT));
    drawSkin(dc,
             QRect(QPoint(ww - m_szFrameRightBottom.width(), wh - m_szFrameRightBottom.height()), m_szFrameRightBottom),
             bitmap(BMP_FRAME_RIGHTBOTTOM));

    const bool minimized = isMinimized();
    // m_hCaptionIcon points at the 24-pixel slot, so a minimized window picks its 16-pixel icon
    // here by the same active state.
    const SkinImage* icon =
        minimized ? &theGlobal.m_hIcon[m_bActive ? ICO_SKIN : ICO_SKIN_INACTIVE][ICON_16] : m_hCaptionIcon;
    const int side = minimized ? MINIMIZED_ICON_SIDE : ICON_SIDE;
    drawSkin(dc, QRect(kIconAt, QSize(side, side)), icon);

    for (int box : {BOX_CLOSE, BOX_MAXIMIZE, BOX_MINIMIZE}) drawSkin(dc, BoxRect(box), ShownBoxImage(box));
    PaintTitle(dc);
}

void CSkinDialog::PaintTitle(QPainter& dc) {
    QFont title = font();
    title.setBold(true);
    dc.setFont(title);
    dc.setPen(toQColor(m_crCaption));
    dc.setBackgroundMode(Qt::TransparentMode);
    const QFontMetrics metrics(title);
    QString text = windowTitle();
    QPoint at = kTitleAt;
    // The title ends before the first caption box.
    int end = BoxRect(BOX_MINIMIZE).left();
    // Without a box picture BoxRect is empty and its left() is 0, so the title ends at the
    // caption's right picture instead.
    if (end <= 0) end = width() - m_szCaptionRight.width();
    if (isMinimized()) {
        // "Settings" becomes "Sett..." here, and elidedText below may shorten it further if the
        // room is narrower still.
        if (text.size() > MINIMIZED_TITLE_CHARS) text = text.left(MINIMIZED_TITLE_CHARS) + QStringLiteral("...");
        at = QPoint(MINIMIZED_TITLE_X, (height() - metrics.height()) / 2);
    }
    // With the minimize box at 300, the room runs from x 50 to 299, so a long title is cut at 250
    // pixels.
    const QRect room(at, QPoint(end - 1, m_szCaptionCenter.height() - 1));
    dc.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                metrics.elidedText(text, Qt::ElideRight, room.width()));
}

void CSkinDialog::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    UpdateRegion();
}

void CSkinDialog::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange) {
        m_bActive = isActiveWindow();
        m_hCaptionIcon = &theGlobal.m_hIcon[m_bActive ? ICO_SKIN : ICO_SKIN_INACTIVE][ICON_24];
        m_crCaption = m_bActive ? theGlobal.m_crCaptionActive : theGlobal.m_crCaptionInactive;
        // Icon and title colour change but no size does, so a repaint of the frame is enough here;
        // a change of window state sets the mask again as well.
        DrawFrame();
    } else if (e->type() == QEvent::WindowStateChange) {
        UpdateRegion();
        DrawFrame();
    }
}

void CSkinDialog::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        // Edges are tried before the caption, since the top strip and the caption's two ends
        // belong to both.
        if (const Qt::Edges edges = EdgesAt(p)) {
            e->accept();
            // If the window system takes the resize over, nothing is stored here. If it refuses,
            // the three members below make mouseMoveEvent call ResizeTo until the release.
            if (windowHandle() && windowHandle()->startSystemResize(edges)) return;
            m_resizeEdges = edges;
            m_rcResizeStart = geometry();
            // Global coordinates, because local ones shift as soon as the left or top edge moves
            // the window's origin.
            m_ptResizeStart = e->globalPosition().toPoint();
            return;
        }
    }
    // A right press opens the menu anywhere on the caption outside the boxes, a left press only on
    // the icon, which therefore does not start a move. A minimized window's icon does not react to
    // the left button.
    const bool onIcon = QRect(kIconAt, QSize(ICON_SIDE, ICON_SIDE)).contains(p) && !isMinimized();
    if (InCaption(p) && BoxAt(p) == BOX_NONE &&
        (e->button() == Qt::RightButton || (e->button() == Qt::LeftButton && onIcon))) {
        e->accept();
        emit captionMenuRequested(e->globalPosition().toPoint());
        return;
    }
    if (e->button() != Qt::LeftButton || !InCaption(p)) {
        QDialog::mousePressEvent(e);
        return;
    }
    e->accept();
    // Remembers where the press began: while it is set, hovering changes no picture, and the
    // release acts only on this same box.
    m_nPressedBox = BoxAt(p);
    switch (m_nPressedBox) {
    case BOX_CLOSE: m_hbmClose = bitmap(BMP_BOX_EXIT_ON); break;
    case BOX_MAXIMIZE:
        // The pressed picture has to go into the pointer that ShownBoxImage reads in the present
        // state, which is the restore one for a maximized window.
        if (isMaximized()) m_hbmRestore = bitmap(BMP_BOX_RESTORE_ON);
        else m_hbmMaximize = bitmap(BMP_BOX_MAXIMIZE_ON);
        break;
    case BOX_MINIMIZE:
        if (isMinimized()) m_hbmRestore = bitmap(BMP_BOX_RESTORE_ON);
        else m_hbmMinimize = bitmap(BMP_BOX_MINIMIZE_ON);
        break;
    default:
        // A maximized window stays where it is.
        if (isMaximized()) return;
        if (windowHandle() && windowHandle()->startSystemMove()) return;
        m_bDragging = true;
        // Pressed at (510, 305) with the window at (500, 300), the offset is (10, 5); a pointer at
        // (600, 400) then puts the window at (590, 395).
        m_ptDragOffset = e->globalPosition().toPoint() - pos();
        return;
    }
    DrawFrame();
}

void CSkinDialog::mouseMoveEvent(QMouseEvent* e) {
    // A running resize comes before the edge test, so the cursor keeps its shape even when the
    // pointer gets away from the edge.
    if (m_resizeEdges) {
        ResizeTo(e->globalPosition().toPoint());
        e->accept();
        return;
    }
    // The pointer says where a press would resize.
    const Qt::Edges edges = EdgesAt(e->position().toPoint());
    // Top left and bottom right share the falling diagonal cursor, the other two corners the
    // rising one.
    const bool diagonal = (edges & (Qt::LeftEdge | Qt::RightEdge)) && (edges & (Qt::TopEdge | Qt::BottomEdge));
    if (!edges) unsetCursor();
    else if (diagonal)
        setCursor(edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge)
                      ? Qt::SizeFDiagCursor
                      : Qt::SizeBDiagCursor);
    else setCursor(edges & (Qt::LeftEdge | Qt::RightEdge) ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    if (m_bDragging) {
        move(e->globalPosition().toPoint() - m_ptDragOffset);
        e->accept();
        return;
    }
    if (m_bCaption && m_nPressedBox == BOX_NONE) ShowHover(BoxAt(e->position().toPoint()));
    QDialog::mouseMoveEvent(e);
}

void CSkinDialog::mouseReleaseEvent(QMouseEvent* e) {
    // Releasing any button ends a drag or a resize.
    m_bDragging = false;
    if (m_resizeEdges) {
        m_resizeEdges = {};
        e->accept();
        return;
    }
    if (e->button() != Qt::LeftButton || !m_bCaption) {
        QDialog::mouseReleaseEvent(e);
        return;
    }
    const int pressed = m_nPressedBox;
    // Cleared before the box is acted on, so that later moves show hover pictures again.
    m_nPressedBox = BOX_NONE;
    if (pressed == BOX_NONE) {
        QDialog::mouseReleaseEvent(e);
        return;
    }
    e->accept();
    // The action follows only if the release is on the box where the press began. Closing is
    // queued, so close() runs from the event loop after this handler has returned.
    const int box = BoxAt(e->position().toPoint());
    // A release away from the boxes cancels the press. On a different box nothing is done, and the
    // next move sets the pictures right through ShowHover.
    if (box == BOX_NONE) {
        SetNormalImages();
        DrawFrame();
    } else if (box == pressed) {
        // The pressed picture stays until the mouse moves on.
        if (box == BOX_CLOSE) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        else if (box == BOX_MAXIMIZE) isMaximized() ? showNormal() : showMaximized();
        else if (box == BOX_MINIMIZE) isMinimized() ? showNormal() : showMinimized();
    }
}

void CSkinDialog::mouseDoubleClickEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton && InCaption(p) && BoxAt(p) == BOX_NONE) {
        e->accept();
        isMaximized() ? showNormal() : showMaximized();
        return;
    }
    // On a box the second press is a press like the first.
    if (e->button() == Qt::LeftButton && InCaption(p)) {
        // Qt sends a double click event in place of the second press, so without this call a quick
        // second click on a box would be lost.
        mousePressEvent(e);
        return;
    }
    QDialog::mouseDoubleClickEvent(e);
}

void CSkinDialog::leaveEvent(QEvent* e) {
    // While a box is held down its pressed picture stays, even with the pointer outside the
    // window.
    if (m_nPressedBox == BOX_NONE && m_bCaption) ShowHover(BOX_NONE);
    QDialog::leaveEvent(e);
}

void CSkinDialog::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    const bool altF4 = key == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier);
    // QDialog would close on Escape and click the default button on Return or Enter; accepting the
    // keys here prevents both. Keys that a focused child has handled itself do not get this far.
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter || altF4) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// spontaneous() is true for a request from outside the application and false when the program
// calls close(), so the close box's queued call gets through. With the system's own frame such
// requests pass too, as its close button is a way out there.
void CSkinDialog::closeEvent(QCloseEvent* e) {
    // The window system's close request (its Alt+F4 among them) is not one of the window's
    // ways out: Exit and the close box are.
    if (m_bCaption && e->spontaneous()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

} // namespace gpsu
