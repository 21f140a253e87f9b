#include "usb_support/bus_programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/temp_dir.h"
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

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<char*> pointers(const std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (const auto& s : strings) out.push_back(const_cast<char*>(s.c_str()));
    out.push_back(nullptr);
    return out;
}

} // namespace

std::string runnerProgram(std::string* whyNot) { return fromEnvironment("GPSU_USB_SIM", whyNot); }

std::string cliProgram(std::string* whyNot) { return fromEnvironment("GPSU_CLI", whyNot); }

std::string dfuUtilProgram(std::string* whyNot) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const auto candidate = std::filesystem::path(dir.empty() ? "." : dir) / "dfu-util";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    if (whyNot) *whyNot = "dfu-util is not installed (scripts/setup installs it)";
    return {};
}

ProcessResult runWithoutTestBus(const std::string& program, const std::vector<std::string>& args) {
    TempDir dir;
    const auto outPath = dir / "out", errPath = dir / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> argvStrings{program};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    const std::vector<std::string> environment = usbsim::environmentWithoutEmulatedUsb();
    std::vector<char*> argv = pointers(argvStrings);
    std::vector<char*> envp = pointers(environment);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + program);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ProcessResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = slurp(outPath);
    result.err = slurp(errPath);
    return result;
}

ProcessResult runOnOwnBus(const std::vector<std::string>& runnerArgs, const std::vector<std::string>& command) {
    std::string why;
    const std::string runner = runnerProgram(&why);
    if (runner.empty()) throw std::runtime_error(why);
    std::vector<std::string> args = runnerArgs;
    args.push_back("--");
    args.insert(args.end(), command.begin(), command.end());
    return runWithoutTestBus(runner, args);
}

} // namespace gpsu::test
