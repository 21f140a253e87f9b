#pragma once
// The map's tiles: what a tile server has for the view, fetched politely and kept.
//
// Polite as the OpenStreetMap servers ask: a User-Agent that names the program, at most
// TileSettings::maxConnections requests at once, only the tiles the latest paint showed
// (a tile panned out of view before its turn is never asked for), tiles kept on disk for
// as long as their headers allow and then revalidated rather than downloaded again, and
// no repeated asking after a failure: a failed tile waits a minute, doubling to an hour;
// a server that does not answer at all, or says it is overloaded, stops all requests for
// 15 seconds, doubling to 10 minutes.
//
// Guarded against what a server may send: a reply is read as it arrives and cut off past
// MAX_TILE_BYTES; only PNG and JPEG are decoded (tile_image.h); a redirect is followed only
// to the same scheme, host and port; a 304 for a tile not kept is a failure. Each counts as
// a failed tile, with its back-off.
//
// Everything runs on the thread that paints (the GUI thread); the network requests are
// asynchronous, and the repaint request tells the view when tiles arrive. The disk cache is
// written and pruned on a thread of its own (cache_writer.h); tiles are read from it while
// painting, as they are small.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QCache>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QTimer>

#include "map/tile_layer.h"
#include "tiles/cache_writer.h"
#include "tiles/tile_cache.h"
#include "tiles/tile_settings.h"
#include "tiles/tile_url.h"

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

namespace gpsu::tiles {

class TileLoader : public QObject, public map::TileLayer {
    Q_OBJECT
public:
    // Settings that are disabled or whose address does not parse give a loader that
    // paints nothing and never touches the network. clock (default the system's) decides
    // expiry and back-off.
    explicit TileLoader(TileSettings settings, Clock clock = {}, QObject* parent = nullptr);
    ~TileLoader() override;

    // Tiles at the whole zoom nearest the view's, scaled to it; a missing tile shows its
    // nearest loaded ancestor scaled up until it arrives. True when every tile of the
    // world in view was drawn (expired ones count: they are shown while revalidated).
    bool paint(QPainter& painter, const map::MapViewport& view) override;
    // TileSettings::attribution; without one, OpenStreetMap's credit for its servers.
    QString attribution() const override;
    // Called once per turn of the event loop in which tiles arrived.
    void setRepaintRequest(std::function<void()> request) override;

    // Tiles are on and the address is good.
    bool active() const { return active_; }
    // Requests sent and not yet answered.
    int requestsInFlight() const { return int(inFlight_.size()); }

    // Tiles on or off (the window's Tiles box) without losing what the loader knows: the
    // tiles in memory, and the back-off of failed tiles and of the server. Off drops the
    // requests in flight and touches the network no more.
    void setEnabled(bool on);
    // Blocks until the tiles received so far are on disk: for tests and tools that read
    // the cache folder next.
    void waitForCacheWrites();
    // The most bytes of one reply held at once in this run (at most MAX_TILE_BYTES + 1).
    qint64 largestReplyHeld() const { return largestReplyHeld_; }

    static int tileZoomFor(double viewZoom);

private:
    struct MemoryTile {
        QImage image;
        QDateTime expires;
        QByteArray etag;
        QByteArray lastModified;
        QDateTime checked; // when the server last confirmed it; invalid: not in this run
    };
    struct Transfer {
        TileId tile;
        QByteArray body;
        bool refused = false; // too long, or redirected elsewhere: a failure whatever its status
    };
    struct Failure {
        int count = 0;
        QDateTime retryAt;
    };
    // A tile the latest paint would fetch: missing, or shown but expired.
    struct WantedTile {
        TileId tile;
        bool missing;
        double distance; // from the middle of the view, in tiles
    };

    MemoryTile* tileFor(TileId tile);
    MemoryTile* remember(TileId tile, const QByteArray& data, const CachedTile& meta, const QDateTime& checked);
    bool stale(const MemoryTile& tile, const QDateTime& now) const;
    bool waiting(TileId tile, const QDateTime& now) const;
    bool paintAncestor(QPainter& painter, TileId tile, const QRect& target);
    // The tiles to fetch, most wanted first, in place of those the paint before wanted.
    void want(std::vector<WantedTile> wants);
    void pump();
    void send(TileId tile);
    void received(QNetworkReply* reply);
    void redirected(QNetworkReply* reply, const QUrl& target);
    void refuse(QNetworkReply* reply);
    void finished(QNetworkReply* reply);
    void dropRequests();
    void startCache();
    void storeOnDisk(TileId tile, const CachedTile& cached);
    void removeFromDisk(TileId tile);
    void tileFailed(TileId tile, const QDateTime& now);
    void serverUnreachable(const QDateTime& now);
    void requestRepaint();

    TileSettings settings_;
    Clock clock_;
    std::optional<TileUrlTemplate> url_;
    bool active_ = false;
    TileCache disk_;
    QCache<quint64, MemoryTile> memory_;
    QHash<quint64, Failure> failures_;
    QHash<QNetworkReply*, Transfer> inFlight_;
    QSet<quint64> inFlightTiles_;
    std::deque<TileId> wanted_; // of the latest paint, the most wanted first
    QDateTime unreachableUntil_;
    int unreachableCount_ = 0;
    QTimer retryTimer_;
    std::unique_ptr<QNetworkAccessManager> network_; // made on the first request
    std::unique_ptr<CacheWriter> writer_;            // made when tiles are first on
    qint64 largestReplyHeld_ = 0;
    std::function<void()> repaint_;
    bool repaintPending_ = false;
};

} // namespace gpsu::tiles
