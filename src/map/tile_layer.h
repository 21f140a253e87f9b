#pragma once
// What the map view asks of a background of raster tiles, so that the view knows nothing of
// where tiles come from (a tile server, a disk cache, nothing at all). The view paints the
// background, then the tile layer, then the graticule when the layer did not cover the view,
// then the points.
#include <functional>

#include <QPainter>
#include <QString>

#include "map/map_viewport.h"

namespace gpsu::map {

class TileLayer {
public:
    virtual ~TileLayer() = default;
    // Paints what tiles it has for the view (asking for the ones it lacks) and says
    // whether they covered the whole of the world in view: when not, the view draws its
    // graticule over them, so that a map without tiles looks deliberate rather than broken.
    virtual bool paint(QPainter& painter, const MapViewport& view) = 0;
    // Credit the tiles' source asks for, drawn in a corner while tiles show; empty for none.
    virtual QString attribution() const = 0;
    // Called (on the thread that paints) whenever tiles arrived that a repaint would show.
    virtual void setRepaintRequest(std::function<void()> request) = 0;
};

} // namespace gpsu::map
