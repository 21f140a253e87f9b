#pragma once
// The database rows as points on the map: each row whose X and Y are a position, with what
// its marker needs (TYPE, direction, where it came from) and the row it stands for.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "database/database_row.h"
#include "map/map_projection.h"

namespace gpsu::map {

enum class DirectionKind : std::uint8_t {
    None,     // DIRTYPE 0 and anything unknown: the camera sees every way
    OneWay,   // DIRTYPE 1: traffic heading DIRECTION
    BothWays, // DIRTYPE 2: heading DIRECTION or the opposite way
};

struct MapPoint {
    WorldPoint world;
    GeoPoint geo;
    std::int32_t type = 0;
    DirectionKind direction = DirectionKind::None;
    double directionDegrees = 0; // 0 north, clockwise
    db::RowOrigin origin = db::RowOrigin::Camera;
    std::size_t row = 0; // index of the row in the rows the points were made from
};

struct TypeCount {
    std::int32_t type = 0;
    std::size_t count = 0;
    bool operator==(const TypeCount&) const = default;
};

// A cell as a coordinate: the whole text (blanks around it aside) a finite decimal
// number. The unit's number reading would make "abc" a 0 and "12abc" a 12; on a map either
// would be a point where no camera is, so those rows are left out instead.
std::optional<double> coordinateOfCell(std::string_view text);

class MapPoints {
public:
    MapPoints() = default;
    // Rows whose X is not a longitude within ±180 or whose Y is not a latitude within ±90
    // are left out and counted.
    explicit MapPoints(std::span<const db::DatabaseRow> rows);

    const std::vector<MapPoint>& points() const { return points_; }
    bool empty() const { return points_.empty(); }
    std::size_t size() const { return points_.size(); }
    std::size_t leftOut() const { return leftOut_; }
    // Every TYPE among the points, ascending, cameras and user points together.
    const std::vector<TypeCount>& typeCounts() const { return typeCounts_; }
    std::size_t userPointCount() const { return userPoints_; }

    // The smallest box holding every point; across the antimeridian when that is smaller
    // (points in Fiji on both sides of 180° make a narrow box, not the whole world). Empty
    // when there are no points; zero width and height for points all at one place.
    std::optional<WorldRect> bounds() const;

    // Makes the point of row number index (one of the rows the points were made from) anew
    // from the row as it is now, keeping the points in row order; the counts follow.
    // Returns where the row's point is, or would be, in points().
    std::size_t updateRow(std::size_t index, const db::DatabaseRow& row);

private:
    // Adds (change +1) or takes away (-1) the point from the counts.
    void count(const MapPoint& p, int change);

    std::vector<MapPoint> points_;
    std::size_t leftOut_ = 0;
    std::vector<TypeCount> typeCounts_;
    std::size_t userPoints_ = 0;
};

} // namespace gpsu::map
