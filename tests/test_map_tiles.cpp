// The map's tiles: which addresses are taken, how long a tile is kept, the disk cache, and
// the loader against a tile server on the loopback address (politeness, the cache, the
// revalidation, the back-off after failures, and tiles switched off).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QPainter>
#include <QTcpServer>
#include <QTimeZone>
#include <QTimer>

#include "map/map_viewport.h"
#include "map/painting_app.h"
#include "map_support/tile_loading.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "support/tile_server.h"
#include "tiles/tile_cache.h"
#include "tiles/tile_loader.h"
#include "tiles/tile_settings.h"
#include "tiles/tile_url.h"

using namespace gpsu::tiles;
using namespace gpsu::test;
using gpsu::map::MapViewport;

namespace {

// Every 23rd pixel shows the colour of the z-tile under it, away from tile edges (where
// scaling blends neighbours); north and south of the world, nothing is drawn.
void expectTileColours(const Painted& painted, const MapViewport& view, int z) {
    // A side of the world has 2 to the power z tiles, so zoom 2 gives 4 by 4.
    const int n = 1 << z;
    // How wide a tile is on the screen. Between whole zooms this differs from the size of the
    // tile's own image, as the tile is scaled.
    const double tilePixels = view.worldPixels() / n;
    int checked = 0;
    for (int py = 0; py < painted.image.height(); py += 23) {
        for (int px = 0; px < painted.image.width(); px += 23) {
            // The half aims at the middle of the pixel. In a view across the antimeridian x may
            // leave 0 to 1 here; it is wrapped further down.
            const auto world = view.pixelToWorldUnwrapped(QPointF(px + 0.5, py + 0.5));
            const QColor got = painted.image.pixelColor(px, py);
            if (world.y < 0 || world.y >= 1) {
                ASSERT_EQ(got.alpha(), 0) << px << "," << py;
                continue;
            }
            // The place inside the tile, from 0 to 1. The floor keeps it positive west of the
            // world's edge: -0.4 gives -0.4 - (-1) = 0.6.
            const double fx = world.x * n - std::floor(world.x * n), fy = world.y * n - std::floor(world.y * n);
            // Two screen pixels as a share of the tile: at 256 pixels a tile this is about 0.008
            // on each side.
            const double margin = 2 / tilePixels;
            if (fx < margin || fx > 1 - margin || fy < margin || fy > 1 - margin) continue;
            // The remainder of a negative number is negative in C++, so n is added and the
            // remainder taken again: column -1 of 8 becomes 7. The row needs no wrapping, since
            // rows outside the world were dealt with above.
            const int tx = ((int(std::floor(world.x * n)) % n) + n) % n, ty = int(std::floor(world.y * n));
            // A mismatch ends this helper only, not the test that called it, which runs on with
            // its next statement.
            ASSERT_EQ(got, TileServer::tileColour(z, tx, ty))
                << px << "," << py << " tile " << z << "/" << tx << "/" << ty;
            ++checked;
        }
    }
    // Without this count, a view whose samples all fell near tile edges or outside the world would
    // pass with nothing compared.
    EXPECT_GT(checked, 20);
}

} // namespace

