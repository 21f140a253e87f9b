#include "cli/map_tile_fetch.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>

#include "util/translation.h"

namespace gpsu::cli {

namespace {

// Each tile of the view at the loader's zoom, counted once however many copies of the world
// show it: drawn when the middle of its part of the picture is.
void countTiles(FetchedTiles& fetched, const map::MapViewport& view) {
    const QImage& image = fetched.tiles.image;
    if (image.isNull()) return;
    const int z = tiles::TileLoader::tileZoomFor(view.zoom());
    const int n = 1 << z;
    const double scale = view.worldPixels();
    const map::WorldPoint centre = view.centreWorld();
    const QSize size = view.size();
    const map::WorldPoint topLeft = view.pixelToWorldUnwrapped(QPointF(0, 0));
    const map::WorldPoint bottomRight = view.pixelToWorldUnwrapped(QPointF(size.width(), size.height()));
    // The loader's edges: rounded alike for both neighbours.
    const auto edgeX = [&](int tx) {
        return int(std::lround((double(tx) / n - centre.x) * scale + size.width() / 2.0));
    };
    const auto edgeY = [&](int ty) {
        return int(std::lround((double(ty) / n - centre.y) * scale + size.height() / 2.0));
    };
    std::set<std::pair<int, int>> shown, seen;
    for (int ty = std::max(0, int(std::floor(topLeft.y * n))); ty < std::min(n, int(std::ceil(bottomRight.y * n)));
         ++ty) {
        for (int tx = int(std::floor(topLeft.x * n)); tx < int(std::ceil(bottomRight.x * n)); ++tx) {
            const QRect part = QRect(QPoint(edgeX(tx), edgeY(ty)), QPoint(edgeX(tx + 1) - 1, edgeY(ty + 1) - 1))
                                   .intersected(image.rect());
            if (part.isEmpty()) continue;
            const std::pair<int, int> tile{((tx % n) + n) % n, ty};
            seen.insert(tile);
            if (qAlpha(image.pixel(part.center())) != 0) shown.insert(tile);
        }
    }
    fetched.shown = int(shown.size());
    fetched.missing = int(seen.size() - shown.size());
}

} // namespace

FetchedTiles fetchPictureTiles(tiles::TileLoader& loader, const map::MapViewport& view,
                               std::chrono::milliseconds wait) {
    const QDeadlineTimer deadline(wait);
    // Painting is what asks for tiles; here the asking is all that counts, so one pixel does.
    QImage asking(1, 1, QImage::Format_ARGB32_Premultiplied);
    bool covered = false;
    {
        QPainter painter(&asking);
        covered = loader.paint(painter, view);
    }
    // Expired tiles that covered the view are shown as they are, not waited for.
    if (!covered) {
        // Wakes the wait when the time is up; every answer from the server wakes it too.
        QTimer timeUp;
        timeUp.setSingleShot(true);
        timeUp.setTimerType(Qt::PreciseTimer);
        timeUp.start(wait);
        QEventLoop events;
        while (loader.requestsInFlight() > 0 && !deadline.hasExpired())
            events.processEvents(QEventLoop::WaitForMoreEvents);
    }
    FetchedTiles fetched;
    fetched.wait = wait;
    fetched.timedOut = !covered && loader.requestsInFlight() > 0;
    fetched.tiles = map::paintPictureTiles(loader, view);
    countTiles(fetched, view);
    // A picture without a single tile of the server owes it nothing.
    if (fetched.shown == 0) fetched.tiles.attribution.clear();
    return fetched;
}

std::string missingTilesWarning(const FetchedTiles& fetched, const QString& host) {
    if (fetched.missing == 0) return {};
    const int all = fetched.missing + fetched.shown;
    if (fetched.timedOut)
        //: %1 tiles of %n did not come from the server %2 within %3 seconds.
        return fillIn(translate("CliMapTiles",
                                "%1 of %n map tiles did not come from %2 within %3 s: the degree grid is drawn in "
                                "their place",
                                nullptr, all),
                      fetched.missing, host.toStdString(),
                      std::chrono::duration_cast<std::chrono::seconds>(fetched.wait).count());
    return fillIn(translate("CliMapTiles",
                            "%1 of %n map tiles could not be had from %2 (it could not be reached, or refused them): "
                            "the degree grid is drawn in their place",
                            nullptr, all),
                  fetched.missing, host.toStdString());
}

} // namespace gpsu::cli
