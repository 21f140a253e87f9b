#pragma once
// Where the map's tiles come from and where they are kept. The window reads them from its
// settings file; tests and tools fill the struct themselves, so that nothing they do
// depends on a user's settings.
//
// Settings file keys (group "map"):
//   map/tiles    true (default) or false: false shows the map without tiles and never
//                touches the network
//   map/tileUrl  the server's address, "{z}/{x}/{y}" standing for the tile's numbers;
//                default the public OpenStreetMap server; empty: no tiles
//   map/tileAttribution  the credit another server asks for (OpenStreetMap's own
//                servers get theirs without it)
//   map/tileCacheMiB  the most the tile cache folder holds on disk, all servers' tiles
//                together, in MiB (default 512; 0: no tiles kept on disk)

#include <utility>

#include <QSettings>
#include <QString>

namespace gpsu::tiles {

inline constexpr char OSM_TILE_URL[] = "https://tile.openstreetmap.org/{z}/{x}/{y}.png";
inline constexpr int DEFAULT_TILE_CACHE_MIB = 512;

struct TileSettings {
    TileSettings() = default;
    // Tiles from the server at urlTemplate, kept in cacheDir (empty: in memory only):
    // what tests and tools use instead of the settings file.
    TileSettings(QString url, QString cache) : urlTemplate(std::move(url)), cacheDir(std::move(cache)) {}

    bool enabled = true;
    QString urlTemplate = QString::fromLatin1(OSM_TILE_URL);
    // The folder of this server's tiles on disk; empty: tiles are kept in memory only.
    QString cacheDir;
    // The folder of every server's tile folders, which cacheMaxBytes bounds as a whole;
    // empty (or not above cacheDir): cacheDir alone.
    QString cacheRoot;
    qint64 cacheMaxBytes = qint64(DEFAULT_TILE_CACHE_MIB) << 20;
    // Empty: tileUserAgent(). Tile servers block programs that do not say who they are.
    QString userAgent;
    // The most requests in flight at once; the OpenStreetMap servers ask for 2.
    int maxConnections = 2;
    // Shown in a corner of the map; empty: OpenStreetMap's credit for its own servers,
    // nothing for others.
    QString attribution;
};

// The map's tile settings from the application's settings file (see above).
TileSettings loadTileSettings();
TileSettings loadTileSettings(const QSettings& settings);
// Keeps map/tiles in the application's settings file (the window's Tiles box).
void saveTilesEnabled(bool enabled);

// "gps-update/VERSION", with the project's web address when the build has one.
QString tileUserAgent();

// The credit OpenStreetMap's tiles are shown with, in the user's language.
QString osmAttribution();
// A folder of its own per server address in tileCacheRoot(), so that tiles of two servers
// never mix; empty when the system has no cache folder.
QString tileCacheDir(const QString& urlTemplate);
// QStandardPaths::CacheLocation + "/tiles"; empty when the system has no cache folder.
QString tileCacheRoot();

} // namespace gpsu::tiles
