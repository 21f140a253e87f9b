/*
 * Paints the banner, the page tiles, the decoration strip, the lamp and the window icon in code
 * and returns each as a QImage. The public functions share one path: canvas makes a transparent
 * image of the final pixel size, prepare scales a painter on it, and the drawing then uses 1x
 * coordinates from back to front. The scene helpers draw through the painter they are handed and
 * keep no state between calls. A painter's pen and brush do carry over from one step to the next,
 * so the order of the steps matters for outlines as well as for overlaps. The banner and the tiles
 * contain text, so a QGuiApplication must exist before they are drawn.
 */
#include "pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "glyphs.h"
#include "palette.h"

namespace gpsu::pictures {

namespace {

// Takes the 1x size and returns the scaled image, rounded to whole pixels: 705 x 104 at scale 2
// becomes 1410 x 208.
QImage canvas(QSize size, qreal scale) {
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is blended onto
    // it.
    image.fill(Qt::transparent);
    return image;
}

// Called once per painter, before any drawing. Scaling the painter rather than the coordinates
// lets the 1x and 2x pictures share every number below.
void prepare(QPainter& p, qreal scale) {
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
}

QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// The disabled look: no colour and less contrast, like the window's other disabled controls.
QImage greyed(const QImage& source) {
    // The canvas is premultiplied, which stores half-transparent colours darkened by their alpha.
    // Converting to plain ARGB32 gives the true colours to qGray and makes each scan line an array
    // of QRgb.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            // Moves the grey 45% of the way to 242, which lifts dark tones most: 0 becomes 108,
            // while 255 drops slightly to 250. Alpha is kept, so the tile's soft edges and shadow
            // keep their shape.
            const int light = grey + (242 - grey) * 45 / 100;
            line[x] = qRgba(light, light, light, qAlpha(line[x]));
        }
    }
    return image;
}

// ---- banner ----

// The banner's road as seen from the driver's seat: its width grows linearly with the distance below
// the horizon, as on flat ground, and its middle bends as it goes away.
struct Road {
    // The three numbers fix the whole perspective. Horizon and bottom must differ, since far and
    // halfWidth divide by their distance. Bottom lies 2 below the 104 high banner, so the near end
    // of the road runs off the picture.
    static constexpr qreal horizon = 56;
    static constexpr qreal bottom = 106;
    static constexpr qreal halfWidthAtBottom = 110;

    static qreal far(qreal y) { return (bottom - y) / (bottom - horizon); } // 0 near, 1 at the horizon
    // Runs from x 560 at the bottom to 604 at the horizon; at y 76, far is 0.6 and the middle is
    // about 577.5. A y below the bottom makes far negative, and std::pow then gives NaN for the
    // power 1.8, so callers must stay at or above Road::bottom.
    static qreal middle(qreal y) { return 560 + 44 * std::pow(far(y), 1.8); }
    // Falls from 110 at the bottom to 0 at the horizon, for example 44 at y 76. Above the horizon
    // it would turn negative and swap the road's edges.
    static qreal halfWidth(qreal y) { return halfWidthAtBottom * (y - horizon) / (bottom - horizon); }
    static QPointF at(qreal u, qreal y) { return {middle(y) + u * halfWidth(y), y}; } // u: -1 left edge, 1 right

    // The band between u0 and u1 across the road, from height yNear up to yFar.
    static QPolygonF band(qreal u0, qreal u1, qreal yNear, qreal yFar) {
        QPolygonF left;
        QPolygonF right;
        // Four samples per unit of height keep the bend smooth; the full road of 50 gets 200
        // steps. The minimum of two keeps a very short band a proper shape.
        const int steps = std::max(2, int((yNear - yFar) * 4));
        for (int i = 0; i <= steps; ++i) {
            const qreal y = yNear - (yNear - yFar) * i / steps;
            left << at(u0, y);
            // The left edge is collected from near to far and the right one from far to near, so
            // joining them gives a single outline that does not cross itself.
            right.prepend(at(u1, y));
        }
        return left + right;
    }
};

