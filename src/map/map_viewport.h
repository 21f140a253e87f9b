#pragma once
// The stretch of the world a map picture shows: its size in pixels, the zoom, and the world
// point at its centre. Pixels count from the picture's top left corner; pixel (i, j)
// covers [i, i+1) × [j, j+1). The world repeats east and west as tiled maps do, so
// panning across the antimeridian goes on round the globe; north and south it ends at
// ±MAX_LATITUDE, which the centre never passes.

#include <QMarginsF>
#include <QPointF>
#include <QSize>

#include "map/map_projection.h"

namespace gpsu::map {

class MapViewport {
public:
    // Below zoom 0 the world is smaller than a tile, so that a picture of 64 pixels can
    // still show points all over the globe. Not further: a world of a few pixels repeated
    // across a wide view would draw every point dozens of times.
    static constexpr double MIN_ZOOM = -2;
    static constexpr double MAX_ZOOM = 19; // OpenStreetMap's deepest tiles
    // Fitting points all at one place (or a few metres apart) stops here, at street level.
    static constexpr double FIT_MAX_ZOOM = 16;

    MapViewport() = default;
    explicit MapViewport(QSize size) { setSize(size); }

    QSize size() const { return size_; }
    // Keeps the centre and the zoom. A side below 1 pixel counts as 1.
    void setSize(QSize size);

    double zoom() const { return zoom_; }
    // About the centre; held within [MIN_ZOOM, MAX_ZOOM].
    void setZoom(double zoom);
    double worldPixels() const { return map::worldPixels(zoom_); }

    WorldPoint centreWorld() const { return centre_; }
    GeoPoint centre() const { return fromWorld(centre_); }
    void setCentre(GeoPoint geo) { setCentreWorld(toWorld(geo)); }
    void setCentreWorld(WorldPoint world);

    // Where a world point is drawn: of its copies east and west, the one nearest the
    // centre. Points off the picture give pixels outside it.
    QPointF worldToPixel(WorldPoint world) const;
    QPointF geoToPixel(GeoPoint geo) const { return worldToPixel(toWorld(geo)); }
    // The world point under a pixel, x not wrapped and y not held: for drawing what lies
    // beyond the world's edges.
    WorldPoint pixelToWorldUnwrapped(QPointF pixel) const;
    // The place under a pixel; beyond the world's northern or southern edge, the edge.
    GeoPoint pixelToGeo(QPointF pixel) const { return fromWorld(pixelToWorldUnwrapped(pixel)); }

    // The mouse wheel: zooms in by levels (out when negative), keeping the place under
    // pixel where it is, unless the zoom limits or the world's edge stop it.
    void zoomAbout(QPointF pixel, double levels);
    // A drag: the place under any pixel p moves to p + pixels.
    void panBy(QPointF pixels);
    // The deepest zoom (up to FIT_MAX_ZOOM) at which box fits the picture less margins
    // (pixels on each side), box centred in what the margins leave. Margins that leave
    // less than a pixel on an axis are dropped on that axis.
    void fitTo(const WorldRect& box, QMarginsF margins);

private:
    QSize size_{256, 256};
    double zoom_ = 0;
    WorldPoint centre_{0.5, 0.5};
};

} // namespace gpsu::map
