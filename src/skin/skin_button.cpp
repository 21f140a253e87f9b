/*
 * Paints a push button from its current state and keeps the images needed for that. paintEvent
 * lays a CMemDC2 over the widget and calls DrawItem, which fills the background, places the bitmap
 * and then the icon through PlaceImage, and centres the text in the room they leave. The icon is
 * read through the caller's pointer at each paint, so that SkinImage must live as long as it is
 * set; the bitmap is drawn from a keyed copy of the button's own.
 */
#include "skin/skin_button.h"

#include <algorithm>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "skin/memdc2.h"
#include "ui/focus_frame.h"
#include "ui/window_colours.h"

namespace gpsu {

namespace {

// A pixel is cleared only when its red, green and blue all equal the key; its alpha is masked out
// of the comparison. With a white key 0xFFFFFFFF becomes 0, while 0xFFFFFFFE stays.
QImage keyedOut(const QImage& source, Rgb key) {
    if (source.isNull()) return {};
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) return {};
    const QRgb keyRgb = qRgb(redOf(key), greenOf(key), blueOf(key));
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0x00FFFFFF) == (keyRgb & 0x00FFFFFF)) line[x] = 0;
    }
    image.setDevicePixelRatio(source.devicePixelRatio());
    return image;
}

} // namespace

CSkinButton::CSkinButton(QWidget* parent)
    : QPushButton(parent), m_crBackground(theGlobal.m_crBackground),
      m_crText(rgbOf(palette().color(QPalette::ButtonText))) {
    setAutoDefault(false);
}

int CSkinButton::SetIcon(const SkinImage* hIcon) {
    // This compares addresses, not pictures: if the slot behind the pointer was reloaded at
    // another size, the old size stays until another icon, or null, is set in between.
    if (hIcon == m_hIcon) return 0;
    m_hIcon = nullptr;
    m_cxIcon = m_cyIcon = 0;
    // Each change of icon puts the offset back to 5, so a caller's own m_nIconOffset has to be set
    // after this call.
    m_nIconOffset = 5;
    int result = 0;
    if (hIcon) {
        if (hIcon->isNull()) {
            result = 1;
        } else {
            m_hIcon = hIcon;
            m_cxIcon = hIcon->size().width();
            m_cyIcon = hIcon->size().height();
        }
    }
    update();
    return result;
}

void CSkinButton::ClearBitmap() {
    m_hBitmap = nullptr;
    m_cxBitmap = m_cyBitmap = 0;
    m_hMask.clear();
    m_crTransparentKey = 0;
    m_nBitmapOffset = 0;
}

int CSkinButton::SetBitmaps(const SkinImage* hBitmap, Rgb crTransparent) {
    if (hBitmap == m_hBitmap && crTransparent == m_crTransparentKey) return 0;
    ClearBitmap();
    int result = 0;
    if (hBitmap) {
        if (hBitmap->isNull()) {
            result = 1;
        } else {
            m_hMask.image = keyedOut(hBitmap->image, crTransparent);
            // Without a sharp picture keyedOut gives a null one, and forRatio then falls back to
            // the plain copy.
            m_hMask.sharp = keyedOut(hBitmap->sharp, crTransparent);
            if (m_hMask.isNull()) {
                ClearBitmap();
                result = 2;
            } else {
                m_hBitmap = hBitmap;
                m_crTransparentKey = crTransparent;
                m_cxBitmap = hBitmap->size().width();
                m_cyBitmap = hBitmap->size().height();
            }
        }
    }
    update();
    return result;
}

void CSkinButton::paintEvent(QPaintEvent*) {
    QPainter screen(this);
    CMemDC2 dc(&screen, rect());
    dc.setFont(font());
    DrawItem(dc);
    if (hasFocus()) ui::drawFocusFrame(dc, rect());
}

