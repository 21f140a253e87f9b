// gps-update-cli db map: the picture of where the cameras are.

#include "cli/commands.h"

namespace gpsu::cli {

void addDbMapCommand(CLI::App& group, Actions& actions) {
    (void)group;
    (void)actions;
}

} // namespace gpsu::cli
