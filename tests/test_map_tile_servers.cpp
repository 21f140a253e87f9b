// The tile loader against servers that send what no tile server should: bodies without
// end or far too long, pictures in other formats, redirects to other servers, a 304 for a
// tile never sent, a freshness of millennia. The program keeps running, holds at most a
// tile's limit of any reply, caches none of it, and leaves the server alone for a while.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "map_support/tile_loading.h"
#include "support/tile_server.h"
#include "tiles/cache_files.h"
#include "tiles/tile_cache.h"

using namespace gpsu::test;
using gpsu::tiles::CachedTile;
using gpsu::tiles::MAX_EXPIRY_SECONDS;
using gpsu::tiles::MAX_TILE_BYTES;
using gpsu::tiles::TileCache;
using gpsu::tiles::TileId;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZED = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif
#else
constexpr bool SANITIZED = false;
#endif

// The process's peak resident memory in KiB since the last resetPeakMemory(); -1 where
// the system does not tell (not Linux, or a sanitizer's shadow memory blurs it).
long long peakMemoryKib() {
    if (SANITIZED) return -1;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6));
    return -1;
}

void resetPeakMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

std::size_t tilesOnDisk(const std::filesystem::path& root) {
    return gpsu::tiles::listCacheFiles(root, {".tile"}).size();
}

} // namespace

TEST(TileServers, WhatNoTileServerShouldSendFailsTheTileAndIsNotAskedForAgainSoon) {
    struct Case {
        const char* what;
        TileServer::Answer answer;
    };
    const Case cases[] = {
        {"a body of 100 MB", TileServer::Answer::Huge},
        {"a body without end", TileServer::Answer::Endless},
        {"a tile and 100 MB after it", TileServer::Answer::TileAndJunk},
        {"an SVG picture", TileServer::Answer::Svg},
        {"a 304 for a tile never sent", TileServer::Answer::NotModified},
        {"a redirect to another port", TileServer::Answer::Redirect},
    };
    const MapViewport view = viewAt(10, 50, 3);
    const std::size_t inView = pathsInView(view, 3).size();
    for (const Case& c : cases) {
        TempDir dir;
        FakeClock time;
        TileServer hostile, elsewhere;
        hostile.setAnswer(c.answer);
        hostile.setRedirectBase(elsewhere.ownBase());
        resetPeakMemory();
        const long long memoryBefore = peakMemoryKib();

        TileLoader loader(settingsFor(hostile.urlTemplate(), dir), time.clock());
        EXPECT_FALSE(paint(loader, view).complete) << c.what;
        ASSERT_TRUE(waitFor([&] { return loader.requestsInFlight() == 0; })) << c.what;
        const std::size_t asked = hostile.requests().size();
        EXPECT_GT(asked, 0u) << c.what;
        EXPECT_LE(asked, inView) << c.what;
        for (int i = 0; i < 20; ++i) {
            const Painted painted = paint(loader, view);
            EXPECT_FALSE(painted.complete) << c.what;
            ASSERT_EQ(painted.image.pixelColor(256, 192).alpha(), 0) << c.what;
            settle();
        }
        EXPECT_EQ(hostile.requests().size(), asked) << c.what;
        EXPECT_TRUE(elsewhere.requests().empty()) << c.what;

        // Of a body, never more than a tile's limit held; of 100 MB, no more than the
        // system's socket buffers were ever sent.
        EXPECT_LE(loader.largestReplyHeld(), MAX_TILE_BYTES + 1) << c.what;
        EXPECT_LT(hostile.bodyBytesSent() / qint64(asked), 20'000'000) << c.what;
        if (memoryBefore >= 0) {
            EXPECT_LT(peakMemoryKib() - memoryBefore, 64 * 1024) << c.what;
        }
        loader.waitForCacheWrites();
        EXPECT_EQ(tilesOnDisk(dir / "tiles"), 0u) << c.what;

        // The back-off ends.
        time.now = time.now.addSecs(2 * 3600);
        paint(loader, view);
        EXPECT_GT(loader.requestsInFlight(), 0) << c.what;
    }
}

