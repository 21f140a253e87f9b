#pragma once
// Tiles kept on disk between runs, as the tile servers ask: each for as long as its
// server's caching headers allow (a week when they say nothing), then asked again with
// its validators so that an unchanged tile costs the server an empty answer.
//
// One file per tile, DIR/z/x/y.tile: a short text header (expiry, ETag, Last-Modified,
// length) and the image as the server sent it. A file is written whole or not at all; one
// that does not read back whole (a crash on a system without atomic renames, a disk
// error, someone's editor) counts as missing and is fetched again. DIR is one server's
// folder inside the cache's folder (ROOT), which holds every server's; below ROOT no link
// is followed (cache_files.h).

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include "tiles/tile_url.h"

namespace gpsu::tiles {

// Now, for expiry. Tests pass a clock of their own rather than waiting.
using Clock = std::function<QDateTime()>;
QDateTime systemNow();

// Response headers as QNetworkReply::rawHeaderPairs gives them.
using HeaderList = QList<std::pair<QByteArray, QByteArray>>;

struct Freshness {
    QDateTime expires;    // stale from this moment on
    bool storable = true; // false: "no-store", keep it out of the disk cache
};

// When a tile received at now with these headers goes stale: Cache-Control max-age (less
// Age), "no-cache" and "no-store" at once; else Expires (measured against the server's
// Date, so that a wrong clock on either side does not matter); else a week. Never later
// than MAX_EXPIRY_SECONDS from now: a server's mistake is not kept for ever.
Freshness freshnessOf(const HeaderList& headers, const QDateTime& now);

inline constexpr qint64 DEFAULT_EXPIRY_SECONDS = 7 * 24 * 3600;
inline constexpr qint64 MAX_EXPIRY_SECONDS = 30 * 24 * 3600;
// The largest tile taken from a server or the disk; an OpenStreetMap tile is 5-50 KiB.
inline constexpr qint64 MAX_TILE_BYTES = 1 << 20;

struct CachedTile {
    QByteArray data; // the image file as the server sent it
    QDateTime expires;
    QByteArray etag;
    QByteArray lastModified;
};

class TileCache {
public:
    // An empty dir: a cache that keeps nothing. root: the cache's folder, which holds dir
    // (empty, or not above dir: dir itself).
    explicit TileCache(QString dir, QString root = {});

    const QString& dir() const { return dir_; }
    const std::filesystem::path& root() const { return root_; }
    QString pathOf(TileId tile) const;
    // The tile's file below root(); empty without a cache.
    std::filesystem::path relativePathOf(TileId tile) const;

    // Nothing for a tile not on disk or whose file does not read back whole.
    std::optional<CachedTile> load(TileId tile) const;
    bool store(TileId tile, const CachedTile& cached);
    void remove(TileId tile);
    // Removes the tiles below root() written or used longest ago until they hold at most
    // maxBytes together.
    void prune(qint64 maxBytes);

    // A tile's file as store() writes it.
    static QByteArray encode(const CachedTile& cached);

private:
    QString dir_;
    std::filesystem::path root_;
    std::filesystem::path relativeDir_;
};

inline constexpr char TILE_FILE_SUFFIX[] = ".tile";

} // namespace gpsu::tiles