// Three different numbers, 3, 5 and 2, show any mix-up of the placeholders: the template with y
// before x must give /3/2/5. Spaces around the text are dropped, the query stays, and the scheme
// and host come out in lower case. A refusal must also leave a message.
TEST(TileUrl, OnlyHttpServersWithAllThreeNumbersInThePathAreTaken) {
    struct Case {
        const char* text;
        const char* url; // of tile 3/5/2; null: refused
    };
    const Case cases[] = {
        {OSM_TILE_URL, "https://tile.openstreetmap.org/3/5/2.png"},
        {"http://127.0.0.1:8080/t/{z}/{x}/{y}.png", "http://127.0.0.1:8080/t/3/5/2.png"},
        {" https://tiles.example.org/{z}/{y}/{x}?key=ab ", "https://tiles.example.org/3/2/5?key=ab"},
        {"HTTPS://Tiles.Example.org/{z}/{x}/{y}.png", "https://tiles.example.org/3/5/2.png"},
        {"file:///var/tiles/{z}/{x}/{y}.png", nullptr},
        {"/var/tiles/{z}/{x}/{y}.png", nullptr},
        {"ftp://tiles.example.org/{z}/{x}/{y}.png", nullptr},
        {"data:image/png,{z}{x}{y}", nullptr},
        {"https:///{z}/{x}/{y}.png", nullptr},
        {"https://tiles.example.org/{z}/{x}.png", nullptr},
        {"https://{s}.tile.example.org/{z}/{x}/{y}.png", nullptr},
        {"https://{z}.example.org/{x}/{y}.png", nullptr},
        {"https://tiles.example.org/{z}/{x}/{y}/{r}.png", nullptr},
        {"https://tiles example.org/{z}/{x}/{y}.png", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so that a message left by an earlier refusal cannot pass for this
        // one's.
        QString error;
        const auto parsed = TileUrlTemplate::parse(QString::fromUtf8(c.text), &error);
        if (!c.url) {
            EXPECT_FALSE(parsed) << c.text;
            EXPECT_FALSE(error.isEmpty()) << c.text;
            continue;
        }
        // This has to stop the test, as the next line dereferences the result.
        ASSERT_TRUE(parsed) << c.text << ": " << error.toStdString();
        EXPECT_EQ(parsed->url(TileId{3, 5, 2}).toString().toStdString(), c.url) << c.text;
    }
}

TEST(TileSettingsFile, TilesAreOnByDefaultAndOffWithoutAnAddress) {
    TempDir dir;
    struct Case {
        const char* ini;
        bool enabled;
        QString urlTemplate;
        // Cases that leave this out expect the default. A negative number, a word and a number too
        // large all fall back to it, while 0 is taken as it stands.
        qint64 cacheMiB = DEFAULT_TILE_CACHE_MIB;
    };
    // A missing tileUrl and an empty one differ: the first means the default address with tiles
    // on, the second no address and tiles off. With tiles=false the address is still read.
    const Case cases[] = {
        {"", true, QString::fromLatin1(OSM_TILE_URL)},
        {"[map]\ntiles=false\n", false, QString::fromLatin1(OSM_TILE_URL)},
        {"[map]\ntileUrl=\n", false, QString()},
        {"[map]\ntileUrl=http://127.0.0.1:1/{z}/{x}/{y}.png\n", true,
         QStringLiteral("http://127.0.0.1:1/{z}/{x}/{y}.png")},
        {"[map]\ntileCacheMiB=64\n", true, QString::fromLatin1(OSM_TILE_URL), 64},
        {"[map]\ntileCacheMiB=0\n", true, QString::fromLatin1(OSM_TILE_URL), 0},
        {"[map]\ntileCacheMiB=-5\n", true, QString::fromLatin1(OSM_TILE_URL)},
        {"[map]\ntileCacheMiB=lots\n", true, QString::fromLatin1(OSM_TILE_URL)},
        {"[map]\ntileCacheMiB=99999999999999\n", true, QString::fromLatin1(OSM_TILE_URL)},
    };
    // Collects the folders of the enabled cases. Those with the default address must share one
    // folder and the loopback address must have its own, whatever the cache limit says.
    std::set<QString> cacheDirs;
    for (const Case& c : cases) {
        const auto path = dir / "settings.ini";
        gpsu::test::writeAll(path, c.ini);
        const TileSettings settings =
            loadTileSettings(QSettings(QString::fromStdString(path.string()), QSettings::IniFormat));
        EXPECT_EQ(settings.enabled, c.enabled) << c.ini;
        EXPECT_EQ(settings.urlTemplate, c.urlTemplate) << c.ini;
        // The file counts in MiB and the settings in bytes: 64 becomes 67108864. The case of
        // 99999999999999 MiB would need about 1.05e20 bytes, more than 64 bits hold, so it must be
        // refused before it is multiplied.
        EXPECT_EQ(settings.cacheMaxBytes, c.cacheMiB << 20) << c.ini;
        // Every server's folder lies in the one the limit bounds.
        if (!settings.cacheDir.isEmpty()) {
            EXPECT_TRUE(settings.cacheDir.startsWith(settings.cacheRoot + QLatin1Char('/'))) << c.ini;
        }
        EXPECT_TRUE(settings.userAgent.startsWith(QStringLiteral("gps-update/"))) << settings.userAgent.toStdString();
        if (c.enabled) cacheDirs.insert(settings.cacheDir);
    }
    // Two servers, two folders.
    EXPECT_EQ(cacheDirs.size(), 2u);
}

TEST(TileCache, ATileIsKeptAsLongAsItsHeadersSay) {
    // The expected seconds need START to be noon GMT on 1 March 2026: an Expires of 14:00 without
    // a Date is counted from this moment and must give 7200.
    const QDateTime now = START;
    struct Case {
        HeaderList headers;
        qint64 seconds; // from now to stale
        bool storable;
    };
    const QByteArray date = "Sun, 01 Mar 2026 12:00:00 GMT", twoHoursOn = "Sun, 01 Mar 2026 14:00:00 GMT";
    const QByteArray anHourAgo = "Sun, 01 Mar 2026 11:00:00 GMT", anHourOn = "Sun, 01 Mar 2026 13:00:00 GMT";
    // The order of precedence shows in the numbers. Age is taken off max-age (3600 - 600 = 3000),
    // and max-age beats Expires (600, not 7200). With no-cache the tile is stale at once yet may
    // be stored, with no-store it may not. An Expires that is no date means already stale. A
    // max-age that can be read but is huge is cut to the maximum, while one too long for 64 bits
    // counts as unreadable and gets the default.
    const Case cases[] = {
        {{}, DEFAULT_EXPIRY_SECONDS, true},
        {{{"Cache-Control", "max-age=3600"}}, 3600, true},
        {{{"cache-control", "public, max-age=86400, stale-while-revalidate=600"}}, 86400, true},
        {{{"Cache-Control", "max-age=3600"}, {"Age", "600"}}, 3000, true},
        {{{"Cache-Control", "max-age=600"}, {"Expires", twoHoursOn}}, 600, true},
        {{{"Cache-Control", "no-cache"}}, 0, true},
        {{{"Cache-Control", "max-age=600, no-store"}}, 0, false},
        {{{"Date", date}, {"Expires", twoHoursOn}}, 7200, true},
        // The server's clock an hour behind: what counts is the two hours it grants.
        {{{"Date", anHourAgo}, {"Expires", anHourOn}}, 7200, true},
        {{{"Expires", twoHoursOn}}, 7200, true},
        {{{"Expires", "0"}}, 0, true},
        {{{"Cache-Control", "max-age=soon"}}, DEFAULT_EXPIRY_SECONDS, true},
        // A server's mistake is not kept for ever.
        {{{"Cache-Control", "max-age=999999999999"}}, MAX_EXPIRY_SECONDS, true},
        {{{"Cache-Control", "max-age=99999999999999999999999"}}, DEFAULT_EXPIRY_SECONDS, true},
        {{{"Expires", "Sat, 01 Jan 2050 00:00:00 GMT"}}, MAX_EXPIRY_SECONDS, true},
        {{{"Date", date}, {"Expires", "Fri, 31 Dec 9999 23:59:59 GMT"}}, MAX_EXPIRY_SECONDS, true},
    };
    for (const Case& c : cases) {
        const Freshness freshness = freshnessOf(c.headers, now);
        // The headers put back into one line, so that a failure tells which case it was.
        QByteArray described;
        for (const auto& [name, value] : c.headers) described += name + ": " + value + "; ";
        EXPECT_EQ(now.secsTo(freshness.expires), c.seconds) << described.constData();
        EXPECT_EQ(freshness.storable, c.storable) << described.constData();
    }
}

TEST(TileCache, AFileThatDoesNotReadBackWholeCountsAsMissing) {
    TempDir dir;
    TileCache cache(QString::fromStdString(dir.path().string()));
    const TileId tile{4, 9, 5};
    // The data holds line breaks, some in a row and one at its end, so a reader that splits the
    // file at line breaks would not bring it back byte for byte. The ETag keeps its quotes.
    const CachedTile stored{QByteArray("\x89PNG\r\n\n\n some bytes\n\n", 20), START, "\"abc\"",
                            "Sun, 01 Mar 2026 11:00:00 GMT"};
    ASSERT_TRUE(cache.store(tile, stored));
    const auto loaded = cache.load(tile);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->data, stored.data);
    EXPECT_EQ(loaded->expires, stored.expires);
    EXPECT_EQ(loaded->etag, stored.etag);
    EXPECT_EQ(loaded->lastModified, stored.lastModified);

    // The file is damaged behind the cache's back, and the same cache object must notice, so load
    // has to look at the disk each time.
    const std::filesystem::path path = cache.pathOf(tile).toStdString();
    const std::string whole = gpsu::test::readAll(path);
    // Each entry differs from the good file in one way. The last replaces the 8 characters of
    // "length " and the first digit, so a length of 20 would read x0; if the header held no such
    // word, replace would throw.
    const std::pair<const char*, std::string> damaged[] = {
        {"cut short", whole.substr(0, whole.size() - 1)},
        {"cut in its header", whole.substr(0, 30)},
        {"grown", whole + "x"},
        {"empty", ""},
        {"another format", "P" + whole.substr(1)},
        {"a length that is no number", std::string(whole).replace(whole.find("length "), 8, "length x")},
    };
    for (const auto& [what, bytes] : damaged) {
        // Written afresh from the good bytes each time, so the damages do not add up.
        gpsu::test::writeAll(path, bytes);
        EXPECT_FALSE(cache.load(tile)) << what;
    }
}

