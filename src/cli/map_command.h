#pragma once
// The db map command in two halves: its options and their checks, which need no Qt, and
// the drawing, which does. The command line starts without Qt's libraries, whose loading
// would cost every other command its start-up time; on systems where it can, it hands the
// drawing to a program of its own (gps-update-map-picture) that has them.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace gpsu::cli {

struct MapArguments {
    std::vector<std::string> files;
    std::string output;
    std::string size = "1200x800";
    bool tiles = false;
    std::optional<std::string> tileUrl; // none: the window's tile server
};

// How long db map --tiles waits for its tiles, all of them together: long enough for a slow
// server, and short of the tile loader's own limit for one transfer (30 s), so that a server
// that takes the requests and never answers is told as that, not as one that refused them.
inline constexpr std::chrono::seconds MAP_TILE_WAIT{25};

struct MapSize {
    int width = 0, height = 0;
};

// Adds the "map" subcommand with its options, which fill args, under group.
CLI::App* addMapOptions(CLI::App& group, MapArguments& args);

// --size as WIDTHxHEIGHT within the sides a picture may have; throws CliError otherwise.
MapSize parseMapSize(const std::string& text);

// Reads the camera files and writes the picture; throws CliError. The exit status.
int drawMap(const MapArguments& args);

} // namespace gpsu::cli
