#include "map/map_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPolygonF>

namespace gpsu::map {

namespace {

// The category colours charts have long used: told apart at a glance, none too pale
// for a light background.
constexpr std::array<QRgb, OWN_COLOUR_TYPES> TYPE_COLOURS{
    0xFF17BECF, // 0 cyan
    0xFFD62728, // 1 red
    0xFF1F77B4, // 2 blue
    0xFF2CA02C, // 3 green
    0xFFFF7F0E, // 4 orange
    0xFF9467BD, // 5 purple
    0xFF8C564B, // 6 brown
    0xFFE377C2, // 7 pink
    0xFFBCBD22, // 8 olive
    0xFF393B79, // 9 indigo
};
constexpr QRgb OTHER_TYPE_COLOR = 0xFF5F6368;
constexpr QRgb USER_POINT_OUTLINE = 0xFF1E1E1E;
constexpr QRgb LEGEND_BORDER = 0xFFB8BEC6;
constexpr QRgb LEGEND_TEXT = 0xFF2B3440;
constexpr QRgb LEGEND_NOTE = 0xFF6B7280;

constexpr std::array<double, 20> GRID_STEPS{90,  45,   30,   20,   10,    5,     2,     1,      0.5,    0.2,
                                            0.1, 0.05, 0.02, 0.01, 0.005, 0.002, 0.001, 0.0005, 0.0002, 0.0001};
// However the view is set, a frame never draws more lines than this.
constexpr long long MAX_GRID_LINES = 400;

std::size_t colourSlot(std::int32_t type) { return typeHasOwnColor(type) ? std::size_t(type) : OWN_COLOUR_TYPES; }

// Fonts exist only with a QGuiApplication; asking for one without it aborts the program.
bool canDrawText() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

QFont labelFont(int pixelSize) {
    QFont font;
    font.setPixelSize(pixelSize);
    return font;
}

void drawCameraMarker(QPainter& painter, QPointF centre, const QColor& colour, double radius) {
    painter.setPen(Qt::NoPen);
    // A rim of the same hue, darker, sets neighbours off and reads over any tile; where
    // hundreds crowd, the colours still show (white rings would be all that did).
    painter.setBrush(colour.darker(135));
    painter.drawEllipse(centre, radius + 0.6, radius + 0.6);
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius - 0.4, radius - 0.4);
}

void drawUserMarker(QPainter& painter, QPointF centre, const QColor& colour, double radius) {
    const double r = radius - 0.8; // the outline's outer half stays within radius
    const QPolygonF diamond{{centre.x(), centre.y() - r},
                            {centre.x() + r, centre.y()},
                            {centre.x(), centre.y() + r},
                            {centre.x() - r, centre.y()}};
    painter.setPen(QPen(QColor::fromRgba(USER_POINT_OUTLINE), 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(colour);
    painter.drawPolygon(diamond);
}

QString groupedNumber(std::size_t n) {
    QString digits = QString::number(qulonglong(n));
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
    return digits;
}

// The legend's entry for one TYPE value or a list of them ("12, 40").
QString typesLabel(const QString& types) {
    //: TYPE is the database's column of camera types; %1 one value or a list of them
    return QCoreApplication::translate("MapLegend", "TYPE %1").arg(types);
}

} // namespace

QColor typeColor(std::int32_t type) {
    return QColor::fromRgba(typeHasOwnColor(type) ? TYPE_COLOURS[std::size_t(type)] : OTHER_TYPE_COLOR);
}

double graticuleStep(double zoom, double minSpacing) {
    const double pixelsPerDegree = worldPixels(zoom) / 360.0;
    double chosen = GRID_STEPS.front();
    for (double step : GRID_STEPS) {
        if (step * pixelsPerDegree < minSpacing) break;
        chosen = step;
    }
    return chosen;
}

QString degreeLabel(double degrees, bool longitude, double step) {
    const int decimals = step >= 1 ? 0 : int(std::ceil(-std::log10(step) - 1e-9));
    if (longitude) degrees = wrapLongitude(degrees);
    const double half = 0.5 * std::pow(10.0, -decimals);
    QString text = QString::number(std::abs(degrees), 'f', decimals) + QChar(0x00B0);
    if (std::abs(degrees) < half || (longitude && std::abs(degrees) > 180.0 - half)) return text;
    if (longitude) return text + (degrees > 0 ? u'E' : u'W');
    return text + (degrees > 0 ? u'N' : u'S');
}

std::vector<LegendEntry> legendEntries(const MapPoints& points) {
    std::vector<LegendEntry> entries;
    std::vector<std::int32_t> others;
    std::size_t otherCount = 0;
    for (const TypeCount& t : points.typeCounts()) {
        if (typeHasOwnColor(t.type)) {
            entries.push_back(
                {LegendEntry::Marker::Camera, typeColor(t.type), typesLabel(QString::number(t.type)), t.count});
        } else {
            others.push_back(t.type);
            otherCount += t.count;
        }
    }
    if (!others.empty()) {
        QString label;
        // A few are worth naming; a long list would only widen the legend.
        if (others.size() <= 3) {
            QString list;
            for (std::size_t i = 0; i < others.size(); ++i)
                list += (i ? QStringLiteral(", ") : QString()) + QString::number(others[i]);
            label = typesLabel(list);
        } else {
            //: The legend's entry for the cameras of several TYPE values that share a colour
            label = QCoreApplication::translate("MapLegend", "%1 other TYPEs").arg(others.size());
        }
        entries.push_back({LegendEntry::Marker::Camera, typeColor(-1), label, otherCount});
    }
    if (points.userPointCount()) {
        const QString label = QCoreApplication::translate("MapLegend", "user points");
        entries.push_back({LegendEntry::Marker::UserPoint, QColor(Qt::white), label, points.userPointCount()});
    }
    if (points.leftOut()) {
        //: The legend's count of rows whose coordinates put them nowhere on the map
        const QString label = QCoreApplication::translate("MapLegend", "no position");
        entries.push_back({LegendEntry::Marker::None, QColor(), label, points.leftOut()});
    }
    return entries;
}

MapPainter::MapPainter(MapStyle style) : style_(std::move(style)) {}

int MapPainter::spriteRadius(std::size_t index) const {
    return (index < COLOUR_SLOTS ? style_.cameraRadius : style_.userPointRadius) + 2;
}

const QImage& MapPainter::sprite(std::size_t index) {
    QImage& image = sprites_[index];
    if (!image.isNull()) return image;
    const int half = spriteRadius(index);
    image = QImage(2 * half + 1, 2 * half + 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The centre of pixel (half, half): that pixel is wholly the marker's colour.
    const QPointF centre(half + 0.5, half + 0.5);
    const std::size_t slot = index % COLOUR_SLOTS;
    const QColor colour = typeColor(slot < OWN_COLOUR_TYPES ? std::int32_t(slot) : -1);
    if (index < COLOUR_SLOTS) drawCameraMarker(painter, centre, colour, style_.cameraRadius);
    else drawUserMarker(painter, centre, colour, style_.userPointRadius);
    return image;
}

void MapPainter::paintBackground(QPainter& painter, const MapViewport& view) const {
    const QSize size = view.size();
    const double top = view.worldToPixel({0, 0}).y();
    painter.fillRect(QRect(QPoint(0, 0), size), style_.beyondWorld);
    const QRectF world = QRectF(0, top, size.width(), view.worldPixels()) & QRectF(QPoint(0, 0), size);
    if (!world.isEmpty()) painter.fillRect(world, style_.background);
}

MapPainter::Graticule MapPainter::graticule(const MapViewport& view) const {
    Graticule g;
    const double w = view.size().width(), h = view.size().height();
    const double scale = view.worldPixels();
    g.step = graticuleStep(view.zoom(), style_.minGridSpacing);
    g.worldTop = std::max(0.0, view.worldToPixel({0, 0}).y());
    g.worldBottom = std::min(h, view.worldToPixel({0, 1}).y());
    if (g.worldBottom <= g.worldTop) return g;
    // Parallels: their index k, not a running sum, keeps labels like 0.3 exact.
    const double north = view.pixelToGeo({0, g.worldTop}).lat, south = view.pixelToGeo({0, g.worldBottom}).lat;
    const long long firstLat = (long long)std::ceil(south / g.step), lastLat = (long long)std::floor(north / g.step);
    if (lastLat - firstLat < MAX_GRID_LINES) {
        for (long long k = firstLat; k <= lastLat; ++k) {
            const double lat = double(k) * g.step;
            if (std::abs(lat) > MAX_LATITUDE) continue;
            g.parallels.push_back({int(std::floor(view.geoToPixel({0, lat}).y())), k == 0, lat});
        }
    }
    // Meridians, counted on the unwrapped world so that copies east and west get theirs.
    const double west = view.pixelToWorldUnwrapped({0, 0}).x * 360.0 - 180.0;
    const double east = view.pixelToWorldUnwrapped({w, 0}).x * 360.0 - 180.0;
    const long long firstLon = (long long)std::ceil(west / g.step), lastLon = (long long)std::floor(east / g.step);
    if (lastLon - firstLon < MAX_GRID_LINES) {
        for (long long k = firstLon; k <= lastLon; ++k) {
            const double lon = double(k) * g.step;
            g.meridians.push_back({int(std::floor((lon - west) / 360.0 * scale)),
                                   std::abs(std::remainder(lon, 180.0)) < g.step / 2, lon});
        }
    }
    return g;
}

void MapPainter::paintGraticule(QPainter& painter, const MapViewport& view) const {
    const Graticule g = graticule(view);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false); // hairlines on whole pixels stay crisp
    const QPen line(style_.gridLine, 0), axis(style_.gridAxis, 0);
    for (const GridLine& p : g.parallels) {
        painter.setPen(p.axis ? axis : line);
        painter.drawLine(0, p.at, view.size().width(), p.at);
    }
    for (const GridLine& m : g.meridians) {
        painter.setPen(m.axis ? axis : line);
        painter.drawLine(m.at, int(g.worldTop), m.at, int(std::ceil(g.worldBottom)) - 1);
    }
    painter.restore();
}

void MapPainter::paintGraticuleLabels(QPainter& painter, const MapViewport& view) const {
    if (!canDrawText()) return;
    const Graticule g = graticule(view);
    const double w = view.size().width();
    painter.save();
    const QFont font = labelFont(style_.labelPixelSize);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    QColor halo = style_.background;
    halo.setAlpha(225);
    const double textH = metrics.height();
    const double bandTop = g.worldBottom - textH - 6; // the row of longitude labels
    auto drawLabel = [&](const QRectF& box, const QString& text) {
        painter.fillRect(box, halo);
        painter.setPen(style_.gridLabel);
        painter.drawText(box, Qt::AlignCenter, text);
    };
    // Labels are left out rather than cut by an edge or drawn over one another.
    double freeFrom = 0;
    for (const GridLine& m : g.meridians) {
        const QString text = degreeLabel(m.degrees, true, g.step);
        const double textW = metrics.horizontalAdvance(text) + 6;
        const QRectF box(m.at + 0.5 - textW / 2, bandTop + 1, textW, textH + 2);
        if (box.left() < freeFrom || box.right() > w || box.top() < g.worldTop) continue;
        drawLabel(box, text);
        freeFrom = box.right() + 4;
    }
    for (const GridLine& p : g.parallels) {
        const QString text = degreeLabel(p.degrees, false, g.step);
        const double textW = metrics.horizontalAdvance(text) + 6;
        const QRectF box(4, p.at + 0.5 - textH / 2 - 1, textW, textH + 2);
        if (box.top() < g.worldTop || box.bottom() > bandTop - 2) continue;
        drawLabel(box, text);
    }
    painter.restore();
}

void MapPainter::paintPoints(QPainter& painter, const MapViewport& view, const MapPoints& points) {
    const std::size_t inView = placeMarks(view, points);
    painter.save();
    if (!ticks_.empty() && inView <= style_.ticksUpTo) paintTicks(painter);
    // In the rows' order, not colour by colour: where points crowd, the colour on top is
    // then one of the mix, not whichever TYPE happened to be drawn last. A sprite carries
    // no pen or brush, so the order costs nothing. User points go over the cameras.
    for (const auto& marks : marks_) {
        for (const Mark& mark : marks) {
            const QImage& image = sprite(mark.sprite);
            const int half = spriteRadius(mark.sprite);
            painter.drawImage(mark.at.x() - half, mark.at.y() - half, image);
        }
    }
    painter.restore();
}

std::size_t MapPainter::placeMarks(const MapViewport& view, const MapPoints& points) {
    for (auto& marks : marks_) marks.clear();
    ticks_.clear();
    const double w = view.size().width(), h = view.size().height();
    const double scale = view.worldPixels();
    const double reach = std::max(style_.cameraRadius, style_.userPointRadius) + 2 + style_.tickLength;
    // Only a world narrower than the view shows a point more than once.
    const bool copies = scale < w + 2 * reach;
    std::size_t inView = 0;
    for (const MapPoint& p : points.points()) {
        const QPointF at = view.worldToPixel(p.world);
        if (at.y() < -reach || at.y() > h + reach) continue;
        const bool user = p.origin == db::RowOrigin::UserPoint;
        const auto sprite = std::uint8_t(colourSlot(p.type) + (user ? COLOUR_SLOTS : 0));
        auto add = [&](double x) {
            if (x < -reach || x > w + reach) return;
            const QPoint pixel(int(std::floor(x)), int(std::floor(at.y())));
            marks_[user].push_back({pixel, sprite});
            // From the centre of the marker's middle pixel, where the sprite puts its centre.
            if (p.direction != DirectionKind::None) ticks_.push_back({QPointF(pixel) + QPointF(0.5, 0.5), &p});
            ++inView;
        };
        if (!copies) {
            add(at.x());
        } else {
            double x = at.x() - std::ceil((at.x() + reach) / scale) * scale;
            for (x += scale; x <= w + reach; x += scale) add(x);
        }
    }
    return inView;
}

void MapPainter::paintTicks(QPainter& painter) {
    for (auto& lines : tickLines_) lines.clear();
    for (const Tick& tick : ticks_) {
        const double angle = tick.point->directionDegrees * std::numbers::pi / 180.0;
        // Mercator keeps north up everywhere, so a bearing turns the same way on screen.
        const QPointF way(std::sin(angle) * style_.tickLength, -std::cos(angle) * style_.tickLength);
        const QPointF centre = tick.at;
        const QPointF from = tick.point->direction == DirectionKind::BothWays ? centre - way : centre;
        tickLines_[colourSlot(tick.point->type)].push_back(QLineF(from, centre + way));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t slot = 0; slot < COLOUR_SLOTS; ++slot) {
        if (tickLines_[slot].empty()) continue;
        const QColor colour = typeColor(slot < OWN_COLOUR_TYPES ? std::int32_t(slot) : -1).darker(130);
        painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::FlatCap));
        painter.drawLines(tickLines_[slot].data(), int(tickLines_[slot].size()));
    }
}