TEST(TileServers, ARedirectWithinTheServerIsFollowed) {
    TempDir dir;
    TileServer server;
    server.setAnswer(TileServer::Answer::Redirect);
    TileLoader loader(settingsFor(server.urlTemplate(), dir));
    const MapViewport view = viewAt(10, 50, 2);
    ASSERT_TRUE(paintUntilComplete(loader, view).complete);
    ASSERT_FALSE(server.requests().empty());
    EXPECT_TRUE(server.requests().back().path.endsWith(QStringLiteral("?moved")));
}

TEST(TileServers, AFreshnessOfMillenniaLastsThirtyDays) {
    TempDir dir;
    FakeClock time;
    TileServer server;
    server.setCacheControl("max-age=999999999999");
    const TileSettings settings = settingsFor(server.urlTemplate(), dir);
    // A tile an earlier version kept with the server's word for it, till the year 31700.
    const TileId kept{1, 0, 0};
    {
        TileServer other;
        TileLoader fetch(settingsFor(other.urlTemplate(), dir), time.clock());
        ASSERT_TRUE(paintUntilComplete(fetch, viewAt(-90, 45, 1, QSize(100, 100))).complete);
        fetch.waitForCacheWrites();
    }
    TileCache cache(settings.cacheDir);
    auto old = cache.load(kept);
    ASSERT_TRUE(old);
    old->expires = QDateTime(QDate(31700, 1, 1), QTime(0, 0), QTimeZone::utc());
    ASSERT_TRUE(cache.store(kept, *old));

    const MapViewport view = viewAt(0, 0, 1);
    {
        TileLoader loader(settings, time.clock());
        ASSERT_TRUE(paintUntilComplete(loader, view).complete);
        ASSERT_TRUE(waitFor([&] { return loader.requestsInFlight() == 0; }));
        loader.waitForCacheWrites();
    }
    // The kept one too: no answer makes a tile fresh for that long now.
    const std::size_t fetched = server.requests().size();
    EXPECT_EQ(fetched, 4u);
    for (const TileId tile : {TileId{1, 0, 0}, TileId{1, 1, 0}, TileId{1, 0, 1}, TileId{1, 1, 1}}) {
        const auto stored = cache.load(tile);
        ASSERT_TRUE(stored);
        EXPECT_EQ(time.now.secsTo(stored->expires), MAX_EXPIRY_SECONDS);
    }

    // A month on, all four are asked for again.
    time.now = time.now.addSecs(MAX_EXPIRY_SECONDS + 60);
    TileLoader later(settings, time.clock());
    EXPECT_TRUE(paint(later, view).complete);
    ASSERT_TRUE(waitFor([&] { return server.requests().size() == fetched + 4 && later.requestsInFlight() == 0; }));
}

TEST(TileServers, TilesOffAndOnKeepTheBackOff) {
    TempDir dir;
    FakeClock time;
    TileServer server;
    server.setAnswer(TileServer::Answer::ServerError);
    TileLoader loader(settingsFor(server.urlTemplate(), dir), time.clock());
    const MapViewport view = viewAt(10, 50, 2);
    paint(loader, view);
    ASSERT_TRUE(waitFor([&] { return loader.requestsInFlight() == 0; }));
    const std::size_t asked = server.requests().size();
    ASSERT_GT(asked, 0u);

    for (int round = 0; round < 5; ++round) {
        loader.setEnabled(false);
        EXPECT_FALSE(loader.active());
        EXPECT_FALSE(paint(loader, view).complete);
        loader.setEnabled(true);
        EXPECT_TRUE(loader.active());
        EXPECT_FALSE(paint(loader, view).complete);
        settle();
    }
    EXPECT_EQ(server.requests().size(), asked);

    // Off drops what is in flight, and nothing comes of it.
    server.setAnswer(TileServer::Answer::Tile);
    server.setHolding(true);
    time.now = time.now.addSecs(2 * 3600);
    paint(loader, view);
    ASSERT_TRUE(waitFor([&] { return server.openRequests() > 0; }));
    loader.setEnabled(false);
    EXPECT_EQ(loader.requestsInFlight(), 0);
    server.setHolding(false);
    settle();
    EXPECT_FALSE(paint(loader, view).complete);
    loader.setEnabled(true);
    EXPECT_TRUE(paintUntilComplete(loader, view).complete);
}
