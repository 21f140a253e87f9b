#include "map/map_points.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "database/c_number.h"
#include "database/camera_values.h"
#include "database/decimal_places.h"

namespace gpsu::map {

namespace {

DirectionKind directionKind(std::int32_t dirType) {
    switch (dirType) {
    case 1: return DirectionKind::OneWay;
    case 2: return DirectionKind::BothWays;
    default: return DirectionKind::None;
    }
}

// The row's point, none when its X and Y are no place.
std::optional<MapPoint> pointOfRow(const db::DatabaseRow& row, std::size_t index) {
    const std::optional<double> lon = coordinateOfCell(row[db::COL_X]);
    const std::optional<double> lat = coordinateOfCell(row[db::COL_Y]);
    if (!lon || !lat || std::abs(*lon) > 180.0 || std::abs(*lat) > 90.0) return std::nullopt;
    MapPoint p;
    p.geo = {*lon, *lat};
    p.world = toWorld(p.geo);
    // The other cells are read as the image builder reads them, so the map shows what
    // the unit will be given.
    p.type = db::textToInt(row[db::COL_TYPE]);
    p.direction = directionKind(db::textToInt(row[db::COL_DIRTYPE]));
    p.directionDegrees = double(db::textToInt(row[db::COL_DIRECTION]));
    p.origin = row.origin;
    p.row = index;
    return p;
}

} // namespace

std::optional<double> coordinateOfCell(std::string_view text) {
    // Trimmed as the readers trim, placed on the unit's grid as the image builder places
    // it: the map shows where the unit will put the camera.
    const std::optional<db::TenThousandths> value = db::decimalTenThousandths(db::trimBlanks(text));
    if (!value) return std::nullopt;
    return double(value->value()) / 10000.0;
}

MapPoints::MapPoints(std::span<const db::DatabaseRow> rows) {
    points_.reserve(rows.size());
    std::map<std::int32_t, std::size_t> types;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::optional<MapPoint> p = pointOfRow(rows[i], i);
        if (!p) {
            ++leftOut_;
            continue;
        }
        ++types[p->type];
        userPoints_ += p->origin == db::RowOrigin::UserPoint;
        points_.push_back(*p);
    }
    for (const auto& [type, count] : types) typeCounts_.push_back({type, count});
}

std::size_t MapPoints::updateRow(std::size_t index, const db::DatabaseRow& row) {
    const auto at = std::lower_bound(points_.begin(), points_.end(), index,
                                     [](const MapPoint& p, std::size_t i) { return p.row < i; });
    const bool had = at != points_.end() && at->row == index;
    if (had) count(*at, -1);
    else --leftOut_;
    const std::size_t place = std::size_t(at - points_.begin());
    std::optional<MapPoint> p = pointOfRow(row, index);
    if (!p) {
        ++leftOut_;
        if (had) points_.erase(at);
        return place;
    }
    count(*p, +1);
    if (had) *at = *p;
    else points_.insert(at, *p);
    return place;
}

void MapPoints::count(const MapPoint& p, int change) {
    userPoints_ = std::size_t(std::int64_t(userPoints_) + (p.origin == db::RowOrigin::UserPoint ? change : 0));
    const auto at = std::lower_bound(typeCounts_.begin(), typeCounts_.end(), p.type,
                                     [](const TypeCount& t, std::int32_t type) { return t.type < type; });
    if (at != typeCounts_.end() && at->type == p.type) {
        at->count = std::size_t(std::int64_t(at->count) + change);
        if (at->count == 0) typeCounts_.erase(at);
    } else if (change > 0) {
        typeCounts_.insert(at, {p.type, std::size_t(change)});
    }
}

std::optional<WorldRect> MapPoints::bounds() const {
    if (points_.empty()) return std::nullopt;
    std::vector<double> xs;
    xs.reserve(points_.size());
    double top = 1, bottom = 0;
    for (const MapPoint& p : points_) {
        xs.push_back(p.world.x);
        top = std::min(top, p.world.y);
        bottom = std::max(bottom, p.world.y);
    }
    std::sort(xs.begin(), xs.end());
    // The box east and west is the world less its widest empty stretch of longitude; the
    // stretch that wraps from the easternmost point round to the westernmost counts too.
    double widestGap = xs.front() + 1.0 - xs.back();
    double left = xs.front();
    for (std::size_t i = 1; i < xs.size(); ++i) {
        if (xs[i] - xs[i - 1] > widestGap) {
            widestGap = xs[i] - xs[i - 1];
            left = xs[i];
        }
    }
    return WorldRect{left, top, std::max(0.0, 1.0 - widestGap), bottom - top};
}

} // namespace gpsu::map
