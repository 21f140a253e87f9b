// The tile cache on disk: bounded as a whole (every server's tiles) while tiles are
// written, the least recently used going first, and never led elsewhere by a link.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "map_support/tile_loading.h"
#include "support/file_bytes.h"
#include "support/tile_server.h"
#include "tiles/cache_files.h"
#include "tiles/tile_cache.h"

using namespace gpsu::test;
using gpsu::tiles::CachedTile;
using gpsu::tiles::listCacheFiles;
using gpsu::tiles::TileCache;
using gpsu::tiles::TileId;
namespace fs = std::filesystem;

namespace {

std::uintmax_t bytesBelow(const fs::path& root) {
    std::uintmax_t total = 0;
    for (const auto& file : listCacheFiles(root, {})) total += file.size;
    return total;
}

QString qpath(const fs::path& path) { return QString::fromStdString(path.string()); }

} // namespace

TEST(TileCacheLimit, TheWholeCacheFolderStaysUnderItsLimitAsTilesAreWritten) {
    TempDir dir;
    const fs::path root = dir / "cache";
    // An earlier server's tiles, each used a minute later than the one before.
    TileCache earlier(qpath(root / "earlier-server"), qpath(root));
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (int i = 0; i < 20; ++i) {
        const TileId tile{5, i, 0};
        ASSERT_TRUE(earlier.store(tile, CachedTile{QByteArray(2000, 'x'), START, {}, {}}));
        fs::last_write_time(earlier.pathOf(tile).toStdString(), longAgo + std::chrono::minutes(i));
    }
    const std::uintmax_t earlierBytes = bytesBelow(root);

    TileServer server;
    TileSettings settings(server.urlTemplate(), qpath(root / "server"));
    settings.cacheRoot = qpath(root);
    settings.cacheMaxBytes = qint64(earlierBytes * 3 / 4);
    FakeClock time;
    {
        TileLoader loader(settings, time.clock());
        for (const MapViewport& view : {viewAt(10, 50, 4), viewAt(-100, 30, 5), viewAt(120, -20, 6)}) {
            ASSERT_TRUE(paintUntilComplete(loader, view).complete);
            loader.waitForCacheWrites();
            EXPECT_LE(bytesBelow(root), std::uintmax_t(settings.cacheMaxBytes));
        }
    }
    // The new server's tiles are all kept; of the earlier ones, the most recently used.
    const auto kept = listCacheFiles(root / "server", {".tile"});
    EXPECT_EQ(kept.size(), server.requests().size());
    int firstKept = -1;
    for (int i = 0; i < 20; ++i) {
        const bool there = earlier.load(TileId{5, i, 0}).has_value();
        if (there && firstKept < 0) firstKept = i;
        if (firstKept >= 0) {
            EXPECT_TRUE(there) << i;
        }
    }
    EXPECT_GT(firstKept, 0);

    // A limit of nothing keeps nothing, and a next run trims what an earlier one left.
    settings.cacheMaxBytes = 0;
    TileLoader none(settings, time.clock());
    ASSERT_TRUE(paintUntilComplete(none, viewAt(0, 0, 3)).complete);
    none.waitForCacheWrites();
    EXPECT_EQ(bytesBelow(root), 0u);
}

TEST(TileCacheLinks, ALinkInTheCacheIsNeitherFollowedNorReplaced) {
    TempDir dir;
    const fs::path root = dir / "cache", cacheDir = root / "server";
    const fs::path outsideFile = dir / "precious.txt", outsideFolder = dir / "elsewhere";
    writeAll(outsideFile, "precious");
    fs::create_directories(outsideFolder);
    fs::create_directories(cacheDir / "7" / "65");
    std::error_code error;
    // A link at a tile's place, a linked x folder, and a linked z folder of another server.
    fs::create_symlink(outsideFile, cacheDir / "7" / "65" / "45.tile", error);
    if (error) GTEST_SKIP() << "this system does not let us make links: " << error.message();
    fs::create_directory_symlink(outsideFolder, cacheDir / "7" / "66");
    fs::create_directories(root / "linked");
    fs::create_directory_symlink(outsideFolder, root / "linked" / "7");

    TileServer server;
    const MapViewport view = viewAt(4.8, 45.7, 7);
    ASSERT_TRUE(pathsInView(view, 7).contains(QStringLiteral("/7/65/45.png")));
    ASSERT_TRUE(pathsInView(view, 7).contains(QStringLiteral("/7/66/45.png")));
    FakeClock time;
    for (const fs::path& folder : {cacheDir, root / "linked"}) {
        TileSettings settings(server.urlTemplate(), qpath(folder));
        settings.cacheRoot = qpath(root);
        TileLoader loader(settings, time.clock());
        // The tiles are shown all the same.
        EXPECT_TRUE(paintUntilComplete(loader, view).complete) << folder;
        loader.waitForCacheWrites();
    }
    EXPECT_EQ(readAll(outsideFile), "precious");
    EXPECT_TRUE(fs::is_symlink(cacheDir / "7" / "65" / "45.tile"));
    EXPECT_TRUE(fs::is_empty(outsideFolder));

    // Nor is a tile read through a link: a tile file outside, linked in.
    TileCache cache(qpath(cacheDir), qpath(root));
    const TileId elsewhere{7, 10, 10};
    TileCache outside(qpath(dir / "outside"));
    ASSERT_TRUE(outside.store(elsewhere, CachedTile{QByteArray(100, 'x'), START, {}, {}}));
    fs::create_directories(cacheDir / "7" / "10");
    fs::create_symlink(outside.pathOf(elsewhere).toStdString(), cacheDir / "7" / "10" / "10.tile");
    EXPECT_FALSE(cache.load(elsewhere));
    EXPECT_FALSE(cache.store(elsewhere, CachedTile{QByteArray(100, 'y'), START, {}, {}}));
    EXPECT_FALSE(cache.store(TileId{7, 66, 1}, CachedTile{QByteArray(100, 'y'), START, {}, {}}));
    // Pruning walks everything, and leaves the links be.
    cache.remove(elsewhere);
    cache.prune(0);
    EXPECT_TRUE(outside.load(elsewhere));
    EXPECT_TRUE(fs::is_empty(outsideFolder));
}
