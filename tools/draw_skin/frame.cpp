#include "frame.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <functional>

#include "skin/notch.h"
#include "skin_look.h"

namespace gpsu::skin_art {

namespace {

void prepare(QPainter& p, qreal scale) {
    p.setRenderHints(QPainter::Antialiasing);
    p.scale(scale, scale);
}

void dot(QPainter& p, int x, int y, const QColor& c) { p.fillRect(QRectF(x, y, 1, 1), c); }

// The caption's ground across `width` points: the outer edge on top, a light gradient, and
// on the last line the hairline that runs round the white inside of the window.
void paintCaptionBand(QPainter& p, int width) {
    QLinearGradient fill(0, 1, 0, kCaptionHeight - 1);
    fill.setColorAt(0, colour::captionTop);
    fill.setColorAt(1, colour::band);
    p.fillRect(QRectF(0, 0, width, kCaptionHeight), fill);
    p.fillRect(QRectF(0, 0, width, 1), colour::outline);
    p.fillRect(QRectF(0, kCaptionHeight - 1, width, 1), colour::hairline);
}

// The window cuts its top corners off (skin/notch.h); the edge is drawn on the last
// points inside the cut, so it follows the cut exactly at any scale.
void paintRoundedEdge(QPainter& p, int width, bool leftEnd) {
    const QRegion cut = leftEnd ? TopLeftNotch() : TopRightNotch(width);
    const auto cutAway = [&](int x, int y) { return cut.contains(QPoint(x, y)); };
    const int edgeX = leftEnd ? 0 : width - 1;
    for (int y = 0; y < kCaptionHeight; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool edge =
                cutAway(x, y) || x == edgeX || y == 0 || cutAway(x - 1, y) || cutAway(x + 1, y) || cutAway(x, y - 1);
            if (edge) dot(p, x, y, colour::outline);
        }
    }
    // Between the edge and the hairline the border's band shows, as down the sides.
    for (int i = 1; i < kBorder - 1; ++i) dot(p, leftEnd ? i : width - 1 - i, kCaptionHeight - 1, colour::band);
    dot(p, edgeX, kCaptionHeight - 1, colour::outline);
}

void paintBorderAcross(QPainter& p, int length, bool vertical, bool outlineFirst) {
    // From the outside in: edge, two lines of band, hairline.
    const QColor lines[kBorder] = {colour::outline, colour::band, colour::band, colour::hairline};
    for (int i = 0; i < kBorder; ++i) {
        const QColor& c = lines[outlineFirst ? i : kBorder - 1 - i];
        p.fillRect(vertical ? QRectF(i, 0, 1, length) : QRectF(0, i, length, 1), c);
    }
}

// A bottom corner: band, the edge along the outer sides, the hairline's corner point.
void paintBottomCorner(QPainter& p, bool left) {
    p.fillRect(QRectF(0, 0, kBorder, kBorder), colour::band);
    const int inner = left ? kBorder - 1 : 0;
    const int outer = left ? 0 : kBorder - 1;
    dot(p, inner, 0, colour::hairline);
    p.fillRect(QRectF(outer, 0, 1, kBorder), colour::outline);
    p.fillRect(QRectF(0, kBorder - 1, kBorder, 1), colour::outline);
}

void strokeGlyph(QPainter& p, const QColor& c, const std::function<void(QPainter&)>& draw) {
    QPen pen(c, 1.0);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    draw(p);
}

} // namespace

QImage canvas(QSize size, qreal scale, const QColor& fill) {
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

QImage captionPart(CaptionPart part, qreal scale) {
    const int width = part == CaptionPart::Center ? 1 : kCaptionEndWidth;
    QImage image = canvas({width, kCaptionHeight}, scale);
    QPainter p(&image);
    prepare(p, scale);
    paintCaptionBand(p, width);
    if (part != CaptionPart::Center) paintRoundedEdge(p, width, part == CaptionPart::Left);
    return image;
}

QImage framePart(FramePart part, qreal scale) {
    switch (part) {
    case FramePart::Left:
    case FramePart::Right: {
        QImage image = canvas({kBorder, 1}, scale);
        QPainter p(&image);
        prepare(p, scale);
        paintBorderAcross(p, 1, true, part == FramePart::Left);
        return image;
    }
    case FramePart::Bottom: {
        QImage image = canvas({1, kBorder}, scale);
        QPainter p(&image);
        prepare(p, scale);
        paintBorderAcross(p, 1, false, false);
        return image;
    }
    case FramePart::LeftBottom:
    case FramePart::RightBottom: {
        QImage image = canvas({kBorder, kBorder}, scale);
        QPainter p(&image);
        prepare(p, scale);
        paintBottomCorner(p, part == FramePart::LeftBottom);
        return image;
    }
    }
    return {};
}

QImage captionBox(BoxKind kind, BoxState state, qreal scale) {
    QImage image = canvas({kBox, kBox}, scale);
    QPainter p(&image);
    prepare(p, scale);
    paintCaptionBand(p, kBox);

    const bool exit = kind == BoxKind::Exit;
    QColor glyph = colour::glyph;
    if (state != BoxState::Normal) {
        const QColor fill = exit ? (state == BoxState::Over ? colour::closeHover : colour::closePressed)
                                 : (state == BoxState::Over ? colour::hover : colour::pressed);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(4, 5, kBox - 8, kBox - 10), 4, 4);
        if (exit) glyph = colour::paper;
    }
    // Ten points across, centred on the caption's middle, on whole pixels so the lines
    // stay sharp at 1x and 2x.
    const qreal c = kBox / 2.0;
    const qreal lo = c - 5 + 0.5, hi = c + 5 - 0.5;
    switch (kind) {
    case BoxKind::Minimize:
        strokeGlyph(p, glyph, [&](QPainter& q) { q.drawLine(QPointF(lo - 0.5, c + 0.5), QPointF(hi + 0.5, c + 0.5)); });
        break;
    case BoxKind::Maximize:
        strokeGlyph(p, glyph, [&](QPainter& q) { q.drawRect(QRectF(lo, lo, hi - lo, hi - lo)); });
        break;
    case BoxKind::Restore:
        strokeGlyph(p, glyph, [&](QPainter& q) {
            q.drawRect(QRectF(lo, lo + 2, hi - lo - 2, hi - lo - 2));
            QPainterPath back;
            back.moveTo(lo + 2, lo + 2);
            back.lineTo(lo + 2, lo);
            back.lineTo(hi, lo);
            back.lineTo(hi, hi - 2);
            back.lineTo(hi - 2, hi - 2);
            q.drawPath(back);
        });
        break;
    case BoxKind::Exit: {
        QPen pen(glyph, 1.3);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        const qreal a = c - 4.5, b = c + 4.5;
        p.drawLine(QPointF(a, a), QPointF(b, b));
        p.drawLine(QPointF(a, b), QPointF(b, a));
        break;
    }
    }
    return image;
}

} // namespace gpsu::skin_art
