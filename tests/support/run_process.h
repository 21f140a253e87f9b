#pragma once
// Runs a program as a user would, capturing what it prints and its exit status.

#include <string>
#include <vector>

namespace gpsu::test {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args);
// The same with exactly this environment ("NAME=value" each; POSIX systems only).
ProcessResult runProcessWithEnvironment(const std::string& program, const std::vector<std::string>& args,
                                        const std::vector<std::string>& environment);

// The command line program built with the tests (GPSU_CLI in the environment).
ProcessResult runCli(const std::vector<std::string>& args);

} // namespace gpsu::test