void CSkinButton::DrawItem(QPainter& dc) {
    // Recorded at paint time, so IsPressedDrawn and IsDisabledDrawn tell what was last painted,
    // which can lag behind isDown() and isEnabled().
    m_bIsPressed = isDown();
    m_bIsDisabled = !isEnabled();
    const QRect item = rect();
    dc.setBackgroundMode(Qt::TransparentMode);
    DrawBackground(dc, item);

    const QString title = text();
    const bool hasTitle = !title.isEmpty();
    QRect caption = item;
    if (m_hBitmap) DrawTheBitmap(dc, hasTitle, item, caption, m_bIsPressed, m_bIsDisabled);
    if (m_hIcon) {
        // The caption starts over from the whole item, so with both images only the icon takes
        // room from the text.
        caption = item;
        DrawTheIcon(dc, hasTitle, item, caption, m_bIsPressed, m_bIsDisabled);
    }
    if (!hasTitle) return;

    if (m_bIsPressed) caption.translate(1, 1);
    const QFontMetrics metrics(dc.font());
    const int flags = Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop;
    // The first call only measures the wrapped text; moveTo then centres that block. Text 14 high
    // in a caption 30 high starts 8 below its top.
    QRect centred = metrics.boundingRect(caption, flags, title);
    centred.moveTo(caption.left() + (caption.width() - centred.width()) / 2,
                   caption.top() + (caption.height() - centred.height()) / 2);
    if (m_bIsDisabled) { // the classic light and shadow of a disabled caption
        // The white copy goes first, one pixel right and down, so that the shadow colour covers it
        // where the two overlap.
        dc.setPen(toQColor(colours::WHITE));
        dc.drawText(centred.translated(1, 1), flags, title);
        dc.setPen(toQColor(colours::EMBOSS_SHADOW));
        dc.drawText(centred, flags, title);
    } else {
        dc.setPen(toQColor(m_crText));
        dc.drawText(centred, flags, title);
    }
}

int CSkinButton::WidthForText() const {
    // With offset 5, an icon 16 wide and text 40 wide, the result is 21 + 40 + 10 = 71. The
    // caption's room then runs from 21 and is 50 wide, which leaves 5 on each side of the text.
    const int image = m_hIcon ? m_nIconOffset + m_cxIcon : 0;
    // The icon's offset again on the far side, as the text would have it.
    return image + QFontMetrics(font()).horizontalAdvance(text()) + 2 * std::max(m_nIconOffset, 3);
}

void CSkinButton::DrawBackground(QPainter& dc, const QRect& rect) { dc.fillRect(rect, toQColor(m_crBackground)); }

QRect CSkinButton::PlaceImage(const QSize& size, int nOffset, bool bHasTitle, const QRect& rpItem, QRect& rpCaption,
                              bool bIsPressed) const {
    QRect image = rpItem;
    // A 16 x 16 icon at offset 5 in an 80 x 24 item lies at (5, 4), and the caption then starts at
    // 21. Without a title the image is centred across the item and rpCaption is left alone.
    if (bHasTitle) {
        image.setLeft(image.left() + nOffset);
        rpCaption.setLeft(rpCaption.left() + nOffset + size.width());
    } else {
        image.setLeft(image.left() + (rpItem.width() - size.width()) / 2);
    }
    image.setTop(image.top() + (rpItem.height() - size.height()) / 2);
    image.setSize(size);
    if (bIsPressed) image.translate(m_ptPressedOffset);
    return image;
}

void CSkinButton::DrawTheIcon(QPainter& dc, bool bHasTitle, const QRect& rpItem, QRect& rpCaption, bool bIsPressed,
                              bool) {
    // Disabled or not, the icon keeps its colours: the caption says the button is off.
    const QRect place = PlaceImage({m_cxIcon, m_cyIcon}, m_nIconOffset, bHasTitle, rpItem, rpCaption, bIsPressed);
    dc.drawImage(place, m_hIcon->forRatio(dc.device()->devicePixelRatioF()));
}

void CSkinButton::DrawTheBitmap(QPainter& dc, bool bHasTitle, const QRect& rpItem, QRect& rpCaption, bool bIsPressed,
                                bool) {
    const QRect place = PlaceImage({m_cxBitmap, m_cyBitmap}, m_nBitmapOffset, bHasTitle, rpItem, rpCaption, bIsPressed);
    dc.drawImage(place, m_hMask.forRatio(dc.device()->devicePixelRatioF()));
}

void CSkinButton::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double click is another click.
    mousePressEvent(e);
}

void CSkinButton::changeEvent(QEvent* e) {
    QPushButton::changeEvent(e);
    if (e->type() == QEvent::PaletteChange) {
        // A palette change overwrites both colours, so values a caller has put into these members
        // last only until then.
        m_crBackground = theGlobal.m_crBackground;
        m_crText = rgbOf(palette().color(QPalette::ButtonText));
        update();
    }
}

} // namespace gpsu
