/*
 * Draws a button from pictures scaled to its rectangle, choosing one by state at each paint. For
 * another language, PaintCaption() covers the caption drawn in the picture with a gradient sampled
 * from that picture and writes the new text over it. LoadBitmaps() and SetCaption() just store
 * their values and ask for a repaint, so they may be called in either order.
 */
#include "app/bitmap_button.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "ui/focus_frame.h"

namespace gpsu::app {

QPixmap windowPicture(const QString& name) {
    QPixmap sharp(":/" + name + "@2x.png");
    if (!sharp.isNull()) {
        // With a ratio of 2, a picture of 64 pixels counts as 32 units, so sizes and caption bands
        // are the same for both kinds of picture.
        sharp.setDevicePixelRatio(2.0);
        return sharp;
    }
    return QPixmap(":/" + name + ".png");
}

CBitmapButton::CBitmapButton(QWidget* parent) : QAbstractButton(parent) { setFocusPolicy(Qt::NoFocus); }

void CBitmapButton::LoadBitmaps(const QPixmap& normal, const QPixmap& selected, const QPixmap& disabled) {
    normal_ = normal;
    selected_ = selected;
    disabled_ = disabled;
    update();
}

QSize CBitmapButton::sizeHint() const {
    return normal_.isNull() ? QSize(32, 32) : normal_.deviceIndependentSize().toSize();
}

void CBitmapButton::SetCaption(const QString& text, const QRectF& band, const QColor& ink) {
    caption_ = text;
    band_ = band;
    ink_ = ink;
    update();
}

void CBitmapButton::PaintCaption(QPainter& painter, const QPixmap& picture) {
    const QSizeF size = picture.deviceIndependentSize();
    // The band is in picture units and is scaled with the button: for a picture 100 wide on a
    // button 150 wide, sx is 1.5 and a band starting at 10 is painted from 15.
    const qreal sx = width() / size.width(), sy = height() / size.height();
    const QRectF area(band_.x() * sx, band_.y() * sy, band_.width() * sx, band_.height() * sy);
    // The English caption covered with the tile's own face, taken from the picture at the
    // band's edge, top and bottom (the face is a gradient).
    const QImage image = picture.toImage();
    const qreal ratio = picture.devicePixelRatio();
    // QImage counts real pixels, so the band's units are multiplied by the ratio. The column is
    // one unit inside the band's left edge.
    const int x = int((band_.left() + 1) * ratio);
    QLinearGradient face(0, area.top(), 0, area.bottom());
    face.setColorAt(0, image.pixelColor(x, int(band_.top() * ratio)));
    // The band's bottom edge lies just past its last row, hence the row above it.
    face.setColorAt(1, image.pixelColor(x, int(band_.bottom() * ratio) - 1));
    painter.fillRect(area, face);
    // The pictures' caption size, smaller for a text that would not fit.
    QFont font = this->font();
    font.setBold(true);
    // 13 pixels at the picture's own height, 26 at twice that. The size then shrinks by one at a
    // time until the text fits the band, but not below 7.
    int pixels = std::max(7, int(13 * sy));
    font.setPixelSize(pixels);
    while (pixels > 7 && QFontMetricsF(font).horizontalAdvance(caption_) > area.width()) font.setPixelSize(--pixels);
    painter.setFont(font);
    painter.setPen(isEnabled() ? ink_ : palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

void CBitmapButton::paintEvent(QPaintEvent*) {
    const QPixmap* picture = &normal_;
    // The disabled state is tested before the pressed one. A state whose picture is null falls
    // through to the normal picture.
    if (!isEnabled() && !disabled_.isNull()) picture = &disabled_;
    else if (isDown() && !selected_.isNull()) picture = &selected_;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!picture->isNull()) {
        painter.drawPixmap(rect(), *picture);
        // PaintCaption() divides by the picture's size and samples its pixels, so it needs a
        // picture that is not null.
        if (!caption_.isEmpty()) PaintCaption(painter, *picture);
    }
    if (hasFocus()) ui::drawFocusFrame(painter, rect());
}

} // namespace gpsu::app
