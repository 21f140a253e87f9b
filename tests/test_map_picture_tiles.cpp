// db map's picture over tiles: each tile of the view counted once, drawn or missing; the
// graticule where one is missing; the wait bounded; the credit only for tiles shown.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <set>

#include "cli/map_tile_fetch.h"
#include "map/map_painter.h"
#include "map/map_picture.h"
#include "map/map_points.h"
#include "support/temp_dir.h"
#include "support/tile_server.h"
#include "tiles/tile_cache.h"
#include "tiles/tile_loader.h"
#include "tiles/tile_settings.h"

using namespace std::chrono_literals;
using gpsu::cli::FetchedTiles;
using gpsu::cli::fetchPictureTiles;
using gpsu::cli::missingTilesWarning;
using gpsu::db::DatabaseRow;
using gpsu::map::GeoPoint;
using gpsu::map::MapPoints;
using gpsu::map::MapViewport;
using gpsu::test::TempDir;
using gpsu::test::TileServer;
using gpsu::tiles::TileId;
using gpsu::tiles::TileLoader;
using gpsu::tiles::TileSettings;

namespace {

MapPoints onePoint(const char* x, const char* y) {
    DatabaseRow r;
    r.cells = {"1", x, y, "1", "50", "0", "0"};
    const DatabaseRow rows[] = {r};
    return MapPoints(rows);
}

MapViewport viewAt(double lon, double lat, double zoom, QSize size) {
    MapViewport view(size);
    view.setZoom(zoom);
    view.setCentre(GeoPoint{lon, lat});
    return view;
}

// The tile at a pixel of the view, at tile zoom z; nothing off the world or near a tile's
// edge, where scaling blends neighbours.
std::optional<TileId> tileAt(const MapViewport& view, int z, QPoint pixel) {
    const int n = 1 << z;
    const auto world = view.pixelToWorldUnwrapped(QPointF(pixel) + QPointF(0.5, 0.5));
    if (world.y < 0 || world.y >= 1) return std::nullopt;
    const double fx = world.x * n - std::floor(world.x * n), fy = world.y * n - std::floor(world.y * n);
    const double margin = 2 / (view.worldPixels() / n);
    if (fx < margin || fx > 1 - margin || fy < margin || fy > 1 - margin) return std::nullopt;
    return TileId{z, ((int(std::floor(world.x * n)) % n) + n) % n, int(std::floor(world.y * n))};
}

// The tiles asked for since the first requests.
std::set<QString> requestedPaths(const TileServer& server, std::size_t first = 0) {
    std::set<QString> paths;
    for (std::size_t i = first; i < server.requests().size(); ++i) paths.insert(server.requests()[i].path);
    return paths;
}

struct Checked {
    int tiles = 0, graticule = 0;
};

// Wherever the picture without tiles shows only the background or a graticule line, the
// one with them shows the colour of the tile there when shown(tile), else the same.
Checked expectTilesUnder(const QImage& withTiles, const QImage& without, const MapViewport& view, int z,
                         const std::function<bool(TileId)>& shown) {
    const gpsu::map::MapStyle style;
    Checked checked;
    // Inside the frame, away from the graticule's labels (left and bottom, where their halo
    // is the background's colour) and the credit (bottom right).
    for (int y = 1; y < without.height() - 30; y += 11) {
        for (int x = 60; x < without.width() - 1; x += 11) {
            const QColor plain = without.pixelColor(x, y);
            const std::optional<TileId> tile = tileAt(view, z, {x, y});
            if (!tile || (plain != style.background && plain != style.gridLine && plain != style.gridAxis)) continue;
            const QColor got = withTiles.pixelColor(x, y);
            if (shown(*tile)) {
                EXPECT_EQ(got, TileServer::tileColour(tile->z, tile->x, tile->y)) << x << "," << y;
                ++checked.tiles;
            } else {
                EXPECT_EQ(got, plain) << x << "," << y;
                ++checked.graticule;
            }
        }
    }
    return checked;
}

class PictureTilesTest : public ::testing::Test {
protected:
    TempDir dir;
    TileServer server;
    QString cacheDir = QString::fromStdString((dir / "tiles").string());

    TileSettings settings() const {
        TileSettings made(server.urlTemplate(), cacheDir);
        made.attribution = QStringLiteral("Tiles: Example");
        return made;
    }
};

} // namespace

TEST(MapPictureTiles, WithoutTilesThePictureIsTheGraticulePicture) {
    const MapPoints points = onePoint("4.8357", "45.7640");
    const QSize size(300, 200);
    const MapViewport view = gpsu::map::fittedViewport(points, size, gpsu::map::MapPainter());
    gpsu::map::PictureTiles none{QImage(size, QImage::Format_ARGB32_Premultiplied), false, {}};
    none.image.fill(Qt::transparent);
    const QImage plain = gpsu::map::renderMapPicture(points, size);
    EXPECT_EQ(gpsu::map::renderMapPicture(points, view, {}), plain);
    EXPECT_EQ(gpsu::map::renderMapPicture(points, view, none), plain);
}

