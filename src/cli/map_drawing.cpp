// The drawing half of db map: the only part of the command line that needs Qt.

#include <iostream>

#include <QCoreApplication>
#include <QTranslator>

#include "cli/camera_input.h"
#include "cli/cli_context.h"
#include "cli/cli_language.h"
#include "cli/map_command.h"
#include "cli/map_tile_fetch.h"
#include "map/map_picture.h"
#include "map/painting_app.h"
#include "tiles/tile_loader.h"
#include "tiles/tile_settings.h"
#include "tiles/tile_url.h"
#include "util/atomic_file.h"
#include "util/translation.h"
#include "util/utf8_path.h"

namespace gpsu::cli {

namespace {

// The window's tile settings (its settings file, its cache folder, its User-Agent), with
// the address given in place of the file's. --tiles asks for tiles whatever the window's
// Tiles box says, and an address the window would not take is refused here, before any
// drawing: the window only warns of it, but here someone is waiting for the picture.
tiles::TileSettings pictureTileSettings(const std::optional<std::string>& url) {
    // The settings file and the cache folder are found by the program's name: the window's.
    QCoreApplication::setApplicationName(QStringLiteral("gps-update"));
    tiles::TileSettings settings = tiles::loadTileSettings();
    const QString fromFile = settings.urlTemplate;
    if (url) settings.urlTemplate = QString::fromStdString(*url).trimmed();
    else if (settings.urlTemplate.isEmpty()) settings.urlTemplate = QString::fromLatin1(tiles::OSM_TILE_URL);
    // The file's credit is that of the file's server.
    if (settings.urlTemplate != fromFile) settings.attribution.clear();
    QString error;
    if (!tiles::TileUrlTemplate::parse(settings.urlTemplate, &error)) {
        throw CliError(url ? "--tile-url: " + error.toStdString()
                           : fillIn(translate("CliMapDrawing",
                                              "map/tileUrl in the settings file: %1 (give another with --tile-url)"),
                                    error.toStdString()));
    }
    settings.enabled = true;
    settings.cacheDir = tiles::tileCacheDir(settings.urlTemplate);
    return settings;
}

// The tiles under the points, and a warning for those that did not come.
QImage renderOverTiles(const map::MapPoints& points, QSize size, const tiles::TileSettings& settings) {
    const map::MapViewport view = map::fittedViewport(points, size, map::MapPainter());
    tiles::TileLoader loader(settings);
    const FetchedTiles fetched = fetchPictureTiles(loader, view, MAP_TILE_WAIT);
    const std::string warning =
        missingTilesWarning(fetched, tiles::TileUrlTemplate::parse(settings.urlTemplate)->host());
    if (!warning.empty())
        std::cerr << "gps-update-cli: " << fillIn(translate("CliMapDrawing", "warning: %1"), warning) << '\n';
    return map::renderMapPicture(points, view, fetched.tiles);
}

} // namespace

int drawMap(const MapArguments& args) {
    // Checked before any file is read: a typo should not wait on a large database.
    const MapSize size = parseMapSize(args.size);
    const map::PaintingApplication painting;
    // The picture's own words (its legend, the tile server's credit) come from Qt's translator.
    QTranslator translator;
    if (!catalogueInUse().empty() && translator.load(QString::fromStdString(utf8Of(catalogueInUse()))))
        QCoreApplication::installTranslator(&translator);
    const std::optional<tiles::TileSettings> tiles =
        args.tiles ? std::optional(pictureTileSettings(args.tileUrl)) : std::nullopt;
    std::vector<db::DatabaseRow> rows;
    std::size_t skipped = 0;
    for (const std::string& file : args.files) {
        std::vector<db::DatabaseRow> read = readCameraRows(file, skipped);
        rows.insert(rows.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    }
    const map::MapPoints points(rows);
    if (points.empty())
        throw CliError(rows.empty() ? translate("CliMapDrawing", "no camera rows in the files given: nothing to map")
                                    : translate("CliMapDrawing",
                                                "none of the %n rows has a position (X and Y numbers): nothing to map",
                                                nullptr, int(rows.size())));
    if (points.leftOut())
        std::cerr << "gps-update-cli: "
                  << translate("CliMapDrawing",
                               "warning: %n rows have no position (X or Y not a number within range) and are left out",
                               nullptr, int(points.leftOut()))
                  << '\n';

    const QImage picture = tiles ? renderOverTiles(points, QSize(size.width, size.height), *tiles)
                                 : map::renderMapPicture(points, QSize(size.width, size.height));
    const QByteArray png = map::encodePng(picture);
    if (png.isEmpty())
        throw CliError(
            translate("CliMapDrawing", "the picture could not be made (out of memory?); nothing was written"));
    const FileWriteResult written =
        writeOutputFile(pathFromUtf8(args.output),
                        std::span(reinterpret_cast<const std::uint8_t*>(png.constData()), std::size_t(png.size())));
    if (!written.ok()) throw CliError(written.error);
    return 0;
}

} // namespace gpsu::cli
