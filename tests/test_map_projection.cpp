// The map's geometry: Web Mercator as OpenStreetMap's tiles use it, the view's zoom, pan
// and fit, the rows that become points, and the look-up of the point under the mouse.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "map/map_point_index.h"
#include "map/map_points.h"
#include "map/map_projection.h"
#include "map/map_viewport.h"

using namespace gpsu::map;
using gpsu::db::DatabaseRow;
using gpsu::db::RowOrigin;

namespace {

// A camera row made from cell text, x being the longitude and y the latitude. Text rather than
// numbers lets a test pass in cells that cannot be read as coordinates.
DatabaseRow row(const std::string& x, const std::string& y, const std::string& type = "1",
                RowOrigin origin = RowOrigin::Camera) {
    DatabaseRow r;
    // Cells go by position, so their order here has to match the COL_ constants the tests index
    // rows with.
    r.cells = {"1", x, y, type, "50", "0", "0"};
    r.origin = origin;
    return r;
}

std::vector<DatabaseRow> rowsAt(const std::vector<GeoPoint>& places) {
    std::vector<DatabaseRow> rows;
    // std::to_string writes six decimals, so a place moves by up to half a millionth of a degree
    // on its way through the cell text. At zoom 12 a degree is some 2913 pixels, which makes that
    // about 0.0015 pixels, far below the offsets the look-up tests measure.
    for (const GeoPoint& p : places) rows.push_back(row(std::to_string(p.lon), std::to_string(p.lat)));
    return rows;
}

MapViewport view(QSize size, GeoPoint centre, double zoom) {
    MapViewport v(size);
    v.setZoom(zoom);
    v.setCentre(centre);
    return v;
}

} // namespace

TEST(MapProjection, MatchesOpenStreetMapTiles) {
    // Tiles named as OpenStreetMap's servers name them: the point lies in tile (x, y) at that zoom.
    struct Case {
        GeoPoint place;
        int zoom, tileX, tileY;
    };
    const Case cases[] = {
        {{2.3522, 48.8566}, 10, 518, 352},     // Paris
        {{-74.0060, 40.7128}, 12, 1205, 1540}, // New York
        {{151.2093, -33.8688}, 8, 235, 153},   // Sydney
        {{0, 0}, 1, 1, 1},
    };
    for (const Case& c : cases) {
        // World coordinates run from 0 to 1 across the map, so multiplying by 2^zoom and rounding
        // down gives the tile. Paris: (2.3522 + 180) / 360 is 0.50653, times 1024 is 518.7, hence
        // tile 518. The point (0, 0) at zoom 1 falls exactly on a tile border, 0.5 * 2 = 1, and
        // belongs to the tile south-east of it.
        const WorldPoint w = toWorld(c.place);
        EXPECT_EQ(int(std::floor(w.x * std::exp2(c.zoom))), c.tileX) << c.place.lon;
        EXPECT_EQ(int(std::floor(w.y * std::exp2(c.zoom))), c.tileY) << c.place.lat;
    }
    EXPECT_DOUBLE_EQ(worldPixels(0), 256);
    EXPECT_DOUBLE_EQ(worldPixels(3.5), 256 * std::exp2(3.5));
}