void drawRoad(QPainter& p) {
    QLinearGradient asphalt(0, Road::bottom, 0, Road::horizon);
    asphalt.setColorAt(0, QColor(0x55, 0x64, 0x76));
    asphalt.setColorAt(1, QColor(0xB4, 0xBE, 0xC9)); // haze towards the horizon
    p.setPen(Qt::NoPen);
    p.setBrush(asphalt);
    p.drawPolygon(Road::band(-1, 1, Road::bottom, Road::horizon));

    const QColor paint(255, 255, 255, 235);
    p.setBrush(paint);
    // The edge lines are given as shares of the half width, so they narrow with the road: 0.04 is
    // 4.4 wide at the bottom and almost nothing near the horizon.
    p.drawPolygon(Road::band(-0.93, -0.89, Road::bottom, Road::horizon + 1));
    p.drawPolygon(Road::band(0.89, 0.93, Road::bottom, Road::horizon + 1));
    // The middle dashes are equal on the ground, so their depth 1/(y - horizon) steps evenly.
    const qreal period = 0.021;
    // Dash k covers the depths from k to k + 0.5 periods, leaving an equal gap behind it. The
    // first runs from y 103.6 to 87.7, the second from 79.8 to 75.0.
    for (int k = 1;; ++k) {
        const qreal yNear = Road::horizon + 1 / (k * period);
        const qreal yFar = Road::horizon + 1 / (k * period + period * 0.5);
        // The dashes crowd together without end towards the horizon, so this is what stops the
        // loop. With this period it ends at k = 24, after 23 dashes.
        if (yFar - Road::horizon < 2) {
            break;
        }
        // The clamp keeps y within the range Road::middle can handle. It takes effect once the
        // period is below 0.02, when the first dash would start below the road's bottom.
        p.drawPolygon(Road::band(-0.035, 0.035, std::min(yNear, Road::bottom), yFar));
    }
}

// Draws a closed hill outline, sampled at every unit of x. The right end must be greater than the
// left, because t divides by their distance.
QPainterPath ridge(qreal left, qreal right, qreal base, qreal height, qreal waves, qreal phase) {
    QPainterPath path(QPointF(left, base));
    for (qreal x = left; x <= right; x += 1) {
        const qreal t = (x - left) / (right - left);
        // The two waves add at most 0.45 either way to 0.55, so h stays between 0.1 and 1: the
        // outline never dips below the base or rises above the height. The factor 2.3 keeps the
        // small wave out of step with the large one, so the hills look uneven.
        const qreal h = 0.55 + 0.3 * std::sin(2 * std::numbers::pi * waves * t + phase) +
                        0.15 * std::sin(2 * std::numbers::pi * waves * 2.3 * t + phase * 1.7);
        path.lineTo(x, base - height * h);
    }
    path.lineTo(right, base);
    path.closeSubpath();
    return path;
}