QMarginsF MapPainter::labelMargins() const {
    if (!canDrawText()) return {};
    const QFontMetricsF metrics(labelFont(style_.labelPixelSize));
    // Three decimals cover steps down to a few hundred metres: a country or a town.
    return QMarginsF(4 + metrics.horizontalAdvance(QStringLiteral("88.888°N")) + 6, 0, 0, metrics.height() + 8);
}

QRect MapPainter::legendRect(QSize picture, const MapPoints& points) const {
    const std::vector<LegendEntry> entries = legendEntries(points);
    if (entries.empty() || !canDrawText()) return {};
    const QFontMetricsF metrics(labelFont(style_.labelPixelSize + 1));
    double labelW = 0, countW = 0;
    for (const LegendEntry& e : entries) {
        labelW = std::max(labelW, metrics.horizontalAdvance(e.label));
        countW = std::max(countW, metrics.horizontalAdvance(groupedNumber(e.count)));
    }
    const int rowH = int(std::ceil(std::max(metrics.height(), 2.0 * style_.userPointRadius) + 4));
    const int width = int(std::ceil(10 + 16 + 8 + labelW + 14 + countW + 10));
    const int height = 8 + rowH * int(entries.size()) + 8;
    return QRect(picture.width() - width - 10, 10, width, height);
}

