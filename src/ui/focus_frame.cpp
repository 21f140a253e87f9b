#include "ui/focus_frame.h"
#include "ui/window_colours.h"

#include <QPen>

namespace gpsu::ui {

void drawFocusFrame(QPainter& painter, const QRect& rect) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A blue that stands out on the skin's light plates and on the pictures alike.
    QPen pen(toQColor(colours::FOCUS_FRAME), 2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    painter.restore();
}

} // namespace gpsu::ui