// A speed camera on a pole, its lens at `lens`, looking right, with radar waves.
void drawCamera(QPainter& p, QPointF lens) {
    // Saved and restored so that the pen and brush set here do not leak into the rest of the
    // scene.
    p.save();
    p.setPen(Qt::NoPen);
    const qreal poleX = lens.x() - 16;
    QLinearGradient pole(poleX - 2, 0, poleX + 2, 0);
    pole.setColorAt(0, QColor(0x9A, 0xA5, 0xB2));
    pole.setColorAt(1, QColor(0x6E, 0x7A, 0x88));
    p.setBrush(pole);
    // The pole starts at the lens's height and is drawn first, so the housing covers its top. Its
    // foot is fixed at y 100, whatever the lens's height.
    p.drawRect(QRectF(poleX - 2, lens.y(), 4, 100 - lens.y()));

    QLinearGradient body(0, lens.y() - 9, 0, lens.y() + 9);
    body.setColorAt(0, colour::blue.lighter(112));
    body.setColorAt(1, colour::blueDark);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(lens.x() - 32, lens.y() - 9, 32, 18), 4, 4);
    p.setBrush(colour::blueDark);
    p.drawRoundedRect(QRectF(lens.x() - 34, lens.y() - 12.5, 38, 5), 2, 2); // sun hood
    p.setBrush(QColor(0x14, 0x22, 0x33));
    p.drawEllipse(lens, 6, 6);
    p.setBrush(QColor(0x4A, 0x7C, 0xB5));
    p.drawEllipse(lens, 3.5, 3.5);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(lens + QPointF(-1.2, -1.3), 1.3, 1.3);

    p.setBrush(Qt::NoBrush);
    const int alphas[] = {230, 150, 80};
    for (int i = 0; i < 3; ++i) {
        const qreal r = 11 + 7 * i;
        p.setPen(QPen(withAlpha(colour::orange, alphas[i]), 2.4, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree from three o'clock, so this spans 35
        // degrees to either side of straight right. The radii are 11, 18 and 25, each wave fainter
        // than the one before.
        p.drawArc(QRectF(lens.x() - r, lens.y() - r, 2 * r, 2 * r), -35 * 16, 70 * 16);
    }
    p.restore();
}

void drawBannerScene(QPainter& target) {
    // The scene is collected on its own layer, which lands on the target when this function
    // returns. That lets the fade at the end act on the finished scene without touching the sky
    // behind it.
    Layer scene(target);
    QPainter& p = scene.painter();
    const qreal left = 330;
    const qreal right = 705;

    QLinearGradient ground(0, Road::horizon, 0, 104);
    ground.setColorAt(0, QColor(0xE4, 0xEC, 0xF5));
    ground.setColorAt(1, QColor(0xD9, 0xE3, 0xEE));
    p.fillRect(QRectF(left, Road::horizon, right - left, 104 - Road::horizon), ground);
    p.setBrush(QColor(0xE3, 0xEC, 0xF7));
    // The higher, paler ridge goes first so that the lower, darker one stands in front of it. Both
    // reach half a unit below the horizon to overlap the ground and leave no seam.
    p.drawPath(ridge(left, right, Road::horizon + 0.5, 26, 1.6, 0.6));
    p.setBrush(QColor(0xD2, 0xE0, 0xF0));
    p.drawPath(ridge(left, right, Road::horizon + 0.5, 12, 2.4, 2.2));
    drawRoad(p);

    drawCamera(p, QPointF(474, 34));

    // The tip is placed from Road::middle, so the pin follows the road if its bend changes. The
    // shadow and the pin have no outline because drawRoad switched the pen off and drawCamera
    // restores that state.
    const QPointF tip(Road::middle(76) + 4, 76);
    QRadialGradient shadow(tip, 12);
    shadow.setColorAt(0, QColor(0x10, 0x1C, 0x2A, 110));
    shadow.setColorAt(1, QColor(0x10, 0x1C, 0x2A, 0));
    p.setBrush(shadow);
    p.drawEllipse(QRectF(tip.x() - 12, tip.y() - 3, 24, 6));
    QLinearGradient pin(0, 20, 0, 76);
    pin.setColorAt(0, colour::orange.lighter(108));
    pin.setColorAt(1, QColor(0xDC, 0x78, 0x14));
    p.setBrush(pin);
    p.drawPath(pinPath(QPointF(tip.x(), 38), 14, tip, true));

    // The scene fades into the white behind the title.
    QLinearGradient fade(left, 0, left + 120, 0);
    // Layer::fade uses the alpha alone, so the black does not show. The scene is invisible at x
    // 330, half strength at 390 and full from 450 on, which is where the road's left edge meets
    // the bottom. This has to come after all the drawing on the layer.
    fade.setColorAt(0, QColor(0, 0, 0, 0));
    fade.setColorAt(1, QColor(0, 0, 0, 255));
    scene.fade(QRectF(left, 0, right - left, 104), fade);
}

// ---- decoration ----

void drawLaptop(QPainter& p, QPointF origin) {
    p.save();
    // All coordinates below are relative to the laptop's top left corner; it takes up 184 x 99,
    // with the lid inset above the wider base.
    p.translate(origin);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x3D, 0x50));
    p.drawRoundedRect(QRectF(22, 0, 140, 90), 7, 7);
    const QRectF screen(29, 7, 126, 76);
    QLinearGradient glass(0, screen.top(), 0, screen.bottom());
    glass.setColorAt(0, colour::paper);
    glass.setColorAt(1, QColor(0xE6, 0xEE, 0xF7));
    p.setBrush(glass);
    p.drawRoundedRect(screen, 3, 3);
    // On the screen: this tool, updating.
    p.setBrush(colour::blue);
    p.drawRoundedRect(QRectF(screen.left(), screen.top(), screen.width(), 10), 3, 3);
    // Squares off the lower half of the title bar, so that just its top corners are rounded like
    // the screen's.
    p.drawRect(QRectF(screen.left(), screen.top() + 5, screen.width(), 5));
    drawUpdateGlyph(p, QRectF(38, 27, 34, 34), {colour::blue, colour::blueLight, colour::orange, colour::paper});
    p.setBrush(QColor(0xC9, 0xD6, 0xE4));
    p.drawRoundedRect(QRectF(82, 31, 62, 5), 2.5, 2.5);
    p.drawRoundedRect(QRectF(82, 41, 44, 5), 2.5, 2.5);
    p.setBrush(QColor(0xD8, 0xE2, 0xEE));
    p.drawRoundedRect(QRectF(82, 55, 62, 8), 4, 4);
    p.setBrush(colour::orange);
    // The filled part of the progress bar: 40 of 62, about two thirds.
    p.drawRoundedRect(QRectF(82, 55, 40, 8), 4, 4);

    QLinearGradient deck(0, 90, 0, 99);
    deck.setColorAt(0, QColor(0xDD, 0xE3, 0xEA));
    deck.setColorAt(1, QColor(0xA9, 0xB5, 0xC2));
    p.setBrush(deck);
    QPainterPath base;
    base.moveTo(10, 90);
    base.lineTo(174, 90);
    base.lineTo(184, 96);
    base.quadTo(184, 99, 180, 99);
    base.lineTo(4, 99);
    base.quadTo(0, 99, 0, 96);
    base.closeSubpath();
    p.drawPath(base);
    p.setBrush(QColor(0x93, 0x9F, 0xAD));
    p.drawRoundedRect(QRectF(78, 90, 28, 3), 1.5, 1.5); // the lid's notch
    p.restore();
}