TEST(TileCache, PruningRemovesTheTilesWrittenLongestAgo) {
    TempDir dir;
    TileCache cache(QString::fromStdString(dir.path().string()));
    const TileId tiles[] = {{5, 1, 1}, {5, 2, 2}, {5, 3, 3}};
    const auto written = std::filesystem::file_time_type::clock::now();
    std::uintmax_t size = 0;
    // Files stored one right after another could have nearly the same time, so each gets its own:
    // tile 0 is put 24 hours back, tile 1 48 hours and tile 2 22 hours. The order of storing thus
    // differs from the order of age.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(cache.store(tiles[i], CachedTile{QByteArray(1000, 'x'), START, {}, {}}));
        const std::filesystem::path path = cache.pathOf(tiles[i]).toStdString();
        // The middle one oldest, then the first.
        std::filesystem::last_write_time(path, written - std::chrono::hours(i == 1 ? 48 : 24 - i));
        // The last file's size serves for all three, which hold equally long data.
        size = std::filesystem::file_size(path);
    }
    // A cache exactly as large as the limit loses nothing.
    cache.prune(qint64(3 * size));
    EXPECT_TRUE(cache.load(tiles[1]));
    // The tile just loaded above still goes first: reading a tile does not make it newer, only
    // writing does.
    cache.prune(qint64(2 * size));
    EXPECT_FALSE(cache.load(tiles[1]));
    EXPECT_TRUE(cache.load(tiles[0]));
    // Of the two left, tile 0 is two hours older than tile 2 and goes.
    cache.prune(qint64(size));
    EXPECT_FALSE(cache.load(tiles[0]));
    EXPECT_TRUE(cache.load(tiles[2]));
}