TEST(MapProjection, RoundTripsAndHoldsThePolesAndTheAntimeridian) {
    // The outer longitudes stop just short of 180 and the latitudes at 85, inside MAX_LATITUDE, so
    // neither wrapping nor clamping may change them on the way back.
    for (const GeoPoint p : {GeoPoint{0, 0}, GeoPoint{4.8357, 45.764}, GeoPoint{-179.9999, -85}, GeoPoint{179.9999, 85},
                             GeoPoint{-0.0001, 0.0001}}) {
        const GeoPoint back = fromWorld(toWorld(p));
        EXPECT_NEAR(back.lon, p.lon, 1e-9);
        EXPECT_NEAR(back.lat, p.lat, 1e-9);
    }
    // Beyond Mercator's square world the poles are drawn on its edge.
    EXPECT_EQ(toWorld({10, 90}).y, 0.0);
    // World y grows southwards: 0 is the north edge and 1 the south edge.
    EXPECT_EQ(toWorld({10, -90}).y, 1.0);
    // A y of -3 lies above the world and is held to its top edge before it becomes a latitude.
    EXPECT_NEAR(fromWorld({0.5, -3}).lat, MAX_LATITUDE, 1e-9);
    // 180°E and 180°W are one meridian; longitudes beyond wrap round.
    EXPECT_EQ(toWorld({180, 0}).x, toWorld({-180, 0}).x);
    EXPECT_NEAR(toWorld({190, 0}).x, toWorld({-170, 0}).x, 1e-15);
    // 540.5 less one turn is 180.5, still out of range, and less another is -179.5.
    EXPECT_NEAR(wrapLongitude(540.5), -179.5, 1e-12);
    // The delta goes from the first x to the second by the shorter way round: 0.01 - 0.99 is
    // -0.98, and adding one whole world gives 0.02, a small step east.
    EXPECT_NEAR(worldXDelta(0.99, 0.01), 0.02, 1e-15);
    EXPECT_NEAR(worldXDelta(0.01, 0.99), -0.02, 1e-15);
}

TEST(MapViewport, PixelsAndPlacesRoundTripAtAnyZoomAndCentre) {
    const MapViewport views[] = {
        view({1200, 800}, {4.8, 45.7}, 6.2),
        view({1200, 800}, {179.99, -16.5}, 9), // the view spans the antimeridian
        view({300, 200}, {0, 0}, MapViewport::MIN_ZOOM),
        view({64, 64}, {-70, 84}, 18.5),
    };
    for (const MapViewport& v : views) {
        // The centre sits at half the size, not half of size minus one, so an even width such as
        // 1200 puts it at 600.
        EXPECT_NEAR(v.geoToPixel(v.centre()).x(), v.size().width() / 2.0, 1e-6);
        EXPECT_NEAR(v.geoToPixel(v.centre()).y(), v.size().height() / 2.0, 1e-6);
        for (const QPointF pixel :
             {QPointF(0, 0), QPointF(17.25, 3.5), QPointF(v.size().width() - 1, v.size().height() - 1)}) {
            const WorldPoint w = v.pixelToWorldUnwrapped(pixel);
            // Half a world or more from the centre, a pixel shows a repeat of a place that
            // geoToPixel draws in its copy nearer the centre, so it would not come back to the
            // same pixel. Above or below the world there is no place to come back from.
            if (w.y < 0 || w.y > 1 || std::abs(w.x - v.centreWorld().x) >= 0.5)
                continue; // another copy, or beyond the edge
            const QPointF back = v.geoToPixel(v.pixelToGeo(pixel));
            EXPECT_NEAR(back.x(), pixel.x(), 1e-6) << v.zoom();
            EXPECT_NEAR(back.y(), pixel.y(), 1e-6) << v.zoom();
        }
    }
    // Across the antimeridian the point east of it is drawn east of the centre, not a world away.
    const MapViewport fiji = views[1];
    // The place is 0.02 degrees east of the centre. At zoom 9 a degree is about 364 pixels, so it
    // should be drawn near x = 607.
    EXPECT_GT(fiji.geoToPixel({-179.99, -16.5}).x(), 600);
    EXPECT_LT(fiji.geoToPixel({-179.99, -16.5}).x(), 1200);
}