// The unit: a dark box with a display that shows a camera ahead and how near it is.
void drawUnit(QPainter& p, QPointF origin) {
    p.save();
    p.translate(origin);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0x96, 0xA4));
    // Drawn before the body, which covers its right end, so the socket sticks out 5 to the left of
    // the origin.
    p.drawRoundedRect(QRectF(-5, 30, 8, 14), 2, 2); // the USB socket
    QLinearGradient body(0, 0, 0, 70);
    body.setColorAt(0, QColor(0x44, 0x55, 0x6B));
    body.setColorAt(1, QColor(0x1C, 0x27, 0x34));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(0, 0, 172, 70), 14, 14);
    p.setBrush(QColor(255, 255, 255, 28)); // light on the top edge
    p.drawRoundedRect(QRectF(6, 3, 160, 4), 2, 2);

    const QRectF display(14, 13, 104, 44);
    p.setBrush(QColor(0x0C, 0x15, 0x20));
    p.drawRoundedRect(display, 6, 6);
    // A small camera symbol...
    p.setBrush(colour::orange);
    p.drawRoundedRect(QRectF(24, 26, 22, 14), 3, 3);
    p.drawRoundedRect(QRectF(22, 23, 26, 4), 1.5, 1.5);
    p.drawRect(QRectF(33, 40, 3, 8));
    p.setBrush(QColor(0x0C, 0x15, 0x20));
    p.drawEllipse(QPointF(42, 33), 3.5, 3.5);
    // ...and a distance meter filling up as the camera comes near.
    for (int i = 0; i < 6; ++i) {
        // The bars grow from 8 to 33 high and share the baseline at y 49.
        const qreal h = 8 + 5 * i;
        // Four of the six bars are lit: three blue, then the orange one as the current reading.
        // The last two stay dark.
        p.setBrush(i < 4 ? (i < 3 ? colour::blue.lighter(130) : colour::orange) : QColor(0x2A, 0x38, 0x48));
        p.drawRoundedRect(QRectF(58 + 9.5 * i, 49 - h, 6, h), 1.5, 1.5);
    }

    for (const qreal y : {24.0, 46.0}) {
        // The gradient's centre sits up and to the left of the knob's own, so the light seems to
        // come from there.
        QRadialGradient knob(QPointF(143, y - 2), 9);
        knob.setColorAt(0, QColor(0xA7, 0xB3, 0xC1));
        knob.setColorAt(1, QColor(0x55, 0x63, 0x74));
        p.setBrush(knob);
        p.drawEllipse(QPointF(144, y), 7, 7);
    }
    p.setBrush(QColor(0x4C, 0xD9, 0x5A));
    p.drawEllipse(QPointF(160, 35), 2.2, 2.2); // the power light
    p.restore();
}

} // namespace

