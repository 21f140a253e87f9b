// gps-update-map-picture: the drawing half of "gps-update-cli db map", which hands itself
// over to this program once its arguments are checked. A program of its own so that Qt's
// libraries are loaded by it alone, not by every start of the command line.

#include <iostream>

#include "cli/arguments.h"
#include "cli/cli_context.h"
#include "cli/map_command.h"
#include "cli/terminal.h"

int main(int argc, char** argv) {
    using namespace gpsu::cli;
    useExactStandardStreams();
    CLI::App app{"gps-update-map-picture: draws the cameras of camera files (run by gps-update-cli db map)"};
    app.require_subcommand(1);
    MapArguments args;
    addMapOptions(app, args);
    try {
        Utf8Arguments arguments(argc, argv);
        app.parse(arguments.count(), arguments.values());
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    try {
        return drawMap(args);
    } catch (const std::exception& e) {
        // The user ran gps-update-cli: its name is the one they know.
        std::cerr << "gps-update-cli: " << e.what() << '\n';
        return 1;
    }
}
