#pragma once
// A dialog window whose frame is drawn from the skin: caption bar with the skin icon and
// the title, borders, rounded-off top corners and three caption boxes (minimize,
// maximize or restore, close) that change their picture under the mouse and while
// pressed. The caption moves the window and a double click on it maximizes or restores;
// the borders and the bottom corners resize it, down to its minimum size.
// Enter, Escape and Alt+F4 never end the window: only its own commands and the close box
// do. A skin without a caption bar leaves the frame to the window system.

#include <QDialog>
#include <QPoint>
#include <QSize>

#include "skin/global.h"
#include "ui/rgb.h"

namespace gpsu {

class CSkinDialog : public QDialog {
    Q_OBJECT
public:
    // The caption boxes by position, as m_nPressedBox names them.
    enum Box { BOX_NONE = 0, BOX_MINIMIZE = 1, BOX_MAXIMIZE = 2, BOX_CLOSE = 4 };

    explicit CSkinDialog(QWidget* parent = nullptr);
    ~CSkinDialog() override;

    // Repaints the frame (not the area inside it).
    void DrawFrame();
    // True while the window draws its own frame.
    bool HasSkinnedFrame() const { return m_bCaption; }
    // The area inside the frame, in the window's coordinates: where the controls go.
    QRect ClientRect() const;
    // Sizes the window so that the area inside the frame has this size.
    void SetClientSize(const QSize& size);

    // The box under a pressed mouse button, BOX_NONE when none.
    int PressedBox() const { return m_nPressedBox; }
    // Where the box is drawn and hit, in the window's coordinates; empty without a skin.
    QRect BoxRect(int nBox) const;
    // The picture the box shows now.
    const SkinImage* ShownBoxImage(int nBox) const;
    // The window edges a press at p resizes (none on the caption boxes, inside the frame,
    // for a maximized window or one that cannot change its size).
    Qt::Edges EdgesAt(const QPoint& p) const;

signals:
    // The caption's menu is wanted at global: a right click on the caption, or a click on
    // its icon. The window fills the menu.
    void captionMenuRequested(const QPoint& global);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    int BoxAt(const QPoint& p) const;
    bool InCaption(const QPoint& p) const;
    void SetNormalImages();
    void ShowHover(int nBox);
    void UpdateRegion();
    void PaintFrame(QPainter& dc);
    void PaintTitle(QPainter& dc);

    int m_nPressedBox = BOX_NONE;
    bool m_bActive = false;
    bool m_bCaption = false;
    Rgb m_crCaption = 0;
    QSize m_szCaptionLeft, m_szCaptionCenter, m_szCaptionRight;
    QSize m_szFrameLeft, m_szFrameLeftBottom, m_szFrameBottom, m_szFrameRightBottom, m_szFrameRight;
    QSize m_szBox;
    const SkinImage* m_hbmMinimize = nullptr;
    const SkinImage* m_hbmMaximize = nullptr;
    const SkinImage* m_hbmRestore = nullptr;
    const SkinImage* m_hbmClose = nullptr;
    const SkinImage* m_hCaptionIcon = nullptr;
    // Moving by hand where the window system cannot move the window itself.
    bool m_bDragging = false;
    QPoint m_ptDragOffset;
    // Resizing by hand, the same way: the edges held, and where the drag began.
    Qt::Edges m_resizeEdges;
    QRect m_rcResizeStart;
    QPoint m_ptResizeStart;
    void ResizeTo(const QPoint& globalPos);
};

} // namespace gpsu