class TileLoaderTest : public ::testing::Test {
protected:
    TempDir dir;
    TileServer server;
    // The loaders made here take the time from this clock, so a test lets hours pass by changing
    // now, without waiting.
    FakeClock time;
    // Members are built in the order they are declared, so the folder, the server and the clock
    // must stand above the loader, whose making uses them. They are destroyed in reverse, and the
    // loader goes before them.
    std::unique_ptr<TileLoader> loader = makeLoader();
    int repaints = 0;

    // Each call uses the same folder and the same server, so a second loader stands for the next
    // run of the program with the disk cache of the last one.
    std::unique_ptr<TileLoader> makeLoader() {
        auto made = std::make_unique<TileLoader>(settingsFor(server.urlTemplate(), dir), time.clock());
        made->setRepaintRequest([this] { ++repaints; });
        return made;
    }
    // Every request so far names the program and asks for a tile at most once.
    void expectPoliteRequests() {
        // Looks at the server's whole history, so it suits only tests in which no tile is
        // revalidated: a second request for a path, even a conditional one, fails here.
        std::set<QString> paths;
        for (const auto& request : server.requests()) {
            EXPECT_EQ(request.userAgent, tileUserAgent().toUtf8()) << request.path.toStdString();
            EXPECT_TRUE(paths.insert(request.path).second) << "asked twice: " << request.path.toStdString();
        }
    }
};

