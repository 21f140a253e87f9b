/*
 * Draws the caption icon and the button pictograms into transparent square images. A pictogram is
 * laid out in a 16 by 16 point square and the painter is scaled to the wanted pixel size, while
 * the caption icon is drawn by shared code straight into the pixel rectangle. The inactive caption
 * icon is the same picture, greyed after painting. Pen and brush stay set on the painter between
 * steps, so the order of the calls inside a drawing matters.
 */
#include "icons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "glyphs.h"
#include "palette.h"
#include "skin_look.h"

namespace gpsu::skin_art {

namespace {

using pictures::colour::blue;
using pictures::colour::blueDark;
using pictures::colour::blueLight;
using pictures::colour::orange;

QPen roundPen(const QColor& c, qreal width) {
    QPen pen(c, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The circle spans 1.2 to 14.8, and half the rim's width brings it to 0.8 and 15.2, still inside
// the 16-point square. The gradient runs over nearly the same height.
void disc(QPainter& p, const QColor& top, const QColor& bottom, const QColor& rim) {
    QLinearGradient fill(0, 1, 0, 15);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(rim, 0.8));
    p.setBrush(fill);
    p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
}

void drawOk(QPainter& p) {
    disc(p, QColor(0x4C, 0xC2, 0x7D), QColor(0x23, 0x8E, 0x4E), QColor(0x1D, 0x78, 0x42));
    p.setPen(roundPen(Qt::white, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(4.7, 8.3), QPointF(7.0, 10.6), QPointF(11.3, 5.9)}));
}

void drawClose(QPainter& p) {
    disc(p, QColor(0xEE, 0x72, 0x6B), QColor(0xC8, 0x3E, 0x37), QColor(0xA9, 0x33, 0x2D));
    p.setPen(roundPen(Qt::white, 1.7));
    p.drawLine(QPointF(5.6, 5.6), QPointF(10.4, 10.4));
    p.drawLine(QPointF(5.6, 10.4), QPointF(10.4, 5.6));
}

// Three sliders, as on the settings page's tile.
void drawSetting(QPainter& p) {
    const qreal rows[3] = {3.5, 8, 12.5};
    const qreal knobs[3] = {10.5, 5.5, 9};
    for (int i = 0; i < 3; ++i) {
        p.setPen(roundPen(blueDark, 1.5));
        p.drawLine(QPointF(2, rows[i]), QPointF(14, rows[i]));
    }
    // Each knob goes on after its line, so that its fill hides the line running behind it.
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(blueDark, 1.1));
        p.setBrush(i == 1 ? orange : QColor(Qt::white));
        p.drawEllipse(QPointF(knobs[i], rows[i]), 2.2, 2.2);
    }
}

void drawOpen(QPainter& p) {
    const QColor rim(0xB8, 0x6E, 0x12);
    QPainterPath back;
    back.moveTo(1.5, 3);
    back.lineTo(6, 3);
    back.lineTo(7.3, 4.6);
    back.lineTo(13.5, 4.6);
    back.lineTo(13.5, 13.5);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    p.setPen(QPen(rim, 0.9));
    p.setBrush(QColor(0xE8, 0x98, 0x2C));
    p.drawPath(back);
    // The front shares the back's two bottom corners, but its top edge is shifted right, which
    // makes it lean open. It is painted second to cover the back's lower part, and keeps the rim
    // pen set above.
    QPainterPath front;
    front.moveTo(3.6, 7.2);
    front.lineTo(15.3, 7.2);
    front.lineTo(13.5, 13.5);
    front.lineTo(1.5, 13.5);
    front.closeSubpath();
    QLinearGradient fill(0, 7, 0, 14);
    fill.setColorAt(0, QColor(0xFF, 0xD0, 0x6E));
    fill.setColorAt(1, QColor(0xF5, 0xAE, 0x3C));
    p.setBrush(fill);
    p.drawPath(front);
}

