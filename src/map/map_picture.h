#pragma once
// The map as a picture for reports: every point, fitted to the picture, over the
// graticule or a tile server's tiles, with the legend beside them.

#include <span>

#include <QByteArray>
#include <QImage>
#include <QSize>

#include "database/database_row.h"
#include "map/map_painter.h"
#include "map/map_points.h"
#include "map/map_viewport.h"
#include "map/tile_layer.h"

namespace gpsu::map {

// The view renderMapPicture draws: every point inside the picture with room round it,
// the legend's corner kept free when the picture is wide enough to spare it. No points:
// the whole world.
MapViewport fittedViewport(const MapPoints& points, QSize size, const MapPainter& painter);

// A side below 1 pixel counts as 1. A null image only when memory for it ran out.
QImage renderMapPicture(const MapPoints& points, QSize size, const MapStyle& style = {});

// A tile layer as a picture shows it: what it painted over a transparent image of the view.
struct PictureTiles {
    QImage image;         // transparent where the layer had no tile; null: no tiles at all
    bool covered = false; // every tile of the world in view was there
    QString attribution;
};
// Null image when memory for it ran out.
PictureTiles paintPictureTiles(TileLayer& layer, const MapViewport& view);

// The picture of view (fittedViewport's for the points) with tiles under the points. The
// graticule shows through where a tile is missing, and its labels are drawn unless the
// tiles covered the view; the tiles' credit goes in the bottom right corner.
QImage renderMapPicture(const MapPoints& points, const MapViewport& view, const PictureTiles& tiles,
                        const MapStyle& style = {});
QImage renderMapPicture(std::span<const db::DatabaseRow> rows, QSize size, const MapStyle& style = {});

// The image as a PNG file's bytes; empty if it cannot be encoded.
QByteArray encodePng(const QImage& image);

} // namespace gpsu::map