TEST_F(TileLoaderTest, TilesArriveAndCoverTheViewWhereverItLooks) {
    struct Case {
        const char* where;
        MapViewport view;
        int z;
    };
    // z is the whole zoom the tiles must come from: 2.3 is drawn from zoom 2, and -1.5 from zoom
    // 0, below which there is none. In the small world the colour check wants a tile in each
    // column it samples, so the world has to repeat sideways.
    const Case cases[] = {
        {"a whole zoom", viewAt(4.8, 45.7, 6), 6},
        {"between zooms", viewAt(10, 50, 2.3), 2},
        {"across the antimeridian", viewAt(179, -20, 3.4), 3},
        {"the world smaller than the view", viewAt(0, 0, -1.5, QSize(700, 300)), 0},
        {"the deepest zoom", viewAt(-0.1276, 51.5072, 19), 19},
    };
    // One loader serves all the views, so the check for repeated requests after the loop covers
    // them together.
    for (const Case& c : cases) {
        const Painted painted = paintUntilComplete(*loader, c.view);
        ASSERT_TRUE(painted.complete) << c.where;
        expectTileColours(painted, c.view, c.z);
    }
    // The loader has to ask for a repaint when tiles come in, or a real window would not show them
    // until something else redrew it.
    EXPECT_GT(repaints, 0);
    expectPoliteRequests();
}

TEST_F(TileLoaderTest, NoMoreThanTwoRequestsAreOutAtOnce) {
    const MapViewport view = viewAt(10, 50, 5, QSize(1024, 768));
    const std::size_t tiles = pathsInView(view, 5).size();
    // Enough tiles that the limit of two is put to the test over many rounds.
    ASSERT_GT(tiles, 12u);
    // Answers are held until the loader had every chance to send more.
    server.setHolding(true);
    // Each round paints, waits for the requests to reach the server, lets the held answers go and
    // waits for the next request. The bound of 100 rounds turns a loader that gets stuck into a
    // failure instead of an endless loop.
    for (int round = 0; !paint(*loader, view).complete; ++round) {
        ASSERT_LT(round, 100);
        // The second half of the condition is for the end: with a single tile left, two open
        // requests would never come.
        ASSERT_TRUE(waitFor([&] { return server.openRequests() >= 2 || loader->requestsInFlight() < 2; }));
        // Off and on again releases the answers held so far, while requests that come later are
        // held anew.
        server.setHolding(false);
        server.setHolding(true);
        ASSERT_TRUE(waitFor([&] { return server.openRequests() >= 1 || loader->requestsInFlight() == 0; }));
    }
    // Exactly two, so the loader both keeps the limit and makes use of it.
    EXPECT_EQ(server.maxOpenRequests(), 2);
    EXPECT_EQ(server.requests().size(), tiles);
    expectPoliteRequests();
}

TEST_F(TileLoaderTest, TilesPannedOutOfViewAreNeverFetched) {
    const MapViewport first = viewAt(10, 50, 6), then = viewAt(-120, -30, 6);
    // With the answers held, the first two requests stay out and the rest of the first view has to
    // wait its turn.
    server.setHolding(true);
    paint(*loader, first);
    ASSERT_TRUE(waitFor([&] { return server.openRequests() == 2; }));
    // Painting another place replaces what is wanted; the tiles of the first view still waiting
    // must be dropped.
    paint(*loader, then);
    server.setHolding(false);
    ASSERT_TRUE(paintUntilComplete(*loader, then).complete);

    const std::set<QString> shown = pathsInView(then, 6);
    // The two requests already out cannot be taken back, so they come on top of the tiles of the
    // second view. They are also the first two in the list, which is why the loop starts at 2.
    ASSERT_EQ(server.requests().size(), 2 + shown.size());
    for (std::size_t i = 2; i < server.requests().size(); ++i)
        EXPECT_TRUE(shown.contains(server.requests()[i].path)) << server.requests()[i].path.toStdString();
}

