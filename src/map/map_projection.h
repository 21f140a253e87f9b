#pragma once
// Where a longitude and latitude land on the map picture: spherical Web Mercator, as
// OpenStreetMap's tiles use it, so that tiles drawn under the points later line up.
//
// World coordinates are zoom-free: x runs from 0 at 180°W to 1 at 180°E, y from 0 at the
// northern edge of the world (MAX_LATITUDE) to 1 at the southern one. At zoom z the world
// is worldPixels(z) = 256·2^z pixels wide and high, so a tile is 256 pixels at whole zooms.

#include <cmath>

namespace gpsu::map {

inline constexpr double TILE_PIXELS = 256.0;
// The latitude at which the square Mercator world ends (atan(sinh(π))): beyond it the
// projection runs off to infinity, so points nearer the poles are drawn on the edge.
inline constexpr double MAX_LATITUDE = 85.0511287798066;

struct GeoPoint {
    double lon = 0; // degrees, east positive
    double lat = 0; // degrees, north positive
    bool operator==(const GeoPoint&) const = default;
};

struct WorldPoint {
    double x = 0;
    double y = 0;
    bool operator==(const WorldPoint&) const = default;
};

// A box of the world. It may cross the antimeridian: then left + width goes past 1.
struct WorldRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    WorldPoint centre() const { return {left + width / 2, top + height / 2}; }
};

inline double worldPixels(double zoom) { return TILE_PIXELS * std::exp2(zoom); }

// Any longitude into [-180, 180).
double wrapLongitude(double lon);
// Any x into [0, 1): the world repeats east and west.
double wrapWorldX(double x);
// The shortest signed way from one world x to another, in (-0.5, 0.5].
double worldXDelta(double from, double to);

// Longitudes are wrapped, latitudes held within ±MAX_LATITUDE.
WorldPoint toWorld(GeoPoint geo);
// The inverse of toWorld inside the world. y beyond its edges is held at them; x is wrapped.
GeoPoint fromWorld(WorldPoint world);

} // namespace gpsu::map
