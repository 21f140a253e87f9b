// The drawing half of db map: the only part of the command line that needs Qt.

#include <iostream>

#include "cli/camera_input.h"
#include "cli/cli_context.h"
#include "cli/map_command.h"
#include "map/map_picture.h"
#include "map/painting_app.h"
#include "util/atomic_file.h"
#include "util/utf8_path.h"

namespace gpsu::cli {

int drawMap(const MapArguments& args) {
    // Checked before any file is read: a typo should not wait on a large database.
    const MapSize size = parseMapSize(args.size);
    std::vector<db::DatabaseRow> rows;
    std::size_t skipped = 0;
    for (const std::string& file : args.files) {
        std::vector<db::DatabaseRow> read = readCameraRows(file, skipped);
        rows.insert(rows.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    }
    const map::MapPoints points(rows);
    if (points.empty())
        throw CliError(rows.empty() ? "no camera rows in the files given: nothing to map"
                                    : "none of the " + std::to_string(rows.size()) +
                                          " rows has a position (X and Y numbers): nothing to map");
    if (points.leftOut())
        std::cerr << "gps-update-cli: warning: " << points.leftOut()
                  << " rows have no position (X or Y not a number within range) and are left out\n";

    const map::PaintingApplication painting;
    const QImage picture = map::renderMapPicture(points, QSize(size.width, size.height));
    const QByteArray png = map::encodePng(picture);
    if (png.isEmpty()) throw CliError("the picture could not be made (out of memory?); nothing was written");
    const FileWriteResult written =
        writeOutputFile(pathFromUtf8(args.output),
                        std::span(reinterpret_cast<const std::uint8_t*>(png.constData()), std::size_t(png.size())));
    if (!written.ok()) throw CliError(written.error);
    return 0;
}

} // namespace gpsu::cli