TEST_F(TileLoaderTest, ASecondRunPaintsFromDiskAndFetchesOnlyADamagedTile) {
    const MapViewport view = viewAt(4.8, 45.7, 7);
    ASSERT_TRUE(paintUntilComplete(*loader, view).complete);
    const std::size_t fetched = server.requests().size();
    // The first run ends before its file is damaged, and the tiles it held in memory go with it.
    loader.reset();

    const TileId damaged{7, 65, 45};
    // A damaged tile outside the view would never be read, and the test would show nothing.
    ASSERT_TRUE(pathsInView(view, 7).contains(QStringLiteral("/7/65/45.png")));
    // A second cache object on the same folder serves only to find the tile's file.
    const auto path = TileCache(settingsFor(server.urlTemplate(), dir).cacheDir).pathOf(damaged).toStdString();
    gpsu::test::writeAll(path, gpsu::test::readAll(path).substr(0, 100));

    loader = makeLoader();
    // The damaged tile counts as missing, so the first paint has a hole until the tile is fetched
    // again.
    EXPECT_FALSE(paint(*loader, view).complete);
    const Painted painted = paintUntilComplete(*loader, view);
    ASSERT_TRUE(painted.complete);
    expectTileColours(painted, view, 7);
    ASSERT_EQ(server.requests().size(), fetched + 1);
    EXPECT_EQ(server.requests().back().path, QStringLiteral("/7/65/45.png"));
}

TEST_F(TileLoaderTest, AnExpiredTileShowsWhileItIsRevalidatedAndA304KeepsIt) {
    // Tiles go stale after a minute, and their ETag lets the server answer 304 without sending the
    // image again.
    server.setCacheControl("max-age=60");
    server.setETagVersion("v1");
    const MapViewport view = viewAt(4.8, 45.7, 5);
    ASSERT_TRUE(paintUntilComplete(*loader, view).complete);
    const std::size_t tiles = server.requests().size();

    time.now = time.now.addSecs(120);
    // Two minutes on, each tile is stale, yet the paint must be complete at once from what is
    // kept.
    const Painted stale = paint(*loader, view);
    EXPECT_TRUE(stale.complete);
    expectTileColours(stale, view, 5);
    // One more request for each tile, and the answers must be in as well, since only a 304 that
    // has been handled renews a tile.
    ASSERT_TRUE(waitFor([&] { return server.requests().size() == 2 * tiles && loader->requestsInFlight() == 0; }));
    for (std::size_t i = tiles; i < server.requests().size(); ++i) {
        const auto& request = server.requests()[i];
        EXPECT_TRUE(request.ifNoneMatch.startsWith("\"v1-")) << request.path.toStdString();
        EXPECT_EQ(request.status, 304) << request.path.toStdString();
    }

    // Good for another minute, in this run and the next.
    time.now = time.now.addSecs(30);
    EXPECT_TRUE(paint(*loader, view).complete);
    // The new loader has only the disk to go by, so the 304 must have renewed the expiry there
    // too. The tiles were renewed at 120 seconds until 180, and the clock now stands at 150.
    loader = makeLoader();
    EXPECT_TRUE(paint(*loader, view).complete);
    settle();
    EXPECT_EQ(server.requests().size(), 2 * tiles);
    EXPECT_EQ(loader->requestsInFlight(), 0);
}

TEST_F(TileLoaderTest, AfterAFailureTheServerIsLeftAloneForAWhile) {
    // A port nobody listens on: the server cannot be reached at all.
    QTcpServer closed;
    // Port 0 lets the system pick a free port. Its number is read while the socket listens, and
    // closing it leaves nobody there.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QString refused = QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(closed.serverPort());
    closed.close();

    struct Case {
        const char* what;
        TileServer::Answer answer;
        bool reachable;
    };
    const Case cases[] = {
        {"connection refused", TileServer::Answer::Tile, false},
        {"hung up on", TileServer::Answer::HangUp, true},
        {"500", TileServer::Answer::ServerError, true},
        {"404", TileServer::Answer::NotFound, true},
    };
    const MapViewport view = viewAt(10, 50, 4);
    for (const Case& c : cases) {
        TempDir cache;
        TileServer failing;
        failing.setAnswer(c.answer);
        // Hides the fixture's loader. Each case has a loader, a server and a folder of its own, so
        // no tile or back-off carries over; only the clock is shared.
        TileLoader loader(settingsFor(c.reachable ? failing.urlTemplate() : refused, cache), time.clock());
        EXPECT_FALSE(paint(loader, view).complete) << c.what;
        ASSERT_TRUE(waitFor([&] { return loader.requestsInFlight() == 0; })) << c.what;
        // The requests sent before the loader gave up; for the refused connection none reaches
        // this server, so the number is 0.
        const std::size_t asked = failing.requests().size();
        // Repaints come often in a real window, and none of them may start a request during the
        // back-off.
        for (int i = 0; i < 20; ++i) {
            EXPECT_FALSE(paint(loader, view).complete) << c.what;
            EXPECT_EQ(loader.requestsInFlight(), 0) << c.what;
            settle();
        }
        EXPECT_EQ(failing.requests().size(), asked) << c.what;
        // At most one request a tile: a failed tile is not asked for again at once.
        EXPECT_LE(asked, pathsInView(view, 4).size()) << c.what;

        // Later it asks again.
        time.now = time.now.addSecs(2 * 3600);
        paint(loader, view);
        EXPECT_GT(loader.requestsInFlight(), 0) << c.what;
    }
}

