#pragma once
// Which point lies under the mouse: a grid of buckets over the points' box in world
// coordinates, so that a look-up reads the few buckets around the pixel rather than every
// point of a full database.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <QPointF>

#include "map/map_points.h"
#include "map/map_viewport.h"

namespace gpsu::map {

class MapPointIndex {
public:
    MapPointIndex() = default;
    // Keeps its own copy of where the points are: points may change or go afterwards,
    // though the indices it gives then name what points held.
    explicit MapPointIndex(const MapPoints& points);

    // The index (into points.points()) of the point nearest pixel as view draws it, if
    // one lies within maxPixels of it. Of points at the same distance, the first.
    std::optional<std::size_t> nearest(const MapViewport& view, QPointF pixel, double maxPixels) const;

private:
    double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0; // the points' box, world coordinates
    double cellW_ = 1, cellH_ = 1;                       // world size of a bucket
    int columns_ = 1, rows_ = 1;
    std::vector<std::uint32_t> cellStart_; // bucket c holds order_[cellStart_[c] .. cellStart_[c+1])
    std::vector<std::uint32_t> order_;     // point indices, bucket by bucket
    std::vector<WorldPoint> world_;        // where order_[k] lies

    int column(double x) const;
    int row(double y) const;
};

} // namespace gpsu::map