TEST(MapViewport, ZoomAboutAPixelKeepsItsPlaceAndStaysInRange) {
    struct Case {
        QPointF pixel;
        double levels;
    };
    const Case cases[] = {{{10, 20}, 1}, {{1190, 790}, -2.5}, {{600, 400}, 0.25}, {{0, 799}, 3}};
    for (const Case& c : cases) {
        MapViewport v = view({1200, 800}, {4.8, 45.7}, 8);
        const GeoPoint before = v.pixelToGeo(c.pixel);
        // Zooming has to shift the centre as well, or the place under any pixel but the middle one
        // would slide away.
        v.zoomAbout(c.pixel, c.levels);
        EXPECT_DOUBLE_EQ(v.zoom(), 8 + c.levels);
        const GeoPoint after = v.pixelToGeo(c.pixel);
        EXPECT_NEAR(after.lon, before.lon, 1e-9);
        EXPECT_NEAR(after.lat, before.lat, 1e-9);
    }
    MapViewport v = view({1200, 800}, {4.8, 45.7}, 18);
    // 18 + 10 would pass the top of the range and the next step the bottom; both stop at the
    // limit.
    v.zoomAbout({5, 5}, 10);
    EXPECT_EQ(v.zoom(), MapViewport::MAX_ZOOM);
    v.zoomAbout({5, 5}, -100);
    EXPECT_EQ(v.zoom(), MapViewport::MIN_ZOOM);
    // Comparisons with NaN are false, so an ordinary clamp would hand it on, and every pixel
    // worked out from the zoom would then be NaN too.
    v.setZoom(std::nan(""));
    EXPECT_EQ(v.zoom(), MapViewport::MIN_ZOOM);
}

TEST(MapViewport, PanMovesThePlaceUnderThePointerWithItAndWrapsEastWest) {
    MapViewport v = view({1200, 800}, {4.8, 45.7}, 7);
    const GeoPoint grabbed = v.pixelToGeo({300, 300});
    // The offset is the pointer's own movement, and the picture follows it: the place at (300,
    // 300) goes to (300 - 40, 300 + 25). The centre therefore moves the opposite way.
    v.panBy({-40, 25});
    EXPECT_NEAR(v.geoToPixel(grabbed).x(), 260, 1e-6);
    EXPECT_NEAR(v.geoToPixel(grabbed).y(), 325, 1e-6);

    // Moving the view east past 180° brings it round to the west, the centre's longitude in range.
    MapViewport east = view({1200, 800}, {179.5, 0}, 4);
    // Dragging left moves the view east. At zoom 4 the world is 4096 pixels wide, so two degrees
    // are about 22.8 pixels, and 179.5 + 2 = 181.5 wraps to -178.5.
    east.panBy({-east.worldPixels() / 360 * 2, 0}); // two degrees
    EXPECT_NEAR(east.centre().lon, -178.5, 1e-9);
    // North and south the world ends: the centre stops at its edge.
    MapViewport north = view({1200, 800}, {0, 80}, 4);
    // Dragging down moves the view north; both drags are far longer than the 4096 pixels of the
    // world.
    north.panBy({0, 1e7});
    EXPECT_NEAR(north.centre().lat, MAX_LATITUDE, 1e-9);
    north.panBy({0, -1e9});
    EXPECT_NEAR(north.centre().lat, -MAX_LATITUDE, 1e-9);
}