TEST_F(TileLoaderTest, AMissingTileShowsItsParentScaledUpMeanwhile) {
    const MapViewport parent = viewAt(10, 50, 3);
    ASSERT_TRUE(paintUntilComplete(*loader, parent).complete);
    // Held before the closer view is painted, so that no tile of zoom 4 can arrive and hide the
    // parents.
    server.setHolding(true);
    const MapViewport child = viewAt(10, 50, 4);
    const Painted painted = paint(*loader, child);
    EXPECT_FALSE(painted.complete);
    // The view is at zoom 4 but the colours are checked for zoom 3, whose tiles are twice as wide
    // there.
    expectTileColours(painted, child, 3);
    server.setHolding(false);
}

TEST(TileLoaderOff, TilesSwitchedOffOrABadAddressNeverTouchTheNetwork) {
    TempDir dir;
    TileServer server;
    TileSettings off = settingsFor(server.urlTemplate(), dir);
    off.enabled = false;
    // Three ways to have no tiles: switched off with a good address, an address that is not http,
    // and none at all. Only the first could reach the test's server, so the count of requests in
    // flight is checked for each as well.
    const TileSettings cases[] = {off, settingsFor(QStringLiteral("file:///tmp/{z}/{x}/{y}.png"), dir),
                                  settingsFor(QString(), dir)};
    const MapViewport view = viewAt(10, 50, 4);
    for (const TileSettings& settings : cases) {
        TileLoader loader(settings);
        const Painted painted = paint(loader, view);
        EXPECT_FALSE(painted.complete) << settings.urlTemplate.toStdString();
        EXPECT_EQ(loader.requestsInFlight(), 0);
        // With no tiles on show there is nobody to credit.
        EXPECT_TRUE(loader.attribution().isEmpty());
        for (int y = 0; y < painted.image.height(); y += 16)
            for (int x = 0; x < painted.image.width(); x += 16) ASSERT_EQ(painted.image.pixelColor(x, y).alpha(), 0);
    }
    settle();
    EXPECT_TRUE(server.requests().empty());
}

TEST(TileLoaderCredit, OpenStreetMapsServersAreCreditedOthersAsConfigured) {
    TempDir dir;
    // The credit follows from the settings alone; nothing is painted, so no request goes out.
    EXPECT_EQ(TileLoader(settingsFor(QString::fromLatin1(OSM_TILE_URL), dir)).attribution(), osmAttribution());
    EXPECT_TRUE(TileLoader(settingsFor(QStringLiteral("https://tiles.example.org/{z}/{x}/{y}.png"), dir))
                    .attribution()
                    .isEmpty());
    TileSettings credited = settingsFor(QStringLiteral("https://tiles.example.org/{z}/{x}/{y}.png"), dir);
    credited.attribution = QStringLiteral("Tiles: Example");
    EXPECT_EQ(TileLoader(credited).attribution(), QStringLiteral("Tiles: Example"));
}

namespace {

// The loopback server is reached directly, whatever proxy the environment names.
class DirectConnections : public ::testing::Environment {
    // Runs before the first test, and as the proxy is set for the whole application, it holds for
    // each loader made later.
    void SetUp() override { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }
};
// The initialiser registers the environment before main starts, early enough for the test run.
// GoogleTest owns the object and deletes it.
[[maybe_unused]] const auto* const directConnections = ::testing::AddGlobalTestEnvironment(new DirectConnections);

} // namespace
