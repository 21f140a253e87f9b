#include "tiles/tile_loader.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QtGlobal>

#include "tiles/tile_image.h"

namespace gpsu::tiles {

namespace {

constexpr int TILE_SIZE = 256;
// Decoded tiles kept, in KiB: a few screens' worth; a larger view raises it (paint).
constexpr int MEMORY_KIB = 96 * 1024;
// What Qt holds of a reply before the loader reads it: the network is throttled beyond.
constexpr qint64 READ_BUFFER_BYTES = 64 * 1024;
constexpr int MAX_REDIRECTS = 5;
// The deepest ancestor that stands in for a missing tile: beyond, a tile's share of it
// is a pixel or less.
constexpr int PLACEHOLDER_LEVELS = 8;
constexpr int TRANSFER_TIMEOUT_MS = 30'000;
// A tile the server must confirm at every use ("no-cache") is confirmed at most this
// often: a view repaints many times a second while it is dragged.
constexpr qint64 RECHECK_SECONDS = 60;
constexpr qint64 TILE_RETRY_SECONDS = 60, TILE_RETRY_MAX_SECONDS = 3600;
constexpr qint64 SERVER_RETRY_SECONDS = 15, SERVER_RETRY_MAX_SECONDS = 600;

qint64 backoff(int failures, qint64 first, qint64 most) {
    const int doublings = std::clamp(failures - 1, 0, 20);
    return std::min(most, first << doublings);
}

int wrapTile(int x, int n) { return ((x % n) + n) % n; }

bool isOsmServer(const QString& host) {
    return host == QLatin1String("openstreetmap.org") || host.endsWith(QLatin1String(".openstreetmap.org"));
}

bool sameServer(const QUrl& a, const QUrl& b) {
    const auto defaultPort = [](const QUrl& url) { return url.scheme() == QLatin1String("https") ? 443 : 80; };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(defaultPort(a)) == b.port(defaultPort(b));
}

} // namespace

TileLoader::TileLoader(TileSettings settings, Clock clock, QObject* parent)
    : QObject(parent), settings_(std::move(settings)), clock_(clock ? std::move(clock) : Clock(systemNow)),
      disk_(settings_.cacheDir, settings_.cacheRoot), memory_(MEMORY_KIB) {
    // Parsed even when off, for setEnabled(true).
    url_ = TileUrlTemplate::parse(settings_.urlTemplate);
    if (settings_.enabled && !url_)
        qWarning(
            "gps-update: %s",
            qUtf8Printable(QCoreApplication::translate(
                "TileLoader", "map tiles are off: the tile address is not an http(s) address with {z}, {x} and {y}")));
    if (settings_.userAgent.isEmpty()) settings_.userAgent = tileUserAgent();
    settings_.maxConnections = std::max(1, settings_.maxConnections);
    retryTimer_.setSingleShot(true);
    connect(&retryTimer_, &QTimer::timeout, this, [this] { requestRepaint(); });
    setEnabled(settings_.enabled);
}

TileLoader::~TileLoader() { dropRequests(); }

void TileLoader::setEnabled(bool on) {
    settings_.enabled = on;
    active_ = on && url_.has_value();
    if (active_) {
        startCache();
    } else {
        dropRequests();
        wanted_.clear();
    }
}

void TileLoader::startCache() {
    if (writer_ || disk_.dir().isEmpty()) return;
    writer_ = std::make_unique<CacheWriter>(disk_.root(), std::uint64_t(std::max<qint64>(0, settings_.cacheMaxBytes)),
                                            TILE_FILE_SUFFIX);
}

void TileLoader::waitForCacheWrites() {
    if (writer_) writer_->waitUntilIdle();
}

void TileLoader::dropRequests() {
    // Their finished() must not reach a loader that is off, or whose members are gone.
    const auto replies = inFlight_.keys();
    inFlight_.clear();
    inFlightTiles_.clear();
    for (QNetworkReply* reply : replies) {
        reply->disconnect(this);
        reply->abort();
        delete reply;
    }
}

int TileLoader::tileZoomFor(double viewZoom) {
    if (!std::isfinite(viewZoom)) return 0;
    return std::clamp(int(std::lround(viewZoom)), 0, MAX_TILE_ZOOM);
}

QString TileLoader::attribution() const {
    if (!active_) return {};
    if (!settings_.attribution.isEmpty()) return settings_.attribution;
    return isOsmServer(url_->host()) ? osmAttribution() : QString();
}

void TileLoader::setRepaintRequest(std::function<void()> request) { repaint_ = std::move(request); }

namespace {

// The tiles of zoom z that cover a view, and where each one's edges fall in it: edges
// rounded the same way for both neighbours, so no seams and no overlaps.
struct TileGrid {
    int z = 0, n = 1;
    int firstX = 0, lastX = -1, firstY = 0, lastY = -1;
    double scale = 1; // pixels across the world at the view's zoom
    map::WorldPoint centre;
    QSize size;

