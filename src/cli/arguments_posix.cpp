#include "cli/arguments.h"

namespace gpsu::cli {

// POSIX systems give the bytes that were typed; on every system we run on they are UTF-8.
Utf8Arguments::Utf8Arguments(int argc, char** argv) : texts_(argv, argv + argc) { point(); }

} // namespace gpsu::cli
