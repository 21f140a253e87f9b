#include "map/map_picture.h"

#include <algorithm>

#include <QBuffer>
#include <QPainter>

#include "map/map_attribution.h"

namespace gpsu::map {

MapViewport fittedViewport(const MapPoints& points, QSize size, const MapPainter& painter) {
    MapViewport view(size);
    const std::optional<WorldRect> box = points.bounds();
    if (!box) {
        view.fitTo(WorldRect{0, 0, 1, 1}, QMarginsF());
        return view;
    }
    const QSize picture = view.size();
    // Room for the biggest marker and its tick, and some air: a point on the edge of the
    // picture reads as one cut off.
    const MapStyle& style = painter.style();
    const double marker = std::max(style.cameraRadius, style.userPointRadius) + 2;
    const double room =
        std::clamp(std::min(picture.width(), picture.height()) * 0.04, 4.0, 32.0) + marker + style.tickLength;
    // The labels are drawn over the points; here no marker goes under them.
    const QMarginsF labels = painter.labelMargins();
    QMarginsF margins(std::max(room, labels.left() + marker), room, room, std::max(room, labels.bottom() + marker));
    const QRect legend = painter.legendRect(picture, points);
    // A legend that would take most of the width sits over the points instead.
    if (!legend.isEmpty() && legend.width() + 10 < picture.width() * 0.4) margins.setRight(room + legend.width() + 10);
    view.fitTo(*box, margins);
    return view;
}

namespace {

void paintFrame(QPainter& p, QSize size, const MapStyle& style) {
    p.setPen(QPen(style.gridAxis, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
}

} // namespace

QImage renderMapPicture(const MapPoints& points, QSize size, const MapStyle& style) {
    MapPainter painter(style);
    const MapViewport view = fittedViewport(points, size, painter);
    QImage image(view.size(), QImage::Format_RGB32);
    if (image.isNull()) return image;
    QPainter p(&image);
    painter.paint(p, view, points);
    paintFrame(p, view.size(), style);
    return image;
}

PictureTiles paintPictureTiles(TileLayer& layer, const MapViewport& view) {
    PictureTiles tiles{QImage(view.size(), QImage::Format_ARGB32_Premultiplied), false, layer.attribution()};
    if (tiles.image.isNull()) return tiles;
    tiles.image.fill(Qt::transparent);
    QPainter p(&tiles.image);
    tiles.covered = layer.paint(p, view);
    return tiles;
}

QImage renderMapPicture(const MapPoints& points, const MapViewport& view, const PictureTiles& tiles,
                        const MapStyle& style) {
    MapPainter painter(style);
    QImage image(view.size(), QImage::Format_RGB32);
    if (image.isNull()) return image;
    QPainter p(&image);
    // The graticule under the tiles, not over them as in the window, which soon has the
    // rest: a picture keeps what it has, and the lines show only where a tile is missing.
    painter.paintBackground(p, view);
    if (!tiles.covered) painter.paintGraticule(p, view);
    if (!tiles.image.isNull()) p.drawImage(QPoint(0, 0), tiles.image);
    painter.paintPoints(p, view, points);
    if (!tiles.covered) painter.paintGraticuleLabels(p, view);
    painter.paintLegend(p, view.size(), points);
    paintAttribution(p, view.size(), tiles.attribution);
    paintFrame(p, view.size(), style);
    return image;
}

QImage renderMapPicture(std::span<const db::DatabaseRow> rows, QSize size, const MapStyle& style) {
    return renderMapPicture(MapPoints(rows), size, style);
}

QByteArray encodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
    return bytes;
}

} // namespace gpsu::map
