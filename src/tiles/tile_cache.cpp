/*
 * Works out from HTTP headers how long a tile may be kept, and reads, writes and prunes the files
 * that hold tiles on disk. The constructor fixes the paths and nothing here changes them later.
 * load, store and remove take their path from relativePathOf, whose empty result stops them before
 * any disk access. encode and load are two halves of one file format and have to change together.
 */
#include "tiles/tile_cache.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <QLocale>
#include <QTimeZone>

#include "tiles/cache_files.h"

namespace gpsu::tiles {

namespace {

namespace fs = std::filesystem;

// First line of each tile file. load treats any other as a missing tile, so a new value gives up
// the tiles already stored.
constexpr char MAGIC[] = "gps-update tile 1";

fs::path toPath(const QString& path) { return fs::path(path.toStdU16String()); }

// HTTP dates are IMF-fixdate ("Sun, 06 Nov 1994 08:49:37 GMT"); the older forms only
// from servers long gone, which RFC 2822 parsing still takes.
QDateTime parseHttpDate(const QByteArray& value) {
    const QString text = QString::fromLatin1(value.trimmed());
    QDateTime date = QLocale::c().toDateTime(text, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    if (date.isValid()) {
        // GMT is only quoted text in the pattern, so the parsed time counts as local. This
        // relabels it: 08:49:37 stays 08:49:37 but now means UTC.
        date.setTimeZone(QTimeZone::utc());
        return date;
    }
    return QDateTime::fromString(text, Qt::RFC2822Date);
}

QByteArray header(const HeaderList& headers, const char* name) {
    QByteArray joined;
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) != 0) continue;
        if (!joined.isEmpty()) joined += ',';
        joined += value;
    }
    return joined;
}

// Header values go one per line into the file.
QByteArray oneLine(const QByteArray& value) {
    QByteArray line = value;
    // A line break inside a value would start a new header line in the file, and two together
    // would end the header early.
    line.replace('\r', ' ').replace('\n', ' ');
    return line.trimmed();
}

} // namespace

QDateTime systemNow() { return QDateTime::currentDateTimeUtc(); }

Freshness freshnessOf(const HeaderList& headers, const QDateTime& now) {
    bool noStore = false, noCache = false;
    std::optional<qint64> maxAge;
    for (const QByteArray& raw : header(headers, "Cache-Control").split(',')) {
        const QByteArray directive = raw.trimmed().toLower();
        if (directive == "no-store") noStore = true;
        else if (directive == "no-cache") noCache = true;
        else if (directive.startsWith("max-age=")) {
            bool ok = false;
            // Quotes are dropped, so max-age="60" reads as 60. A value that is no number leaves
            // maxAge as it was, and Expires may then decide.
            const qint64 seconds = directive.mid(8).replace('"', "").toLongLong(&ok);
            if (ok) maxAge = std::clamp<qint64>(seconds, 0, MAX_EXPIRY_SECONDS);
        }
    }
    // no-cache stays storable: the tile expires at once, but its validators are still of use for
    // asking again.
    if (noStore || noCache) return {now, !noStore};
    const QDateTime latest = now.addSecs(MAX_EXPIRY_SECONDS);
    if (maxAge) {
        bool ok = false;
        const qint64 age = header(headers, "Age").trimmed().toLongLong(&ok);
        // With max-age=3600 and Age 600 the tile has 3000 seconds left; with Age 4000 it is stale
        // at once. A missing or unreadable Age counts as 0.
        return {now.addSecs(std::max<qint64>(0, *maxAge - (ok ? std::max<qint64>(0, age) : 0))), true};
    }
    const QByteArray expires = header(headers, "Expires");
    if (!expires.isEmpty()) {
        // An Expires that is no date ("0", "-1") means already stale.
        const QDateTime at = parseHttpDate(expires);
        if (!at.isValid()) return {now, true};
        const QDateTime served = parseHttpDate(header(headers, "Date"));
        // Dated 12:00, expiring at 13:00 and received when now is 12:20, the tile lasts until
        // 13:20.
        const QDateTime until = served.isValid() ? now.addSecs(served.secsTo(at)) : at;
        return {std::min(until, latest), true};
    }
    return {now.addSecs(DEFAULT_EXPIRY_SECONDS), true};
}

TileCache::TileCache(QString dir, QString root) : dir_(std::move(dir)) {
    if (dir_.isEmpty()) return;
    const fs::path folder = toPath(dir_).lexically_normal();
    const fs::path top = root.isEmpty() ? fs::path() : toPath(root).lexically_normal();
    // Compares the paths as text, without looking at the disk. With root /c and dir /c/s, root_
    // becomes /c and relativeDir_ s; where no plain path leads from root to dir, dir is its own
    // root and relativeDir_ stays empty.
    const fs::path below = top.empty() ? fs::path() : folder.lexically_relative(top);
    if (!below.empty() && plainRelativePath(below)) {
        root_ = top;
        relativeDir_ = below;
    } else {
        root_ = folder;
    }
}

