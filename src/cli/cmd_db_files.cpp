// gps-update-cli db import / db export: camera files of other formats in and out.

#include "cli/commands.h"

namespace gpsu::cli {

void addDbFileCommands(CLI::App& group, Actions& actions) {
    (void)group;
    (void)actions;
}

} // namespace gpsu::cli
