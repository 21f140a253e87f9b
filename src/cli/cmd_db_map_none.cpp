// A build without the map picture (GPSU_BUILD_MAP off: no Qt on the system) has no
// "db map"; the other db commands are the same.

#include "cli/commands.h"

namespace gpsu::cli {

void addDbMapCommand(CLI::App&, Actions&) {}

} // namespace gpsu::cli