QImage banner(qreal scale) {
    const QSize size(705, 104);
    QImage image = canvas(size, scale);
    QPainter p(&image);
    prepare(p, scale);

    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, colour::paper);
    sky.setColorAt(1, QColor(0xF0, 0xF5, 0xFA));
    p.fillRect(QRectF(QPointF(0, 0), size), sky);
    p.fillRect(QRectF(0, 0, size.width(), 1), colour::edge); // sets it apart from the page above
    // The scene goes over the sky but under the icon, the title and the stripe, which covers the
    // bottom 3 units.
    drawBannerScene(p);

    drawAppIcon(p, QRectF(22, 20, 64, 64));
    const QFont title = pictureFont(34, QFont::Bold);
    p.setFont(title);
    const QString gps = QStringLiteral("GPS ");
    p.setPen(colour::blueDark);
    p.drawText(QPointF(102, 55), gps);
    p.setPen(colour::blue);
    // The second word starts where the first ends, trailing space included, so the two colours
    // read as one line. The width is measured in 1x units and the painter scales it, so the
    // spacing holds at 2x.
    p.drawText(QPointF(102 + QFontMetricsF(title).horizontalAdvance(gps), 55), QStringLiteral("Update"));
    p.setFont(pictureFont(15, QFont::Normal));
    p.setPen(colour::inkSoft);
    p.drawText(QPointF(103, 79), QStringLiteral("Keep your unit up to date"));

    QLinearGradient stripe(0, 0, size.width(), 0);
    stripe.setColorAt(0, colour::blue);
    stripe.setColorAt(0.6, colour::blue);
    stripe.setColorAt(1, colour::orange);
    p.fillRect(QRectF(0, size.height() - 3, size.width(), 3), stripe);
    return image;
}

QImage pageTile(Page page, bool enabled, qreal scale) {
    QImage image = canvas(QSize(96, 96), scale);
    {
        // The painter has a block of its own so that it has finished with the image before greyed
        // reads it.
        QPainter p(&image);
        prepare(p, scale);
        // The half-unit offsets put the 1 wide border on whole pixels at 1x, so it stays sharp.
        const QRectF tile(2.5, 1.5, 91, 91);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x14, 0x2D, 0x50, 12)); // a soft shadow under the tile
        // The wider, fainter shadow comes first and a tighter one over it; both peep out below the
        // tile. The wider one ends at y 95, inside the 96 high canvas.
        p.drawRoundedRect(tile.adjusted(-0.5, 2, 0.5, 2.5), 15, 15);
        p.setBrush(QColor(0x14, 0x2D, 0x50, 20));
        p.drawRoundedRect(tile.translated(0, 1), 14, 14);
        QLinearGradient face(0, tile.top(), 0, tile.bottom());
        face.setColorAt(0, colour::paper);
        face.setColorAt(1, colour::paperShade);
        p.setPen(QPen(colour::edge, 1));
        p.setBrush(face);
        p.drawRoundedRect(tile, 14, 14);

        const GlyphColours colours{colour::blue, colour::blueLight, colour::orange, colour::paper};
        const QRectF box(24, 10, 48, 48);
        QString caption;
        // A new page needs a case here, or its tile comes out with neither pictogram nor caption.
        switch (page) {
        case Page::Update:
            drawUpdateGlyph(p, box, colours);
            caption = QStringLiteral("Update");
            break;
        case Page::Database:
            drawDatabaseGlyph(p, box, colours);
            caption = QStringLiteral("Database");
            break;
        case Page::Settings:
            drawSettingsGlyph(p, box.adjusted(2, 2, -2, -2), colours);
            caption = QStringLiteral("Settings");
            break;
        }
        p.setFont(pictureFont(13, QFont::Bold));
        p.setPen(colour::ink);
        p.drawText(QRectF(2, 64, 92, 22), Qt::AlignCenter, caption);
    }
    // The disabled tile is made from the finished enabled one, so the two match in layout and
    // outline and can be swapped without a jump.
    return enabled ? image : greyed(image);
}

