/*
 * Draws a credit as small dark text on a translucent white box, shortening it to fit the picture
 * and restoring the painter's state afterwards.
 */
#include "map/map_attribution.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QGuiApplication>

namespace gpsu::map {

namespace {

const QColor ATTRIBUTION_BOX(255, 255, 255, 200);
const QColor ATTRIBUTION_TEXT(0x33, 0x33, 0x33);
constexpr int ATTRIBUTION_PIXELS = 10;

} // namespace

void paintAttribution(QPainter& painter, QSize picture, const QString& text, QFont font) {
    // Fonts exist only with a QGuiApplication; asking for one without it aborts the program.
    if (text.isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    font.setPixelSize(ATTRIBUTION_PIXELS);
    const QFontMetricsF metrics(font);
    const double pad = 4;
    // Room is kept for the padding and a one-pixel frame on both sides: a picture 200 wide leaves
    // 190 for text, so the box is at most 198 and starts at 1.
    const QString shown = metrics.elidedText(text, Qt::ElideLeft, std::max(0.0, picture.width() - 2 * pad - 2));
    const QSizeF box(metrics.horizontalAdvance(shown) + 2 * pad, metrics.height() + 2);
    const QRectF area(QPointF(picture.width() - 1 - box.width(), picture.height() - 1 - box.height()), box);
    painter.save();
    painter.fillRect(area, ATTRIBUTION_BOX);
    painter.setFont(font);
    painter.setPen(ATTRIBUTION_TEXT);
    painter.drawText(area, Qt::AlignCenter, shown);
    painter.restore();
}

} // namespace gpsu::map