    TileGrid(const map::MapViewport& view, int zoom)
        : z(zoom), n(1 << zoom), scale(view.worldPixels()), centre(view.centreWorld()), size(view.size()) {
        const map::WorldPoint topLeft = view.pixelToWorldUnwrapped(QPointF(0, 0));
        const map::WorldPoint bottomRight = view.pixelToWorldUnwrapped(QPointF(size.width(), size.height()));
        firstX = int(std::floor(topLeft.x * n));
        lastX = int(std::ceil(bottomRight.x * n)) - 1;
        firstY = std::max(0, int(std::floor(topLeft.y * n)));
        lastY = std::min(n - 1, int(std::ceil(bottomRight.y * n)) - 1);
    }
    int edgeX(int tx) const { return int(std::lround((double(tx) / n - centre.x) * scale + size.width() / 2.0)); }
    int edgeY(int ty) const { return int(std::lround((double(ty) / n - centre.y) * scale + size.height() / 2.0)); }
    QRect target(int tx, int ty) const {
        return QRect(QPoint(edgeX(tx), edgeY(ty)), QPoint(edgeX(tx + 1) - 1, edgeY(ty + 1) - 1));
    }
    int count() const { return std::max(0, lastX - firstX + 1) * std::max(0, lastY - firstY + 1); }
    // How far a tile lies from the middle of the view, in tiles.
    double distance(int tx, int ty) const { return std::hypot(tx - (centre.x * n - 0.5), ty - (centre.y * n - 0.5)); }
};

} // namespace

bool TileLoader::paint(QPainter& painter, const map::MapViewport& view) {
    if (!active_) return false;
    const QDateTime now = clock_();
    const TileGrid grid(view, tileZoomFor(view.zoom()));
    const int tileKib = TILE_SIZE * TILE_SIZE * 4 / 1024;
    memory_.setMaxCost(std::max<qsizetype>(memory_.maxCost(), qsizetype(3) * grid.count() * tileKib));

    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, std::abs(view.zoom() - grid.z) > 1e-9);
    bool complete = true;
    std::vector<WantedTile> wants;
    QSet<quint64> seen;
    for (int ty = grid.firstY; ty <= grid.lastY; ++ty) {
        for (int tx = grid.firstX; tx <= grid.lastX; ++tx) {
            const TileId tile{grid.z, wrapTile(tx, grid.n), ty};
            const QRect target = grid.target(tx, ty);
            bool missing = false;
            if (const MemoryTile* found = tileFor(tile)) {
                painter.drawImage(target, found->image);
                if (!stale(*found, now)) continue;
            } else {
                complete = false;
                missing = true;
                paintAncestor(painter, tile, target);
            }
            if (waiting(tile, now) || seen.contains(tile.key())) continue;
            seen.insert(tile.key());
            wants.push_back({tile, missing, grid.distance(tx, ty)});
        }
    }
    painter.restore();
    want(std::move(wants));
    return complete;
}

void TileLoader::want(std::vector<WantedTile> wants) {
    // Missing tiles before expired ones (which show meanwhile), the middle of the view first.
    std::sort(wants.begin(), wants.end(), [](const WantedTile& a, const WantedTile& b) {
        return a.missing != b.missing ? a.missing : a.distance < b.distance;
    });
    wanted_.clear();
    for (const WantedTile& wanted : wants) wanted_.push_back(wanted.tile);
    pump();
}

TileLoader::MemoryTile* TileLoader::tileFor(TileId tile) {
    if (MemoryTile* found = memory_.object(tile.key())) return found;
    std::optional<CachedTile> cached = disk_.load(tile);
    if (!cached) return nullptr;
    // Fresh for longer than any answer makes a tile now: kept by a version that took a
    // server's word for any length of time (or the clock went back). Asked for again.
    const QDateTime now = clock_();
    if (cached->expires > now.addSecs(MAX_EXPIRY_SECONDS)) cached->expires = now;
    MemoryTile* found = remember(tile, cached->data, *cached, QDateTime());
    if (found && writer_) writer_->used(disk_.relativePathOf(tile));
    return found;
}