QImage decoration(qreal scale) {
    const QSize size(615, 129);
    QImage image = canvas(size, scale);
    QPainter p(&image);
    prepare(p, scale);

    const QRectF panel(0.5, 0.5, size.width() - 1, size.height() - 1);
    QLinearGradient back(0, 0, 0, size.height());
    back.setColorAt(0, QColor(0xF8, 0xFB, 0xFE));
    back.setColorAt(1, QColor(0xE9, 0xF0, 0xF8));
    p.setPen(QPen(QColor(0xD6, 0xE0, 0xEB), 1));
    p.setBrush(back);
    p.drawRoundedRect(panel, 12, 12);

    p.setPen(Qt::NoPen);
    // The shadows match the positions and widths used for the laptop and the unit below (40 and
    // 184, 404 and 172), so they must be moved together.
    for (const QRectF& r : {QRectF(40, 110, 184, 12), QRectF(404, 105, 172, 12)}) {
        QRadialGradient shadow(r.center(), r.width() / 2);
        shadow.setColorAt(0, QColor(0x14, 0x2D, 0x50, 60));
        shadow.setColorAt(1, QColor(0x14, 0x2D, 0x50, 0));
        p.setBrush(shadow);
        p.drawEllipse(r);
    }

    drawLaptop(p, QPointF(40, 14));
    drawUnit(p, QPointF(404, 36));

    // The cable from the laptop's side to the unit's socket.
    const QPointF from(224, 108);
    const QPointF to(394, 73);
    QPainterPath cable(from);
    // The first control point makes the cable leave the laptop level; the second lies lower than
    // the end, so the cable climbs to the unit. The end's y of 73 is the socket's middle: 36 + 37.
    cable.cubicTo(from + QPointF(40, 0), to + QPointF(-80, 40), to);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x46, 0x55, 0x6A), 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cable);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6B, 0x78, 0x88));
    // The plugs are drawn after the cable to hide its round ends.
    p.drawRoundedRect(QRectF(from.x() - 4, from.y() - 4.5, 12, 9), 2, 2);
    p.drawRoundedRect(QRectF(to.x() - 12, to.y() - 5, 14, 10), 2, 2);

    // Data on its way: chevrons brightening towards the unit.
    const int count = 5;
    for (int i = 0; i < count; ++i) {
        const qreal x = 262 + 22 * i;
        const qreal y = 58;
        p.setBrush(Qt::NoBrush);
        QPainterPath chevron(QPointF(x, y - 8));
        chevron.lineTo(x + 8, y);
        chevron.lineTo(x, y + 8);
        // The alphas come out as 70, 116, 162, 208 and 255. Multiplying before the integer
        // division keeps the steps even, and count must stay above 1.
        p.setPen(QPen(withAlpha(colour::orange, 70 + 185 * i / (count - 1)), 4.5, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.drawPath(chevron);
    }
    return image;
}

QImage lamp(bool on, qreal scale) {
    QImage image = canvas(QSize(30, 30), scale);
    QPainter p(&image);
    prepare(p, scale);
    const QPointF centre(15, 15);
    p.setPen(Qt::NoPen);
    // Both states share the same bezel and glass outlines, so switching the lamp does not shift
    // it. The glow is drawn first; the bezel covers it up to radius 11, leaving a fading ring out
    // to 15.
    if (on) {
        QRadialGradient glow(centre, 15);
        glow.setColorAt(0.5, QColor(0x3C, 0xD0, 0x4A, 130));
        glow.setColorAt(1, QColor(0x3C, 0xD0, 0x4A, 0));
        p.setBrush(glow);
        p.drawEllipse(centre, 15, 15);
    }
    QLinearGradient bezel(0, 4, 0, 26);
    bezel.setColorAt(0, QColor(0xFA, 0xFB, 0xFC));
    bezel.setColorAt(1, QColor(0x8E, 0x99, 0xA6));
    p.setBrush(bezel);
    p.drawEllipse(centre, 11, 11);

    // The bright centre is moved up and left to make the glass look domed. The glass has radius 9
    // against the bezel's 11, which leaves a rim of 2.
    QRadialGradient glass(centre + QPointF(-2, -3), 10);
    if (on) {
        glass.setColorAt(0, QColor(0xC8, 0xFF, 0xB0));
        glass.setColorAt(0.45, QColor(0x4E, 0xD4, 0x42));
        glass.setColorAt(1, QColor(0x1A, 0x86, 0x28));
    } else {
        glass.setColorAt(0, QColor(0xF1, 0xF3, 0xF5));
        glass.setColorAt(0.5, QColor(0xC2, 0xC8, 0xCF));
        glass.setColorAt(1, QColor(0x87, 0x90, 0x9B));
    }
    p.setBrush(glass);
    p.drawEllipse(centre, 9, 9);

    QLinearGradient shine(0, 7, 0, 14);
    shine.setColorAt(0, QColor(255, 255, 255, on ? 210 : 190));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawEllipse(QRectF(10, 7.5, 10, 6));
    return image;
}

QImage appIcon(int size) {
    QImage image = canvas(QSize(size, size), 1);
    QPainter p(&image);
    prepare(p, 1);
    // The size is already in pixels, so the scale stays 1 and the box does the sizing. Icons up to
    // 32 get the simple drawing; 48 and above get the full one.
    drawAppIcon(p, QRectF(0, 0, size, size), size <= 32 ? Detail::Simple : Detail::Full);
    return image;
}

} // namespace gpsu::pictures
