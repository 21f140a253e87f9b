// gps-update-cli db map: the picture of where the cameras are.

#include <charconv>
#include <iostream>
#include <string_view>

#include "cli/camera_input.h"
#include "cli/commands.h"
#include "map/map_picture.h"
#include "map/painting_app.h"
#include "util/atomic_file.h"
#include "util/utf8_path.h"

namespace gpsu::cli {

namespace {

constexpr int MIN_SIDE = 64;
constexpr int MAX_SIDE = 8192;

int side(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return -1;
    return value;
}

QSize parseSize(const std::string& text) {
    const std::size_t x = text.find_first_of("xX");
    const int width = x == std::string::npos ? -1 : side(std::string_view(text).substr(0, x));
    const int height = x == std::string::npos ? -1 : side(std::string_view(text).substr(x + 1));
    if (width < MIN_SIDE || width > MAX_SIDE || height < MIN_SIDE || height > MAX_SIDE)
        throw CliError("--size must be WIDTHxHEIGHT, each side " + std::to_string(MIN_SIDE) + " to " +
                       std::to_string(MAX_SIDE) + " pixels (e.g. 1200x800), not \"" + text + "\"");
    return {width, height};
}

} // namespace

void addDbMapCommand(CLI::App& group, Actions& actions) {
    CLI::App* map = group.add_subcommand("map", "Draw the cameras of camera files on a map, as a PNG picture");
    struct Args {
        std::vector<std::string> files;
        std::string output;
        std::string size = "1200x800";
    };
    auto args = std::make_shared<Args>();
    map->add_option("FILE", args->files,
                    "Camera files: database text, X,Y,TYPE,SPEED,DIRTYPE,DIRECTION text, GPX or KML")
        ->required()
        ->type_name("FILE");
    map->add_option("-o,--output", args->output, "PNG file to write")->required()->type_name("OUT.png");
    map->add_option("--size", args->size, "Picture size in pixels")->type_name("WxH")->capture_default_str();
    actions[map] = [args] {
        // Checked before any file is read: a typo should not wait on a large database.
        const QSize size = parseSize(args->size);
        std::vector<db::DatabaseRow> rows;
        std::size_t skipped = 0;
        for (const std::string& file : args->files) {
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
        const QImage picture = map::renderMapPicture(points, size);
        const QByteArray png = map::encodePng(picture);
        if (png.isEmpty()) throw CliError("the picture could not be made (out of memory?); nothing was written");
        const FileWriteResult written =
            writeOutputFile(pathFromUtf8(args->output),
                            std::span(reinterpret_cast<const std::uint8_t*>(png.constData()), std::size_t(png.size())));
        if (!written.ok()) throw CliError(written.error);
        return 0;
    };
}

} // namespace gpsu::cli
