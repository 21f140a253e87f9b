#pragma once
// The programs the tests start, each on an emulated bus of its own made by the runner
// (gps-update-usb-sim), never on the test process's bus.

#include <string>
#include <vector>

#include "support/run_process.h"

namespace gpsu::test {

// Paths of the runner, the command line tool and dfu-util; empty (with the reason) when
// one cannot be found.
std::string runnerProgram(std::string* whyNot);
std::string cliProgram(std::string* whyNot);
std::string dfuUtilProgram(std::string* whyNot);

// Runs a program with this process's emulated bus taken out of its environment.
ProcessResult runWithoutTestBus(const std::string& program, const std::vector<std::string>& args);

// Runs command under the runner: runnerArgs (the --sim folders and their options), then
// "--", then the command.
ProcessResult runOnOwnBus(const std::vector<std::string>& runnerArgs, const std::vector<std::string>& command);

#define GPSU_NEED_PROGRAM(variable, lookup)                                                                            \
    std::string variable;                                                                                              \
    do {                                                                                                               \
        std::string whyMissing_;                                                                                       \
        variable = ::gpsu::test::lookup(&whyMissing_);                                                                 \
        if (variable.empty()) GTEST_SKIP() << whyMissing_;                                                             \
    } while (0)

} // namespace gpsu::test
