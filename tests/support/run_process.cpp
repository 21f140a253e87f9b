#include "support/run_process.h"

#include <cstdlib>
#include <stdexcept>

// runProcess is the system's: run_process_posix.cpp, run_process_windows.cpp.

namespace gpsu::test {

std::string cliProgram() {
    const char* cli = std::getenv("GPSU_CLI");
    if (!cli) throw std::runtime_error("GPSU_CLI is not set");
    return cli;
}

} // namespace gpsu::test
