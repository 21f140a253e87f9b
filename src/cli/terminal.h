#pragma once
// The standard streams as the system has them (terminal_posix.cpp, terminal_windows.cpp).

#include <cstdio>

namespace gpsu::cli {

bool isTerminal(std::FILE* stream);

// Whether the stream is a terminal that moves its cursor on the ANSI escape sequences, so
// that several lines can be redrawn in place (switched on where the console needs it).
bool canRedrawLines(std::FILE* stream);

// Makes standard output and error carry the program's bytes unchanged: scripts read the
// same lines ("\n"-ended) on every system.
void useExactStandardStreams();

} // namespace gpsu::cli
