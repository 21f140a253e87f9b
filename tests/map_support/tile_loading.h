#pragma once
// What the tests of the map's tiles share: a clock they set, an event loop run until a
// condition holds (never a sleep), views, and paints of a loader.

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QPainter>
#include <QTimeZone>
#include <QTimer>

#include "map/map_viewport.h"
#include "support/temp_dir.h"
#include "tiles/tile_loader.h"
#include "tiles/tile_settings.h"

namespace gpsu::test {

using gpsu::map::GeoPoint;
using gpsu::map::MapViewport;
using gpsu::tiles::Clock;
using gpsu::tiles::TileLoader;
using gpsu::tiles::TileSettings;

inline const QDateTime START = QDateTime(QDate(2026, 3, 1), QTime(12, 0), QTimeZone::utc());

struct FakeClock {
    QDateTime now = START;
    Clock clock() {
        return [this] { return now; };
    }
};

// Runs the event loop until done() holds: woken by events (the server's and the
// network's), never by polling; false after timeoutMs.
inline bool waitFor(const std::function<bool()>& done, int timeoutMs = 20'000) {
    QDeadlineTimer deadline(timeoutMs);
    QTimer wake;
    wake.start(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Whatever events are waiting now, without waiting for more.
inline void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

inline TileSettings settingsFor(const QString& urlTemplate, const TempDir& dir) {
    return TileSettings(urlTemplate, QString::fromStdString((dir / "tiles").string()));
}

inline MapViewport viewAt(double lon, double lat, double zoom, QSize size = QSize(512, 384)) {
    MapViewport view(size);
    view.setZoom(zoom);
    view.setCentre(GeoPoint{lon, lat});
    return view;
}

struct Painted {
    QImage image;
    bool complete = false;
};

inline Painted paint(TileLoader& loader, const MapViewport& view) {
    Painted out{QImage(view.size(), QImage::Format_ARGB32_Premultiplied)};
    out.image.fill(Qt::transparent);
    QPainter painter(&out.image);
    out.complete = loader.paint(painter, view);
    return out;
}

// Paints until the tiles cover the view, repainting at each event.
inline Painted paintUntilComplete(TileLoader& loader, const MapViewport& view) {
    Painted last;
    waitFor([&] {
        last = paint(loader, view);
        return last.complete;
    });
    return last;
}

// The tiles (as server paths) a view shows at tile zoom z.
inline std::set<QString> pathsInView(const MapViewport& view, int z) {
    const int n = 1 << z;
    const auto topLeft = view.pixelToWorldUnwrapped(QPointF(0, 0));
    const auto bottomRight = view.pixelToWorldUnwrapped(QPointF(view.size().width(), view.size().height()));
    std::set<QString> paths;
    for (int ty = std::max(0, int(std::floor(topLeft.y * n))); ty < std::min(n, int(std::ceil(bottomRight.y * n)));
         ++ty)
        for (int tx = int(std::floor(topLeft.x * n)); tx < int(std::ceil(bottomRight.x * n)); ++tx)
            paths.insert(QStringLiteral("/%1/%2/%3.png").arg(z).arg(((tx % n) + n) % n).arg(ty));
    return paths;
}

} // namespace gpsu::test
