#include "tiles/tile_settings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QStandardPaths>
#include <QUrl>
#include <memory>

namespace gpsu::tiles {

#ifndef GPSU_VERSION
#define GPSU_VERSION "0"
#endif
#ifndef GPSU_VENDOR_URL
#define GPSU_VENDOR_URL ""
#endif

namespace {

// Without an organisation name Qt's default settings file is under "Unknown Organization"
// and refuses writes; the program's own name stands in for it, giving the same file as an
// organisation of that name would.
std::unique_ptr<QSettings> settingsFile() {
    if (!QCoreApplication::organizationName().isEmpty()) return std::make_unique<QSettings>();
    const QString app = QCoreApplication::applicationName();
    return std::make_unique<QSettings>(app, app);
}

} // namespace

TileSettings loadTileSettings() { return loadTileSettings(*settingsFile()); }

void saveTilesEnabled(bool enabled) { settingsFile()->setValue(QStringLiteral("map/tiles"), enabled); }

TileSettings loadTileSettings(const QSettings& settings) {
    TileSettings tiles;
    tiles.enabled = settings.value(QStringLiteral("map/tiles"), true).toBool();
    tiles.urlTemplate =
        settings.value(QStringLiteral("map/tileUrl"), QString::fromLatin1(OSM_TILE_URL)).toString().trimmed();
    if (tiles.urlTemplate.isEmpty()) tiles.enabled = false;
    tiles.cacheDir = tileCacheDir(tiles.urlTemplate);
    tiles.cacheRoot = tileCacheRoot();
    bool ok = false;
    const qint64 mib = settings.value(QStringLiteral("map/tileCacheMiB"), DEFAULT_TILE_CACHE_MIB).toLongLong(&ok);
    // A number out of reason is a typing slip: the default rather than a cache without bound.
    tiles.cacheMaxBytes = (ok && mib >= 0 && mib <= (qint64(1) << 24) ? mib : DEFAULT_TILE_CACHE_MIB) << 20;
    tiles.userAgent = tileUserAgent();
    tiles.attribution = settings.value(QStringLiteral("map/tileAttribution")).toString().trimmed();
    return tiles;
}

QString osmAttribution() {
    //: The credit OpenStreetMap asks for under its map tiles, in the words it uses in the language
    return QCoreApplication::translate("TileSettings", "© OpenStreetMap contributors");
}

QString tileUserAgent() {
    QString agent = QStringLiteral("gps-update/") + QStringLiteral(GPSU_VERSION);
    const QString contact = QStringLiteral(GPSU_VENDOR_URL);
    if (!contact.isEmpty()) agent += QStringLiteral(" (+%1)").arg(contact);
    return agent;
}

QString tileCacheRoot() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/tiles");
}

QString tileCacheDir(const QString& urlTemplate) {
    const QString root = tileCacheRoot();
    if (root.isEmpty()) return {};
    // The host keeps the folder recognisable; the hash keeps two styles of one server in two folders.
    QString host = QUrl(urlTemplate).host();
    for (QChar& c : host) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('-')) c = QLatin1Char('_');
    }
    const QByteArray hash = QCryptographicHash::hash(urlTemplate.toUtf8(), QCryptographicHash::Sha256).toHex().left(12);
    const QString name =
        (host.isEmpty() ? QStringLiteral("server") : host) + QLatin1Char('-') + QString::fromLatin1(hash);
    return root + QLatin1Char('/') + name;
}

} // namespace gpsu::tiles
