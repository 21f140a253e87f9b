#include "app/bitmap_button.h"

#include <QPainter>

#include "ui/focus_frame.h"

namespace gpsu::app {

QPixmap windowPicture(const QString& name) {
    QPixmap sharp(":/" + name + "@2x.png");
    if (!sharp.isNull()) {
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

void CBitmapButton::paintEvent(QPaintEvent*) {
    const QPixmap* picture = &normal_;
    if (!isEnabled() && !disabled_.isNull()) picture = &disabled_;
    else if (isDown() && !selected_.isNull()) picture = &selected_;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!picture->isNull()) painter.drawPixmap(rect(), *picture);
    if (hasFocus()) ui::drawFocusFrame(painter, rect());
}

} // namespace gpsu::app
