#pragma once
// Where db map draws (map_launch_posix.cpp, map_launch_windows.cpp): where a program can
// hand itself over to another, the drawing program gps-update-map-picture takes the
// command's place, so that only it loads Qt; elsewhere the command line draws itself.

#include "cli/map_command.h"

namespace gpsu::cli {

// Runs the drawing of args, already checked. The exit status; throws CliError when the
// drawing cannot be started.
int runMapDrawing(const MapArguments& args);

} // namespace gpsu::cli
