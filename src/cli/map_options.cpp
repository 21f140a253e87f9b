/*
 * Declares the options of the map subcommand and turns its size text into checked numbers. Parsing
 * only stores --size as text in the caller's MapArguments, so a malformed size passes the parser
 * and is refused when parseMapSize is called on it. Both sides go through the same helper, whose
 * failure value lies below the smallest side allowed.
 */
#include <charconv>
#include <string_view>

#include "cli/cli_context.h"
#include "cli/map_command.h"
#include "util/translation.h"

namespace gpsu::cli {

namespace {

constexpr int MIN_SIDE = 64;
constexpr int MAX_SIDE = 8192;

// The whole text must be one decimal int: "800px", " 800", an empty text and a number too large
// for int all give -1, which the caller's range check refuses.
int side(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return -1;
    return value;
}

} // namespace

CLI::App* addMapOptions(CLI::App& group, MapArguments& args) {
    CLI::App* map =
        group.add_subcommand("map", translate("CliMap", "Draw the cameras of camera files on a map, as a PNG picture"));
    // The options keep references into args, so it must still exist when the app parses.
    map->add_option(
           "FILE", args.files,
           translate("CliMap", "Camera files: database text, X,Y,TYPE,SPEED,DIRTYPE,DIRECTION text, GPX or KML"))
        ->required()
        ->type_name("FILE");
    map->add_option("-o,--output", args.output, translate("CliMap", "PNG file to write"))
        ->required()
        ->type_name("OUT.png");
    // The default shown in the help is read from args.size at this moment, so it has to be set
    // before.
    map->add_option("--size", args.size, translate("CliMap", "Picture size in pixels"))
        ->type_name("WxH")
        ->capture_default_str();
    CLI::Option* tiles =
        map->add_flag("--tiles", args.tiles,
                      fillIn(translate("CliMap", "Draw a tile server's map under the cameras, with its credit: the "
                                                 "window's server and tile cache; waits up to %1 s for the tiles, "
                                                 "then draws the degree grid where one is missing"),
                             MAP_TILE_WAIT.count()));
    map->add_option("--tile-url", args.tileUrl,
                    translate("CliMap",
                              "The tile server for --tiles: an http(s) address with {z}, {x} and {y} (default: the "
                              "window's map/tileUrl setting, else https://tile.openstreetmap.org/{z}/{x}/{y}.png)"))
        ->type_name("TEMPLATE")
        ->needs(tiles);
    return map;
}

MapSize parseMapSize(const std::string& text) {
    // "1200x800" splits at index 4 into "1200" and "800"; in "800x600x2" the second part is
    // "600x2", which side() refuses.
    const std::size_t x = text.find_first_of("xX");
    const int width = x == std::string::npos ? -1 : side(std::string_view(text).substr(0, x));
    const int height = x == std::string::npos ? -1 : side(std::string_view(text).substr(x + 1));
    if (width < MIN_SIDE || width > MAX_SIDE || height < MIN_SIDE || height > MAX_SIDE)
        throw CliError(fillIn(translate("CliMap", "--size must be WIDTHxHEIGHT, each side %1 to %2 pixels (e.g. "
                                                  "1200x800), not \"%3\""),
                              MIN_SIDE, MAX_SIDE, text));
    return {width, height};
}

} // namespace gpsu::cli