TEST_F(PictureTilesTest, EachTileOfTheViewIsCountedOnceAndDrawnWhereItBelongs) {
    struct Case {
        const char* where;
        MapViewport view;
        int z;
        int tiles;
    };
    const Case cases[] = {
        // The world four times over: one tile, counted once.
        {"whole world", viewAt(0, 0, 0, QSize(1024, 256)), 0, 1},
        {"a city, zoom between two", viewAt(4.85, 45.76, 12.4, QSize(600, 400)), 12, -1},
        {"across 180 degrees", viewAt(180, 0, 3, QSize(512, 256)), 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const std::size_t before = server.requests().size();
        TileLoader loader(settings());
        const FetchedTiles fetched = fetchPictureTiles(loader, c.view, 30s);
        EXPECT_EQ(fetched.missing, 0);
        EXPECT_FALSE(fetched.timedOut);
        EXPECT_TRUE(fetched.tiles.covered);
        EXPECT_EQ(fetched.shown, int(requestedPaths(server, before).size()));
        if (c.tiles > 0) {
            EXPECT_EQ(fetched.shown, c.tiles);
        }
        EXPECT_EQ(missingTilesWarning(fetched, QStringLiteral("127.0.0.1")), "");
        EXPECT_EQ(fetched.tiles.attribution, QStringLiteral("Tiles: Example"));

        const MapPoints points = onePoint("0", "-80");
        const Checked checked =
            expectTilesUnder(gpsu::map::renderMapPicture(points, c.view, fetched.tiles),
                             gpsu::map::renderMapPicture(points, c.view, {}), c.view, c.z, [](TileId) { return true; });
        EXPECT_GT(checked.tiles, 100);
        for (const auto& request : server.requests()) ASSERT_EQ(request.status, 200);
        std::filesystem::remove_all(dir / "tiles");
    }
}

TEST_F(PictureTilesTest, TilesThatCouldNotBeHadLeaveTheGraticuleInTheirPlace) {
    const MapViewport view = viewAt(4.85, 45.76, 10, QSize(600, 400));
    // The tiles of the left half come from the cache; the server has none.
    gpsu::tiles::TileCache cache(cacheDir);
    std::set<std::pair<int, int>> cached;
    for (int x = 0; x < 300; x += 8) {
        for (int y = 0; y < 400; y += 8) {
            const std::optional<TileId> tile = tileAt(view, 10, {x, y});
            if (!tile || !cached.insert({tile->x, tile->y}).second) continue;
            const QColor colour = TileServer::tileColour(tile->z, tile->x, tile->y);
            ASSERT_TRUE(
                cache.store(*tile, {TileServer::tilePng(colour), QDateTime::currentDateTimeUtc().addDays(30), {}, {}}));
        }
    }
    ASSERT_GT(cached.size(), 1u);
    server.setAnswer(TileServer::Answer::NotFound);
    TileLoader loader(settings());
    const FetchedTiles fetched = fetchPictureTiles(loader, view, 30s);
    EXPECT_FALSE(fetched.timedOut);
    EXPECT_FALSE(fetched.tiles.covered);
    EXPECT_EQ(fetched.shown, int(cached.size()));
    EXPECT_EQ(fetched.missing, int(requestedPaths(server).size()));
    EXPECT_GT(fetched.missing, 1);
    EXPECT_EQ(missingTilesWarning(fetched, QStringLiteral("127.0.0.1")),
              std::to_string(fetched.missing) + " of " + std::to_string(fetched.missing + fetched.shown) +
                  " map tiles could not be had from 127.0.0.1 (it could not be reached, or refused them): the "
                  "degree grid is drawn in their place");
    // Some tiles show: their credit is due.
    EXPECT_EQ(fetched.tiles.attribution, QStringLiteral("Tiles: Example"));

    const MapPoints points = onePoint("0", "-80");
    const Checked checked = expectTilesUnder(gpsu::map::renderMapPicture(points, view, fetched.tiles),
                                             gpsu::map::renderMapPicture(points, view, {}), view, 10, [&](TileId tile) {
                                                 return cached.count({tile.x, tile.y}) > 0;
                                             });
    EXPECT_GT(checked.tiles, 100);
    EXPECT_GT(checked.graticule, 100);
}

TEST_F(PictureTilesTest, TheWaitEndsAtItsBoundThoughNothingCame) {
    server.setHolding(true);
    const MapViewport view = viewAt(4.85, 45.76, 8, QSize(400, 300));
    // Over before it starts, and one that must wake up by itself: nothing else will.
    for (const std::chrono::milliseconds wait : {0ms, 20ms}) {
        SCOPED_TRACE(wait.count());
        TileLoader loader(settings());
        const FetchedTiles fetched = fetchPictureTiles(loader, view, wait);
        EXPECT_TRUE(fetched.timedOut);
        EXPECT_EQ(fetched.shown, 0);
        EXPECT_GT(fetched.missing, 1);
        // No tile of the server shows: nothing to credit.
        EXPECT_EQ(fetched.tiles.attribution, QString());
        EXPECT_EQ(missingTilesWarning(fetched, QStringLiteral("127.0.0.1")),
                  std::to_string(fetched.missing) + " of " + std::to_string(fetched.missing) +
                      " map tiles did not come from 127.0.0.1 within 0 s: the degree grid is drawn in their place");
    }
}