TEST(MapViewport, FitPutsEveryPointInsideTheMargins) {
    struct Case {
        const char* name;
        std::vector<GeoPoint> places;
        QSize size;
    };
    const Case cases[] = {
        {"a country", {{-4.5, 42.5}, {8, 51}, {2.35, 48.85}, {4.8, 45.7}}, {1200, 800}},
        {"a tall one", {{-70, -55}, {-68, -17}}, {800, 1200}},
        {"across the antimeridian", {{179.2, -16}, {-179.6, -18.2}, {178.4, -17.1}}, {600, 400}},
        {"all of the world", {{-180, -90}, {180, 90}, {0, 0}, {-179.9, 85}}, {1024, 1024}},
        {"the poles and 180", {{180, 90}, {180, -90}}, {800, 800}},
    };
    // Left, top, right and bottom all differ, so a fit that swapped two of them, or centred on the
    // whole picture instead of the room left over, would push a point past a margin. In the 1200
    // by 800 picture the room is 970 by 770.
    const QMarginsF margins(30, 20, 200, 10);
    for (const Case& c : cases) {
        const MapPoints points(rowsAt(c.places));
        MapViewport v(c.size);
        // bounds() is empty when no row became a point; each case here has places on the map, so
        // it can be dereferenced.
        v.fitTo(*points.bounds(), margins);
        for (const MapPoint& p : points.points()) {
            const QPointF at = v.worldToPixel(p.world);
            // The outermost points lie right on the margins when the fit is tight, so the
            // comparison allows for rounding.
            EXPECT_GE(at.x(), margins.left() - 1e-6) << c.name;
            EXPECT_LE(at.x(), c.size.width() - margins.right() + 1e-6) << c.name;
            EXPECT_GE(at.y(), margins.top() - 1e-6) << c.name;
            EXPECT_LE(at.y(), c.size.height() - margins.bottom() + 1e-6) << c.name;
        }
    }
    // Both sides of 180° make a narrow box, not the whole world.
    MapViewport fiji({600, 400});
    fiji.fitTo(*MapPoints(rowsAt(cases[2].places)).bounds(), margins);
    // The box runs from 178.4 to 180.4, two degrees wide, and its height sets the zoom, at about
    // 7.8. Taken the long way round it would be 358 degrees wide and the zoom would come out near
    // 0.5.
    EXPECT_GT(fiji.zoom(), 7);
}

TEST(MapViewport, FitToOnePlaceOrAZeroSizedPictureStaysSane) {
    // Two rows at one place give a box of no width or height, which fits at any zoom, so
    // FIT_MAX_ZOOM has to decide.
    const MapPoints one(rowsAt({{4.8357, 45.764}, {4.8357, 45.764}}));
    MapViewport v({1200, 800});
    v.fitTo(*one.bounds(), QMarginsF(40, 40, 40, 40));
    EXPECT_EQ(v.zoom(), MapViewport::FIT_MAX_ZOOM);
    EXPECT_NEAR(v.geoToPixel({4.8357, 45.764}).x(), 600, 1e-6);
    EXPECT_NEAR(v.geoToPixel({4.8357, 45.764}).y(), 400, 1e-6);

    // Margins wider than the picture are dropped rather than fitting into negative room.
    MapViewport tiny(QSize(0, -5));
    // A size of nothing or less is raised to one pixel each way, which keeps later divisions by it
    // finite.
    EXPECT_EQ(tiny.size(), QSize(1, 1));
    tiny.fitTo(*MapPoints(rowsAt({{-10, -10}, {10, 10}})).bounds(), QMarginsF(40, 40, 40, 40));
    EXPECT_TRUE(std::isfinite(tiny.zoom()));
    EXPECT_GE(tiny.zoom(), MapViewport::MIN_ZOOM);
    EXPECT_TRUE(std::isfinite(tiny.pixelToGeo({0, 0}).lon));
}

