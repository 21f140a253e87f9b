#include "map/map_projection.h"

#include <algorithm>
#include <numbers>

namespace gpsu::map {

double wrapWorldX(double x) {
    double wrapped = x - std::floor(x);
    // floor of a value just below an integer can leave exactly 1.0 after rounding.
    if (wrapped >= 1.0) wrapped = 0.0;
    return wrapped;
}

double wrapLongitude(double lon) { return wrapWorldX((lon + 180.0) / 360.0) * 360.0 - 180.0; }

double worldXDelta(double from, double to) {
    double d = to - from;
    d -= std::round(d);
    if (d <= -0.5) d += 1.0;
    return d;
}

WorldPoint toWorld(GeoPoint geo) {
    const double lat = std::clamp(geo.lat, -MAX_LATITUDE, MAX_LATITUDE) * std::numbers::pi / 180.0;
    const double y = 0.5 - std::log(std::tan(std::numbers::pi / 4 + lat / 2)) / (2 * std::numbers::pi);
    // 180°E is the same meridian as 180°W; keeping it at x = 1 would make the two differ.
    return {wrapWorldX((geo.lon + 180.0) / 360.0), std::clamp(y, 0.0, 1.0)};
}

GeoPoint fromWorld(WorldPoint world) {
    const double y = std::clamp(world.y, 0.0, 1.0);
    const double lat = std::atan(std::sinh(std::numbers::pi * (1 - 2 * y))) * 180.0 / std::numbers::pi;
    return {wrapWorldX(world.x) * 360.0 - 180.0, lat};
}

} // namespace gpsu::map
