#include "cli/map_launch.h"

namespace gpsu::cli {

// A Windows program cannot hand its console and exit status over to another as it ends:
// the command line draws itself, with Qt loaded from the start.
int runMapDrawing(const MapArguments& args) { return drawMap(args); }

} // namespace gpsu::cli
