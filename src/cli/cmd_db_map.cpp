// gps-update-cli db map: the picture of where the cameras are.

#include <memory>

#include "cli/commands.h"
#include "cli/map_launch.h"

namespace gpsu::cli {

void addDbMapCommand(CLI::App& group, Actions& actions) {
    auto args = std::make_shared<MapArguments>();
    CLI::App* map = addMapOptions(group, *args);
    actions[map] = [args] {
        // Checked here too, so that a typo is told without starting the drawing.
        parseMapSize(args->size);
        return runMapDrawing(*args);
    };
}

} // namespace gpsu::cli
