#pragma once
// The push button of the skinned window: drawn on the kit's background with an optional
// image (its key colour left out) and an optional small icon at its left, the caption
// centred in the space that remains. It sinks by a pixel while pressed, shows an embossed
// grey caption while disabled, keeps the push button's default-button behaviour, and takes
// the second press of a double click as another click. No border, no focus frame.

#include <QImage>
#include <QPoint>
#include <QPushButton>

#include "skin/global.h"
#include "ui/rgb.h"

namespace gpsu {

class CSkinButton : public QPushButton {
    Q_OBJECT
public:
    // The width that shows the whole text beside the icon, in the button's font.
    int WidthForText() const;
    explicit CSkinButton(QWidget* parent = nullptr);

    // The icon shown (the kit keeps it; null or empty: none). 0, or 1 when the icon
    // cannot be used. The same icon again changes and repaints nothing.
    int SetIcon(const SkinImage* hIcon);
    // The image shown, with its key colour; 0, 1 without a size, 2 when its mask cannot
    // be made. The same image and key again change and repaint nothing.
    int SetBitmaps(const SkinImage* hBitmap, Rgb crTransparent);

    bool IsPressedDrawn() const { return m_bIsPressed; }
    bool IsDisabledDrawn() const { return m_bIsDisabled; }

    Rgb m_crBackground;
    Rgb m_crText;
    int m_nIconOffset = 0;
    int m_nBitmapOffset = 0;
    QPoint m_ptPressedOffset{1, 1};

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

    virtual void DrawItem(QPainter& dc);
    virtual void DrawBackground(QPainter& dc, const QRect& rect);
    virtual void DrawTheIcon(QPainter& dc, bool bHasTitle, const QRect& rpItem, QRect& rpCaption, bool bIsPressed,
                             bool bIsDisabled);
    virtual void DrawTheBitmap(QPainter& dc, bool bHasTitle, const QRect& rpItem, QRect& rpCaption, bool bIsPressed,
                               bool bIsDisabled);

private:
    // Where an image or icon of this size goes, and the caption's room beside it.
    QRect PlaceImage(const QSize& size, int nOffset, bool bHasTitle, const QRect& rpItem, QRect& rpCaption,
                     bool bIsPressed) const;
    void ClearBitmap();

    bool m_bIsPressed = false;
    bool m_bIsDisabled = false;
    const SkinImage* m_hIcon = nullptr;
    int m_cxIcon = 0, m_cyIcon = 0;
    const SkinImage* m_hBitmap = nullptr;
    int m_cxBitmap = 0, m_cyBitmap = 0;
    // The image with its key-colour pixels made transparent, at both densities.
    SkinImage m_hMask;
    Rgb m_crTransparentKey = 0;
};

} // namespace gpsu