void drawSave(QPainter& p) {
    QPainterPath body;
    body.moveTo(2, 2);
    body.lineTo(12, 2);
    body.lineTo(14, 4);
    body.lineTo(14, 14);
    body.lineTo(2, 14);
    body.closeSubpath();
    p.setPen(QPen(blueDark, 0.9));
    p.setBrush(blue);
    p.drawPath(body);
    // Without a pen the filled parts keep their exact size; an outline would widen them by half
    // its width.
    p.setPen(Qt::NoPen);
    p.setBrush(blueLight);
    p.drawRect(QRectF(4.5, 2.4, 6.5, 4));
    p.setBrush(blueDark);
    p.drawRect(QRectF(8.6, 3.1, 1.5, 2.6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(4, 8.3, 8, 5.2), 0.8, 0.8);
    p.setPen(QPen(blueLight, 0.8));
    p.drawLine(QPointF(5.3, 10.2), QPointF(10.7, 10.2));
    p.drawLine(QPointF(5.3, 11.9), QPointF(10.7, 11.9));
}

// The shaft stops 1.5 points short of the tip, so its round cap stays behind the point. Pointing
// right, it runs from 2.2 to 12.3, with the head from 9.8 to 13.8; dir mirrors this for the other
// way.
void arrow(QPainter& p, qreal y, bool right, const QColor& c) {
    const qreal from = right ? 2.2 : 13.8, to = right ? 13.8 : 2.2, dir = right ? 1 : -1;
    p.setPen(roundPen(c, 1.7));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(from, y), QPointF(to - dir * 1.5, y));
    // A thin round pen in the fill's colour softens the head's corners.
    p.setPen(roundPen(c, 0.8));
    p.setBrush(c);
    p.drawPolygon(QPolygonF({QPointF(to, y), QPointF(to - dir * 4, y - 3), QPointF(to - dir * 4, y + 3)}));
}

void drawConvert(QPainter& p) {
    arrow(p, 5, true, blue);
    arrow(p, 11.2, false, orange);
}

// A page of rows with a green plus: rows added to those already in the list.
void drawImport(QPainter& p) {
    QPainterPath page;
    page.moveTo(2, 1.5);
    page.lineTo(9.5, 1.5);
    page.lineTo(12.5, 4.5);
    page.lineTo(12.5, 14.5);
    page.lineTo(2, 14.5);
    page.closeSubpath();
    p.setPen(QPen(blueDark, 0.9));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setPen(roundPen(blueLight, 1.1));
    for (const qreal y : {5.0, 7.5, 10.0}) p.drawLine(QPointF(4, y), QPointF(y < 6 ? 8.5 : 10.5, y));
    p.setPen(QPen(QColor(0x1D, 0x78, 0x42), 0.8));
    QLinearGradient fill(0, 8, 0, 16);
    fill.setColorAt(0, QColor(0x4C, 0xC2, 0x7D));
    fill.setColorAt(1, QColor(0x23, 0x8E, 0x4E));
    p.setBrush(fill);
    // Painted after the rows, the disc covers the page's lower right corner and the end of the
    // last row. With its rim it reaches 15.9, just inside the square.
    p.drawEllipse(QPointF(11.6, 11.6), 3.9, 3.9);
    p.setPen(roundPen(Qt::white, 1.5));
    p.drawLine(QPointF(11.6, 9.5), QPointF(11.6, 13.7));
    p.drawLine(QPointF(9.5, 11.6), QPointF(13.7, 11.6));
}

// The inactive window's icon: no colour and less contrast, like the disabled page tiles.
QImage greyed(const QImage& source) {
    // Grey is worked out on straight colours; in premultiplied ones, lightening could lift a
    // channel above its alpha.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            // Moves each grey 45 percent of the way to 242: black becomes 108, 242 stays, and
            // white drops to 250.
            const int light = grey + (242 - grey) * 45 / 100;
            line[x] = qRgba(light, light, light, qAlpha(line[x]));
        }
    }
    return image;
}

} // namespace

QImage icon(Icon which, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before painting.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is read for greying or returned.
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        if (which == Icon::Skin || which == Icon::SkinInactive) {
            pictures::drawAppIcon(p, QRectF(0, 0, size, size),
                                  size <= 32 ? pictures::Detail::Simple : pictures::Detail::Full);
        } else {
            // At 24 pixels one point becomes 1.5 pixels, and pen widths grow along with the
            // shapes.
            p.scale(size / 16.0, size / 16.0);
            switch (which) {
            case Icon::Ok: drawOk(p); break;
            case Icon::Close: drawClose(p); break;
            case Icon::Setting: drawSetting(p); break;
            case Icon::Open: drawOpen(p); break;
            case Icon::Save: drawSave(p); break;
            case Icon::Convert: drawConvert(p); break;
            case Icon::Import: drawImport(p); break;
            // Both caption icons were handled in the branch above and do not get here.
            default: break;
            }
        }
    }
    return which == Icon::SkinInactive ? greyed(image) : image;
}

} // namespace gpsu::skin_art