TileLoader::MemoryTile* TileLoader::remember(TileId tile, const QByteArray& data, const CachedTile& meta,
                                             const QDateTime& checked) {
    QImage image = decodeTileImage(data);
    if (image.isNull()) return nullptr;
    // Palette PNGs would be converted at every paint otherwise.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int cost = std::max<int>(1, int(image.sizeInBytes() / 1024));
    auto entry =
        std::make_unique<MemoryTile>(MemoryTile{std::move(image), meta.expires, meta.etag, meta.lastModified, checked});
    MemoryTile* kept = entry.get();
    // The cache owns what it is given, and deletes it at once when it cannot keep it.
    if (!memory_.insert(tile.key(), entry.release(), cost)) return nullptr;
    return kept;
}

bool TileLoader::stale(const MemoryTile& tile, const QDateTime& now) const {
    if (now < tile.expires) return false;
    return !tile.checked.isValid() || tile.checked.secsTo(now) >= RECHECK_SECONDS;
}

bool TileLoader::waiting(TileId tile, const QDateTime& now) const {
    if (inFlightTiles_.contains(tile.key())) return true;
    const auto failure = failures_.constFind(tile.key());
    return failure != failures_.cend() && now < failure->retryAt;
}

bool TileLoader::paintAncestor(QPainter& painter, TileId tile, const QRect& target) {
    for (int up = 1; up <= std::min(tile.z, PLACEHOLDER_LEVELS); ++up) {
        const TileId ancestor{tile.z - up, tile.x >> up, tile.y >> up};
        const MemoryTile* found = memory_.object(ancestor.key());
        if (!found) continue;
        const double share = double(found->image.width()) / (1 << up);
        const int mask = (1 << up) - 1;
        const QRectF source((tile.x & mask) * share, (tile.y & mask) * share, share, share);
        painter.drawImage(QRectF(target), found->image, source);
        return true;
    }
    return false;
}

void TileLoader::pump() {
    if (!active_) return;
    const QDateTime now = clock_();
    if (unreachableUntil_.isValid() && now < unreachableUntil_) return;
    while (int(inFlight_.size()) < settings_.maxConnections && !wanted_.empty()) {
        const TileId tile = wanted_.front();
        wanted_.pop_front();
        if (waiting(tile, now)) continue;
        // It may have come in since the paint that wanted it.
        if (const MemoryTile* found = memory_.object(tile.key()); found && !stale(*found, now)) continue;
        send(tile);
    }
}

void TileLoader::send(TileId tile) {
    if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url_->url(tile));
    request.setHeader(QNetworkRequest::UserAgentHeader, settings_.userAgent);
    request.setTransferTimeout(TRANSFER_TIMEOUT_MS);
    // Each redirect is looked at (redirected()): the settings promise one server.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(MAX_REDIRECTS);
    if (const MemoryTile* stored = memory_.object(tile.key())) {
        if (!stored->etag.isEmpty()) request.setRawHeader("If-None-Match", stored->etag);
        if (!stored->lastModified.isEmpty()) request.setRawHeader("If-Modified-Since", stored->lastModified);
    }
    QNetworkReply* reply = network_->get(request);
    reply->setReadBufferSize(READ_BUFFER_BYTES);
    inFlight_.insert(reply, Transfer{tile, {}, false});
    inFlightTiles_.insert(tile.key());
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { received(reply); });
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl& target) { redirected(reply, target); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
}

void TileLoader::received(QNetworkReply* reply) {
    const auto found = inFlight_.find(reply);
    if (found == inFlight_.end() || found->refused) return;
    QByteArray& body = found->body;
    // A length announced beyond the limit is refused before its body comes.
    bool announced = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
    if (announced && length > MAX_TILE_BYTES) return refuse(reply);
    // One byte past the limit tells a body too long.
    body += reply->read(MAX_TILE_BYTES + 1 - body.size());
    largestReplyHeld_ = std::max<qint64>(largestReplyHeld_, body.size());
    if (body.size() > MAX_TILE_BYTES) refuse(reply);
}

void TileLoader::redirected(QNetworkReply* reply, const QUrl& target) {
    if (!inFlight_.contains(reply)) return;
    if (!sameServer(reply->url().resolved(target), reply->request().url())) return refuse(reply);
    inFlight_[reply].body.clear();
    emit reply->redirectAllowed();
}