QString TileCache::pathOf(TileId tile) const {
    if (dir_.isEmpty()) return {};
    return QStringLiteral("%1/%2/%3/%4.tile").arg(dir_).arg(tile.z).arg(tile.x).arg(tile.y);
}

fs::path TileCache::relativePathOf(TileId tile) const {
    if (dir_.isEmpty() || !tile.valid()) return {};
    return relativeDir_ / std::to_string(tile.z) / std::to_string(tile.x) / (std::to_string(tile.y) + TILE_FILE_SUFFIX);
}

std::optional<CachedTile> TileCache::load(TileId tile) const {
    const fs::path relative = relativePathOf(tile);
    if (relative.empty()) return std::nullopt;
    // The header is a few hundred bytes at most.
    const std::optional<std::string> bytes = readCacheFile(root_, relative, MAX_TILE_BYTES + 4096);
    if (!bytes) return std::nullopt;
    const QByteArray all = QByteArray::fromStdString(*bytes);
    const qsizetype end = all.indexOf("\n\n");
    if (end < 0) return std::nullopt;
    const QList<QByteArray> lines = all.left(end).split('\n');
    if (lines.isEmpty() || lines.front() != MAGIC) return std::nullopt;
    CachedTile cached;
    // Stays -1 when there is no length line, which the check after the loop refuses, as it does an
    // expiry never set. Unknown keys are passed over.
    qint64 length = -1;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const qsizetype space = line.indexOf(' ');
        const QByteArray key = space < 0 ? line : line.left(space);
        const QByteArray value = space < 0 ? QByteArray() : line.mid(space + 1);
        bool ok = true;
        if (key == "expires") cached.expires = QDateTime::fromMSecsSinceEpoch(value.toLongLong(&ok), QTimeZone::utc());
        else if (key == "etag") cached.etag = value;
        else if (key == "last-modified") cached.lastModified = value;
        else if (key == "length") length = value.toLongLong(&ok);
        if (!ok) return std::nullopt;
    }
    const QByteArray data = all.mid(end + 2);
    // A file cut short, or grown by something else, is not this tile.
    if (!cached.expires.isValid() || length < 0 || length != data.size()) return std::nullopt;
    cached.data = data;
    return cached;
}

QByteArray TileCache::encode(const CachedTile& cached) {
    QByteArray bytes = MAGIC;
    bytes += "\nexpires " + QByteArray::number(cached.expires.toMSecsSinceEpoch());
    if (!cached.etag.isEmpty()) bytes += "\netag " + oneLine(cached.etag);
    if (!cached.lastModified.isEmpty()) bytes += "\nlast-modified " + oneLine(cached.lastModified);
    // The length has to be exactly that of data, since load compares it with what follows the
    // blank line.
    bytes += "\nlength " + QByteArray::number(cached.data.size()) + "\n\n";
    bytes += cached.data;
    return bytes;
}

bool TileCache::store(TileId tile, const CachedTile& cached) {
    const fs::path relative = relativePathOf(tile);
    if (relative.empty() || cached.data.size() > MAX_TILE_BYTES) return false;
    const QByteArray bytes = encode(cached);
    // The size is given explicitly because image data can hold zero bytes, where a view of a bare
    // pointer would end.
    return writeCacheFile(root_, relative, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

void TileCache::remove(TileId tile) {
    const fs::path relative = relativePathOf(tile);
    if (!relative.empty()) removeCacheFile(root_, relative);
}

void TileCache::prune(qint64 maxBytes) {
    if (dir_.isEmpty()) return;
    std::vector<CacheFile> files = listCacheFiles(root_, {TILE_FILE_SUFFIX});
    std::uintmax_t total = 0;
    for (const CacheFile& file : files) total += file.size;
    // Clamped before the cast, since a negative maxBytes would turn into a huge limit and nothing
    // would be pruned.
    const std::uintmax_t limit = std::uintmax_t(std::max<qint64>(0, maxBytes));
    if (total <= limit) return;
    std::sort(files.begin(), files.end(), [](const CacheFile& a, const CacheFile& b) { return a.used < b.used; });
    for (const CacheFile& file : files) {
        // Files of 40, 30 and 50 bytes, oldest first, with a limit of 90: the 40 goes, and the
        // remaining 80 end the loop.
        if (total <= limit) break;
        removeCacheFile(root_, file.relative);
        total -= file.size;
    }
}

} // namespace gpsu::tiles
