/*
 * Decides both terminal questions by isatty() alone; the standard streams are left as they are.
 */
#include "cli/terminal.h"

#include <unistd.h>

namespace gpsu::cli {

bool isTerminal(std::FILE* stream) { return isatty(fileno(stream)) != 0; }

bool canRedrawLines(std::FILE* stream) { return isTerminal(stream); }

void useExactStandardStreams() {}

} // namespace gpsu::cli