TEST(MapPoints, LeavesOutRowsWithoutAPositionAndCountsTypes) {
    struct Case {
        const char* x;
        const char* y;
        bool placed;
    };
    // Blanks around a number, a leading plus, exponents and the very ends of the ranges are
    // accepted. Trailing letters, nan, inf, overflow, hexadecimal, a doubled sign and a decimal
    // comma leave the row out, as does one bad cell beside a good one.
    const Case cases[] = {
        {"4.8357", "45.7640", true}, {" 4.8 ", "\t45.7", true}, {"+4.8", "-45.7", true}, {"1e1", "2.5E1", true},
        {"180", "-90", true},        {"-180.0", "90.0", true},  {"", "45", false},       {"abc", "45", false},
        {"12abc", "45", false},      {"4.8", "nan", false},     {"inf", "4", false},     {"180.0001", "0", false},
        {"0", "-90.5", false},       {"1e400", "0", false},     {"0x10", "0", false},    {"+-4", "0", false},
        {"4,8", "45", false},        {"-", "45", false},
    };
    std::vector<DatabaseRow> rows;
    std::size_t placed = 0;
    for (const Case& c : cases) {
        rows.push_back(row(c.x, c.y));
        placed += c.placed;
        // The range is tested here beside the parsing, as longitude and latitude have different
        // limits. The order of the && matters: an empty result must not be dereferenced.
        EXPECT_EQ(coordinateOfCell(c.x) && coordinateOfCell(c.y) && std::abs(*coordinateOfCell(c.x)) <= 180 &&
                      std::abs(*coordinateOfCell(c.y)) <= 90,
                  c.placed)
            << c.x << " " << c.y;
    }
    const MapPoints points(rows);
    EXPECT_EQ(points.size(), placed);
    EXPECT_EQ(points.leftOut(), rows.size() - placed);
    // Each point names the row it stands for.
    EXPECT_EQ(points.points()[1].row, 1u);
    // This row's latitude cell begins with a tab, so the value shows that the blanks were dropped.
    EXPECT_NEAR(points.points()[1].geo.lat, 45.7, 1e-12);

    const MapPoints typed(std::vector<DatabaseRow>{row("1", "1", "3"), row("2", "2", "1", RowOrigin::UserPoint),
                                                   row("3", "3", "3"), row("4", "4", "x"), row("5", "5", "300")});
    // Counts come sorted by TYPE. Text that is no number counts as TYPE 0, and 300 stays 300,
    // where a single byte would have turned it into 44.
    EXPECT_EQ(typed.typeCounts(), (std::vector<TypeCount>{{0, 1}, {1, 1}, {3, 2}, {300, 1}}));
    EXPECT_EQ(typed.userPointCount(), 1u);
    // Without points there is no box, so callers must check before using bounds().
    EXPECT_FALSE(MapPoints().bounds());
}

TEST(MapPoints, ReadsTheDirectionAsTheImageBuilderDoes) {
    std::vector<DatabaseRow> rows(4, row("1", "1"));
    rows[0][gpsu::db::COL_DIRTYPE] = "1";
    rows[0][gpsu::db::COL_DIRECTION] = "270";
    rows[1][gpsu::db::COL_DIRTYPE] = "2";
    rows[2][gpsu::db::COL_DIRTYPE] = "7";
    rows[3][gpsu::db::COL_DIRTYPE] = "";
    const MapPoints points(rows);
    // 1 is one way and 2 both ways; a number outside those, such as 7, and an empty cell both mean
    // no direction, and the row still becomes a point.
    EXPECT_EQ(points.points()[0].direction, DirectionKind::OneWay);
    EXPECT_EQ(points.points()[0].directionDegrees, 270);
    EXPECT_EQ(points.points()[1].direction, DirectionKind::BothWays);
    EXPECT_EQ(points.points()[2].direction, DirectionKind::None);
    EXPECT_EQ(points.points()[3].direction, DirectionKind::None);
}

TEST(MapPointIndex, FindsTheNearestPointInReachAndNothingBeyond) {
    const MapViewport v = view({1200, 800}, {4.8, 45.7}, 12);
    // Places are worked out from pixels of this same view, so the distances below hold whatever
    // the projection does.
    auto at = [&](QPointF pixel) { return v.pixelToGeo(pixel); };
    // Pixel offsets from (600, 400); the look-up asks within 8 pixels.
    const std::vector<GeoPoint> places{at({606, 400}), at({600, 403}), at({700, 400}), at({608.5, 400}),
                                       at({600, 403})};
    const MapPoints points(rowsAt(places));
    const MapPointIndex index(points);
    EXPECT_EQ(index.nearest(v, {600, 400}, 8), 1u);             // the nearer of two in reach; of equals, the first
    EXPECT_EQ(index.nearest(v, {606, 400}, 8), 0u);             // exactly on one
    EXPECT_EQ(index.nearest(v, {700, 391.5}, 8), std::nullopt); // 8.5 pixels away
    EXPECT_EQ(index.nearest(v, {700, 392.5}, 8), 2u);
    // The nearest points are at x = 608.5 and x = 700, 41.5 and 50 pixels away.
    EXPECT_EQ(index.nearest(v, {650, 400}, 8), std::nullopt);
    EXPECT_EQ(index.nearest(v, {600, 400}, -1), std::nullopt);
    // An index never given points and one built from none both answer with nothing.
    EXPECT_EQ(MapPointIndex().nearest(v, {600, 400}, 8), std::nullopt);
    EXPECT_EQ(MapPointIndex(MapPoints()).nearest(v, {600, 400}, 8), std::nullopt);
}

