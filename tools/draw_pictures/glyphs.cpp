/*
 * Draws the pictures as vector shapes with QPainter and writes the application icon as SVG text.
 * Shapes are laid out in a 100 by 100 square, which DesignSpace maps onto the caller's box until
 * it goes out of scope. Parts that need a gap are painted into a Layer, cut there, and composited
 * onto the target when the Layer is destroyed, so block scopes decide the painting order.
 * updateShape supplies the geometry for both drawUpdateGlyph and appIconSvg, and drawAppIcon sets
 * the glyph on a rounded square.
 */
#include "glyphs.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QStringList>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "palette.h"

namespace gpsu::pictures {

DesignSpace::DesignSpace(QPainter& painter, const QRectF& box) : painter_(painter) {
    // Paired with the restore() in the destructor. Spaces can nest: the transform builds on the
    // one in force, so a box inside another space is given in that space's units.
    painter_.save();
    painter_.translate(box.topLeft());
    painter_.scale(box.width() / 100.0, box.height() / 100.0);
}

DesignSpace::~DesignSpace() { painter_.restore(); }

Layer::Layer(QPainter& target)
    : target_(target),
      image_(target.device()->width(), target.device()->height(), QImage::Format_ARGB32_Premultiplied) {
    // A new QImage has undefined contents, so it must be cleared before anything is painted.
    image_.fill(Qt::transparent);
    painter_.begin(&image_);
    painter_.setRenderHints(target.renderHints());
    // With the target's transform and an image of the device's size, shapes land on the same
    // pixels as if painted directly.
    painter_.setTransform(target.transform());
    painter_.setPen(Qt::NoPen);
}

Layer::~Layer() {
    // The painter must let go of the image before the image is drawn.
    painter_.end();
    target_.save();
    // The layer already holds device pixels; with the transform left on, it would be applied a
    // second time.
    target_.resetTransform();
    target_.drawImage(0, 0, image_);
    target_.restore();
}

void Layer::cutAround(const QPainterPath& shape, qreal gap) {
    QPainterPathStroker stroker;
    // A stroke is centred on the outline, so half its width lies outside: a gap of 6 needs a
    // stroke of 12. The fill below clears the inside of the shape.
    stroker.setWidth(2 * gap);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    painter_.save();
    // DestinationOut removes what is there according to the source's alpha; black serves only as
    // an opaque colour.
    painter_.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter_.fillPath(shape, Qt::black);
    painter_.fillPath(stroker.createStroke(shape), Qt::black);
    painter_.restore();
}

void Layer::fade(const QRectF& area, const QBrush& alpha) {
    painter_.save();
    // DestinationIn multiplies what is there by the brush's alpha, and the brush's colour does not
    // count: an alpha of one half leaves the area half as opaque.
    painter_.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter_.fillRect(area, alpha);
    painter_.restore();
}

QPainterPath pinPath(QPointF head, qreal r, QPointF tip, bool withHole) {
    // The two sides are the tangents from the tip to the head's circle; the pin is drawn
    // upright, so only the vertical distance matters.
    const qreal d = tip.y() - head.y();
    // The angle at the head's centre between straight down and the tangent point. The tip must lie
    // more than r below the centre, or there is no tangent. For r = 21 and d = 48 it is about 64
    // degrees, which puts the right tangent point about 18.9 right of and 9.2 below the centre.
    const qreal alpha = std::acos(r / d);
    const qreal alphaDeg = alpha * 180.0 / std::numbers::pi;
    const QPointF right(head.x() + r * std::sin(alpha), head.y() + r * std::cos(alpha));
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(right);
    // Qt counts angles counter-clockwise from three o'clock, so the right tangent point is at
    // alpha - 90. With alpha at 64 degrees the arc starts at -26 and sweeps 232 over the top to
    // the left tangent point; closing the path then draws the left side down to the tip.
    path.arcTo(QRectF(head.x() - r, head.y() - r, 2 * r, 2 * r), alphaDeg - 90, 360 - 2 * alphaDeg);
    path.closeSubpath();
    if (withHole) {
        path.addEllipse(head, r * 0.42, r * 0.42); // odd-even fill: a hole
    }
    return path;
}

namespace {

struct RoundedBox {
    QRectF rect;
    qreal radius;
};

// The update glyph's parts in the design square. The painted icons and the SVG icon are
// both made from these, so they cannot drift apart.
struct UpdateShape {
    QPolygonF arrow;
    qreal gap;                     // cleared around the arrow
    std::vector<RoundedBox> body;  // main colour; bars through the body make the pins
    std::vector<RoundedBox> inner; // light colour: the die
};

constexpr qreal kArrowRounding = 3; // a stroke in the fill colour rounds the arrow's corners

UpdateShape updateShape(Detail detail) {
    // The arrow's tip is at y = 52 and its gap of 6 clears down to 58, which leaves the die's top
    // at 61 whole. The bars run from x = 6 to 94 behind a body from 18 to 82, so 12 units stick
    // out on each side as pins.
    if (detail == Detail::Full) {
        // The tip just enters the chip's top, clear of the die, so the chip stays a chip.
        return {{{41, 2}, {59, 2}, {59, 26}, {76, 26}, {50, 52}, {24, 26}, {41, 26}},
                6,
                {{{6, 54.5, 88, 7}, 3}, {{6, 66.5, 88, 7}, 3}, {{6, 78.5, 88, 7}, 3}, {{18, 44, 64, 50}, 9}},
                {{{33, 61, 34, 21}, 4}}};
    }
    // At icon sizes: a broader arrow, two thick pins a side and no die. The parts are laid
    // on whole pixels of the 24 x 24 pixels the glyph covers in the 32 pixel icon.
    constexpr qreal px = 100.0 / 24;
    return {{{9 * px, 0},
             {15 * px, 0},
             {15 * px, 6 * px},
             {20 * px, 6 * px},
             {12 * px, 12 * px},
             {4 * px, 6 * px},
             {9 * px, 6 * px}},
            1.5 * px,
            {{{1 * px, 15 * px, 22 * px, 2 * px}, 0.5 * px},
             {{1 * px, 19 * px, 22 * px, 2 * px}, 0.5 * px},
             {{4 * px, 11 * px, 16 * px, 12 * px}, 2.5 * px}},
            {}};
}

QPainterPath closedPath(const QPolygonF& polygon) {
    QPainterPath path;
    path.addPolygon(polygon);
    // addPolygon leaves the outline open when the last point differs from the first. Closing it
    // gives the stroke the last edge and a proper join at the starting corner.
    path.closeSubpath();
    return path;
}

// The icon's rounded square, its colours, and where the glyph sits on it.
const RoundedBox kIconSquare{{3, 3, 94, 94}, 21};
const QColor kIconTop(0x45, 0x8C, 0xD4);
const QColor kIconBottom(0x22, 0x57, 0x97);
const GlyphColours kIconColours{colour::paper, colour::blueLight, colour::orange, colour::paper};

QRectF iconGlyphBox(Detail detail) {
    // The small box falls on whole pixels of a 32 pixel icon: 12.5 of 100 is 4 pixels and 75 of
    // 100 is 24.
    return detail == Detail::Full ? QRectF(18, 17, 64, 64) : QRectF(12.5, 12.5, 75, 75);
}

} // namespace

void drawUpdateGlyph(QPainter& p, const QRectF& box, const GlyphColours& c, Detail detail) {
    DesignSpace space(p, box);
    const UpdateShape shape = updateShape(detail);
    const QPainterPath arrow = closedPath(shape.arrow);
    {
        // The cut needs a layer of its own: made directly on p, it would also erase what lies
        // behind the glyph, such as the icon's blue square. The layer is composited at the closing
        // brace, before the arrow is drawn.
        Layer chip(p);
        QPainter& q = chip.painter();
        q.setBrush(c.main);
        for (const RoundedBox& b : shape.body) {
            q.drawRoundedRect(b.rect, b.radius, b.radius);
        }
        q.setBrush(c.light);
        for (const RoundedBox& b : shape.inner) {
            q.drawRoundedRect(b.rect, b.radius, b.radius);
        }
        // Comes after all the chip's parts, since it clears only what has already been painted.
        chip.cutAround(arrow, shape.gap);
    }
    p.save();
    // The stroke reaches 1.5 beyond the outline, so of the full glyph's gap of 6 about 4.5 stays
    // visible.
    p.setPen(QPen(c.accent, kArrowRounding, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c.accent);
    p.drawPath(arrow);
    p.restore();
}

void drawDatabaseGlyph(QPainter& p, const QRectF& box, const GlyphColours& c) {
    DesignSpace space(p, box);
    const QPointF head(72, 30);
    const QPointF tip(72, 78);
    const qreal r = 21;
    {
        Layer sheet(p);
        QPainter& q = sheet.painter();
        const QRectF outer(4, 24, 72, 70);
        q.setBrush(c.main);
        q.drawRoundedRect(outer, 9, 9);
        q.setBrush(c.paper); // a thick top border is the table's header
        // Leaves the main colour showing 20 units deep at the top and 6 wide on the other sides:
        // the paper spans x = 10 to 70 and y = 44 to 88.
        q.drawRoundedRect(outer.adjusted(6, 20, -6, -6), 4, 4);
        q.setBrush(c.light);
        for (const qreal y : {53.0, 66.0, 79.0}) {
            q.drawRoundedRect(QRectF(15, y - 3.5, 12, 7), 3, 3);
            q.drawRoundedRect(QRectF(32, y - 3.5, 34, 7), 3, 3);
        }
        // Cut with the solid pin, so the sheet is gone under the head as well and the hole of the
        // pin drawn below shows the background, not table rows.
        sheet.cutAround(pinPath(head, r, tip, false), 6);
    }
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent);
    p.drawPath(pinPath(head, r, tip, true));
    p.restore();
}

void drawSettingsGlyph(QPainter& p, const QRectF& box, const GlyphColours& c) {
    DesignSpace space(p, box);
    struct Slider {
        qreal y;
        qreal knob;
        bool accent;
    };
    const Slider sliders[] = {{20, 64, false}, {50, 32, true}, {80, 74, false}};
    p.save();
    for (const Slider& s : sliders) {
        // Needed on every pass, because the previous slider left the pen of its knob set.
        p.setPen(Qt::NoPen);
        p.setBrush(c.light);
        p.drawRoundedRect(QRectF(6, s.y - 5, 88, 10), 5, 5);
        p.setBrush(s.accent ? c.accent : c.main);
        // The track starts at x = 6, so a width of knob - 6 ends the filled part at the knob's
        // centre: a knob at 64 gives a width of 58. The knob is drawn afterwards and covers that
        // rounded end.
        p.drawRoundedRect(QRectF(6, s.y - 5, s.knob - 6, 10), 5, 5);
        p.setPen(QPen(s.accent ? c.accent : c.main, 6));
        p.setBrush(c.paper);
        p.drawEllipse(QPointF(s.knob, s.y), 11, 11);
    }
    p.restore();
}

void drawAppIcon(QPainter& p, const QRectF& box, Detail detail) {
    DesignSpace space(p, box);
    p.save();
    QLinearGradient fill(0, kIconSquare.rect.top(), 0, kIconSquare.rect.bottom());
    fill.setColorAt(0, kIconTop);
    fill.setColorAt(1, kIconBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(kIconSquare.rect, kIconSquare.radius, kIconSquare.radius);
    p.restore();
    // The glyph box is in icon units because this function's DesignSpace is still in force;
    // drawUpdateGlyph opens a second one inside it.
    drawUpdateGlyph(p, iconGlyphBox(detail), kIconColours, detail);
}

namespace {

QString svgNumber(qreal value) { return QString::number(value, 'g', 6); }

QString svgBox(const RoundedBox& b, const QColor& fill) {
    // Passing the strings to one arg() call fills the markers together, so inserted text is not
    // searched for markers again.
    return QStringLiteral("      <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\"/>\n")
        .arg(svgNumber(b.rect.x()), svgNumber(b.rect.y()), svgNumber(b.rect.width()), svgNumber(b.rect.height()),
             svgNumber(b.radius), fill.name());
}

QString svgPoints(const QPolygonF& polygon) {
    QStringList points;
    for (const QPointF& pt : polygon) {
        points << svgNumber(pt.x()) + QLatin1Char(',') + svgNumber(pt.y());
    }
    return points.join(QLatin1Char(' '));
}

} // namespace

QByteArray appIconSvg() {
    const UpdateShape shape = updateShape(Detail::Full);
    const QRectF glyph = iconGlyphBox(Detail::Full);
    const QString arrow = svgPoints(shape.arrow);
    QString chip;
    // Later SVG elements cover earlier ones, so the body comes before the inner parts, in the same
    // order as drawUpdateGlyph paints them.
    for (const RoundedBox& b : shape.body) {
        chip += svgBox(b, kIconColours.main);
    }
    for (const RoundedBox& b : shape.inner) {
        chip += svgBox(b, kIconColours.light);
    }
    // The mask clears the gap around the arrow, as Layer::cutAround does for the PNGs.
    QString svg = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 100 100\">\n"
        "  <!-- GPS Update. Written by gps-update-draw-pictures: the same shapes as app_icon_*.png. -->\n"
        "  <defs>\n"
        "    <linearGradient id=\"back\" x1=\"0\" y1=\"@TOP@\" x2=\"0\" y2=\"@BOTTOM@\" "
        "gradientUnits=\"userSpaceOnUse\">\n"
        "      <stop offset=\"0\" stop-color=\"@TOPCOLOUR@\"/>\n"
        "      <stop offset=\"1\" stop-color=\"@BOTTOMCOLOUR@\"/>\n"
        "    </linearGradient>\n"
        "    <mask id=\"gap\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"100\" height=\"100\">\n"
        "      <rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"#ffffff\"/>\n"
        "      <polygon points=\"@ARROW@\" fill=\"#000000\" stroke=\"#000000\" stroke-width=\"@GAP@\" "
        "stroke-linejoin=\"round\"/>\n"
        "    </mask>\n"
        "  </defs>\n"
        "  <rect x=\"@SX@\" y=\"@SY@\" width=\"@SW@\" height=\"@SH@\" rx=\"@SR@\" fill=\"url(#back)\"/>\n"
        "  <g transform=\"translate(@GX@ @GY@) scale(@GS@)\">\n"
        "    <g mask=\"url(#gap)\">\n"
        "@CHIP@"
        "    </g>\n"
        "    <polygon points=\"@ARROW@\" fill=\"@ACCENT@\" stroke=\"@ACCENT@\" stroke-width=\"@ROUNDING@\" "
        "stroke-linejoin=\"round\"/>\n"
        "  </g>\n"
        "</svg>\n");
    // The mask's stroke is twice the gap, 12 for a gap of 6, for the same reason as in cutAround.
    // One scale serves both directions, 0.64 for a box 64 wide, so the glyph box must be square.
    const QRectF& square = kIconSquare.rect;
    const std::pair<const char*, QString> values[] = {
        {"@TOP@", svgNumber(square.top())},
        {"@BOTTOM@", svgNumber(square.bottom())},
        {"@TOPCOLOUR@", kIconTop.name()},
        {"@BOTTOMCOLOUR@", kIconBottom.name()},
        {"@ARROW@", arrow},
        {"@GAP@", svgNumber(2 * shape.gap)},
        {"@SX@", svgNumber(square.x())},
        {"@SY@", svgNumber(square.y())},
        {"@SW@", svgNumber(square.width())},
        {"@SH@", svgNumber(square.height())},
        {"@SR@", svgNumber(kIconSquare.radius)},
        {"@GX@", svgNumber(glyph.x())},
        {"@GY@", svgNumber(glyph.y())},
        {"@GS@", svgNumber(glyph.width() / 100)},
        {"@CHIP@", chip},
        {"@ACCENT@", kIconColours.accent.name()},
        {"@ROUNDING@", svgNumber(kArrowRounding)},
    };
    // replace() changes each occurrence, which @ARROW@ needs because both the mask and the visible
    // arrow use it. The closing @ keeps @TOP@ from matching inside @TOPCOLOUR@, and no value
    // contains an @, so the order of the table does not matter.
    for (const auto& [key, value] : values) {
        svg.replace(QLatin1String(key), value);
    }
    return svg.toUtf8();
}

} // namespace gpsu::pictures