void MapPainter::paintLegend(QPainter& painter, QSize picture, const MapPoints& points) const {
    const QRect box = legendRect(picture, points);
    if (box.isEmpty()) return;
    const std::vector<LegendEntry> entries = legendEntries(points);
    const QFont font = labelFont(style_.labelPixelSize + 1);
    const int rowH = (box.height() - 16) / int(entries.size());

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(LEGEND_BORDER), 1));
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.setFont(font);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LegendEntry& e = entries[i];
        const QRectF row(box.left() + 10, box.top() + 8 + double(i) * rowH, box.width() - 20, rowH);
        const QPointF marker(row.left() + 8, row.center().y());
        if (e.marker == LegendEntry::Marker::Camera)
            drawCameraMarker(painter, marker, e.color, style_.cameraRadius + 1);
        if (e.marker == LegendEntry::Marker::UserPoint)
            drawUserMarker(painter, marker, e.color, style_.userPointRadius);
        painter.setPen(QColor::fromRgba(e.marker == LegendEntry::Marker::None ? LEGEND_NOTE : LEGEND_TEXT));
        painter.drawText(row.adjusted(24, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, e.label);
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, groupedNumber(e.count));
    }
    painter.restore();
}

void MapPainter::paint(QPainter& painter, const MapViewport& view, const MapPoints& points) {
    paintBackground(painter, view);
    paintGraticule(painter, view);
    paintPoints(painter, view, points);
    paintGraticuleLabels(painter, view);
    paintLegend(painter, view.size(), points);
}

} // namespace gpsu::map