TEST(MapPointIndex, FindsPointsAcrossTheAntimeridianAndAtOnePlace) {
    const MapPoints points(rowsAt({{179.999, -17}, {-179.999, -17}, {0, 0}, {-179.9995, -17}}));
    const MapPointIndex index(points);
    MapViewport v = view({800, 600}, {180, -17}, 14); // some 11.6 pixels a thousandth of a degree
    // The points either side of the line are 0.002 degrees apart, about 23 pixels, so a reach of 2
    // can only find the one asked for.
    EXPECT_EQ(index.nearest(v, v.geoToPixel({-179.999, -17}), 2), 1u);
    EXPECT_EQ(index.nearest(v, v.geoToPixel({179.999, -17}), 2), 0u);
    // West of 180° the nearest point lies east of it, 7 pixels away; the one west, 10.5.
    EXPECT_EQ(index.nearest(v, v.geoToPixel({179.9999, -17}), 8), 3u);
    // The pixel asked about now lies some 1166 pixels west of the centre, outside the picture, and
    // the look-up still has to cross the line to find point 3.
    v.setCentre({-179.9, -17}); // the same from a view whose centre is east of the line
    EXPECT_EQ(index.nearest(v, v.geoToPixel({179.9999, -17}), 8), 3u);

    const MapPoints same(rowsAt(std::vector<GeoPoint>(50, GeoPoint{4.8, 45.7})));
    const MapPointIndex sameIndex(same);
    v = view({800, 600}, {4.8, 45.7}, 10);
    // The pixel is 2 pixels from all fifty points; among equals the lowest index wins.
    EXPECT_EQ(sameIndex.nearest(v, {402, 300}, 3), 0u);
}

TEST(MapPointIndex, AgreesWithReadingEveryPoint) {
    // A fixed seed repeats the same places on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> lon(-5, 9), lat(42, 51), px(0, 1200), py(0, 800);
    std::vector<GeoPoint> places(3000);
    for (GeoPoint& p : places) p = {lon(random), lat(random)};
    const MapPoints points(rowsAt(places));
    const MapPointIndex index(points);
    // At zoom 2 all the places crowd into some 40 pixels of width, so one look-up may have to
    // choose among very many. At zoom 13 the view spans only about 0.2 degrees, and most look-ups
    // should find nothing.
    for (const double zoom : {2.0, 6.0, 9.5, 13.0}) {
        const MapViewport v = view({1200, 800}, {2, 46.5}, zoom);
        for (int k = 0; k < 300; ++k) {
            const QPointF pixel(px(random), py(random));
            std::optional<std::size_t> expected;
            double best = 12.0 * 12.0;
            for (std::size_t i = 0; i < points.size(); ++i) {
                const QPointF d = v.worldToPixel(points.points()[i].world) - pixel;
                const double dd = d.x() * d.x() + d.y() * d.y();
                // The rules the index must share: a point exactly 12 pixels away still counts,
                // through the second condition, and a later point at an equal distance does not
                // replace an earlier one.
                if (dd < best || (dd == best && !expected)) {
                    expected = i;
                    best = dd;
                }
            }
            // Both sides are optional, so finding nothing has to agree as well.
            ASSERT_EQ(index.nearest(v, pixel, 12), expected) << "zoom " << zoom;
        }
    }
}
