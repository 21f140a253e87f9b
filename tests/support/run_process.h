#pragma once
// Runs a program as a user would, capturing what it prints and its exit status.

#include <cstdint>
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

// Where a program of this name is found on PATH (NAME.exe on Windows); empty if nowhere.
std::string findProgram(const std::string& name);

// The path of the command line program built with the tests (GPSU_CLI in the environment).
std::string cliProgram();

// The command line program built with the tests, speaking English whatever the language
// of the machine: on POSIX systems without the variables that choose a language
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); on Windows, whose language is the user's and not
// the environment's, with --lang en before the arguments.
ProcessResult runCli(const std::vector<std::string>& args);
// The same with these variables ("LANG=ru_RU.UTF-8") in place of the language's (POSIX
// systems only).
ProcessResult runCliWithLanguage(const std::vector<std::string>& args, const std::vector<std::string>& language);
// The same with its memory held to about `bytes`: its address space on POSIX systems, the
// memory it commits on Windows. No limit in a sanitizer build, whose shadow memory takes
// terabytes of address space.
ProcessResult runCliInLittleMemory(const std::vector<std::string>& args, std::uint64_t bytes);

} // namespace gpsu::test
