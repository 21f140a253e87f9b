/*
 * Finds the executables the tests start and runs commands under the bus runner. Two lookups take a
 * path from an environment variable, the third walks PATH; each returns an empty string and fills
 * in a reason on failure. runOnOwnBus joins the runner's arguments and the command into one list
 * and hands it to runWithoutTestBus, which starts the process with the changed environment.
 */
#include "usb_support/bus_programs.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "usbsim/preload_environment.h"

namespace gpsu::test {

namespace {

std::string fromEnvironment(const char* name, std::string* whyNot) {
    const char* value = std::getenv(name);
    if (!value || !*value) {
        if (whyNot) *whyNot = std::string(name) + " is not set (run the tests through CTest)";
        return {};
    }
    if (::access(value, X_OK) != 0) {
        if (whyNot) *whyNot = std::string(value) + " (" + name + ") has not been built";
        return {};
    }
    return value;
}

} // namespace

std::string runnerProgram(std::string* whyNot) { return fromEnvironment("GPSU_USB_SIM", whyNot); }

std::string cliProgram(std::string* whyNot) { return fromEnvironment("GPSU_CLI", whyNot); }

std::string dfuUtilProgram(std::string* whyNot) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    // An empty entry between two colons stands for the current directory, as it does in a shell.
    while (std::getline(dirs, dir, ':')) {
        const auto candidate = std::filesystem::path(dir.empty() ? "." : dir) / "dfu-util";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    if (whyNot) *whyNot = "dfu-util is not installed (scripts/setup installs it)";
    return {};
}

ProcessResult runWithoutTestBus(const std::string& program, const std::vector<std::string>& args) {
    return runProcessWithEnvironment(program, args, usbsim::environmentWithoutEmulatedUsb());
}

ProcessResult runOnOwnBus(const std::vector<std::string>& runnerArgs, const std::vector<std::string>& command) {
    std::string why;
    const std::string runner = runnerProgram(&why);
    // GPSU_NEED_PROGRAM lets a test skip before it gets here; a caller without that check gets the
    // reason as an exception.
    if (runner.empty()) throw std::runtime_error(why);
    std::vector<std::string> args = runnerArgs;
    args.push_back("--");
    args.insert(args.end(), command.begin(), command.end());
    return runWithoutTestBus(runner, args);
}

} // namespace gpsu::test