void TileLoader::refuse(QNetworkReply* reply) {
    const auto found = inFlight_.find(reply);
    if (found == inFlight_.end()) return;
    found->refused = true;
    found->body.clear();
    // finished() follows, perhaps at once: nothing of this reply is used after the abort.
    reply->abort();
}

void TileLoader::finished(QNetworkReply* reply) {
    Transfer transfer = inFlight_.take(reply);
    const TileId tile = transfer.tile;
    inFlightTiles_.remove(tile.key());
    reply->deleteLater();
    const QDateTime now = clock_();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();

    if (transfer.refused) {
        tileFailed(tile, now);
    } else if (status == 0 || status == 429 || status == 503) {
        // No answer at all, or a server asking to be left alone: nothing is asked of it
        // for a while, whichever tile.
        serverUnreachable(now);
    } else {
        unreachableCount_ = 0;
        unreachableUntil_ = QDateTime();
        const HeaderList headers = reply->rawHeaderPairs();
        const Freshness freshness = freshnessOf(headers, now);
        const QByteArray etag = reply->rawHeader("ETag"), lastModified = reply->rawHeader("Last-Modified");
        if (status == 304) {
            // Unchanged: what we have is good for as long as this answer says.
            MemoryTile* stored = tileFor(tile);
            if (stored) {
                stored->expires = freshness.expires;
                stored->checked = now;
                if (!etag.isEmpty()) stored->etag = etag;
                if (!lastModified.isEmpty()) stored->lastModified = lastModified;
                failures_.remove(tile.key());
            } else {
                // Unchanged from nothing: asking again would get the same answer.
                tileFailed(tile, now);
            }
            if (std::optional<CachedTile> cached = disk_.load(tile)) {
                if (!freshness.storable) {
                    removeFromDisk(tile);
                } else {
                    cached->expires = freshness.expires;
                    if (!etag.isEmpty()) cached->etag = etag;
                    if (!lastModified.isEmpty()) cached->lastModified = lastModified;
                    storeOnDisk(tile, *cached);
                }
            }
        } else if (status >= 200 && status < 300 && reply->error() == QNetworkReply::NoError) {
            transfer.body += reply->read(MAX_TILE_BYTES + 1 - transfer.body.size());
            largestReplyHeld_ = std::max<qint64>(largestReplyHeld_, transfer.body.size());
            const CachedTile fetched{std::move(transfer.body), freshness.expires, etag, lastModified};
            if (fetched.data.size() <= MAX_TILE_BYTES && remember(tile, fetched.data, fetched, now)) {
                failures_.remove(tile.key());
                if (freshness.storable) storeOnDisk(tile, fetched);
                else removeFromDisk(tile);
                requestRepaint();
            } else {
                tileFailed(tile, now); // too long, or not a PNG or JPEG
            }
        } else {
            tileFailed(tile, now);
        }
    }
    pump();
}

void TileLoader::storeOnDisk(TileId tile, const CachedTile& cached) {
    if (!writer_) return;
    writer_->write(disk_.relativePathOf(tile), TileCache::encode(cached).toStdString());
}

void TileLoader::removeFromDisk(TileId tile) {
    if (writer_) writer_->remove(disk_.relativePathOf(tile));
}

void TileLoader::tileFailed(TileId tile, const QDateTime& now) {
    Failure& failure = failures_[tile.key()];
    ++failure.count;
    failure.retryAt = now.addSecs(backoff(failure.count, TILE_RETRY_SECONDS, TILE_RETRY_MAX_SECONDS));
}

void TileLoader::serverUnreachable(const QDateTime& now) {
    // The other requests out at the time fail alike: one failure, not several.
    if (unreachableUntil_.isValid() && now < unreachableUntil_) return;
    ++unreachableCount_;
    const qint64 seconds = backoff(unreachableCount_, SERVER_RETRY_SECONDS, SERVER_RETRY_MAX_SECONDS);
    unreachableUntil_ = now.addSecs(seconds);
    wanted_.clear();
    // A repaint when the pause ends asks again for what the view then shows.
    retryTimer_.start(int(seconds * 1000));
}

void TileLoader::requestRepaint() {
    if (!repaint_ || repaintPending_) return;
    repaintPending_ = true;
    QTimer::singleShot(0, this, [this] {
        repaintPending_ = false;
        if (repaint_) repaint_();
    });
}

} // namespace gpsu::tiles
