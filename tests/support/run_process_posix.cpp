/*
 * Starts a child program with posix_spawn, input from /dev/null and output and errors going to two
 * files in a TempDir, then waits and returns the exit code with both texts. runProcess hands down
 * this process's environment and runProcessWithEnvironment a given one; both meet in spawn. The
 * runCli functions first pass the environment through environmentIn, so that the caller's language
 * settings do not reach the program. runCliInLittleMemory puts a shell in between to set an
 * address space limit, except under a sanitizer.
 */
#include "support/run_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

extern char** environ;

// Whether this build runs under a sanitizer, whose shadow memory no address space limit
// leaves room for.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define GPSU_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define GPSU_SANITIZED 1
#endif
#endif

namespace gpsu::test {

namespace {

// The pointers borrow the strings' own buffers, so the vector passed in must outlive the result
// and stay unchanged. The null at the end is how posix_spawn finds the end of argv and envp.
std::vector<char*> pointers(const std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (const auto& s : strings) out.push_back(const_cast<char*>(s.c_str()));
    out.push_back(nullptr);
    return out;
}

ProcessResult spawn(const std::string& program, const std::vector<std::string>& args, char** envp) {
    TempDir dir;
    const auto outPath = dir / "out", errPath = dir / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // Files rather than pipes: a child that writes a lot cannot block on a full pipe while this
    // process sits in waitpid.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> argvStrings{program};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    std::vector<char*> argv = pointers(argvStrings);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + program);
    int status = 0;
    // A signal handled here can interrupt the wait; going on then would read the files while the
    // child still writes them.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ProcessResult result;
    // A child ended by a signal has no exit code and gets the shell's form instead: signal 9 gives
    // 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = readAll(outPath);
    result.err = readAll(errPath);
    return result;
}

} // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args) {
    return spawn(program, args, environ);
}

ProcessResult runProcessWithEnvironment(const std::string& program, const std::vector<std::string>& args,
                                        const std::vector<std::string>& environment) {
    std::vector<char*> envp = pointers(environment);
    return spawn(program, args, envp.data());
}

std::string findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    // The last folder sets start to size + 1, which ends the loop. An unset PATH gives one empty
    // folder, which is skipped, and so an empty result.
    for (std::size_t start = 0; start <= folders.size();) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        if (!folder.empty()) {
            const std::string candidate = folder + "/" + name;
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        start = end + 1;
    }
    return {};
}

namespace {

// This process's environment without the variables that choose a language, and with
// language's in their place.
std::vector<std::string> environmentIn(const std::vector<std::string>& language) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "LANGUAGE" && name != "LC_ALL" && name != "LC_MESSAGES" && name != "LANG")
            environment.push_back(entry);
    }
    // The four names were dropped above, so none of them appears twice. With an empty list, as
    // from runCli, the child gets none of them.
    environment.insert(environment.end(), language.begin(), language.end());
    return environment;
}

} // namespace

ProcessResult runCli(const std::vector<std::string>& args) { return runCliWithLanguage(args, {}); }

ProcessResult runCliWithLanguage(const std::vector<std::string>& args, const std::vector<std::string>& language) {
    return runProcessWithEnvironment(cliProgram(), args, environmentIn(language));
}

ProcessResult runCliInLittleMemory(const std::vector<std::string>& args, std::uint64_t bytes) {
#ifdef GPSU_SANITIZED
    (void)bytes;
    // The limit is dropped here, so a caller cannot count on allocations failing in such a build.
    return runCli(args);
#else
    // ulimit -v counts in units of 1024 bytes: 67108864 bytes become 65536. The shell takes the
    // first argument after the command text as $0 and the rest as $@, so they reach the program
    // without being parsed again. exec puts the program in the shell's place, which makes the exit
    // status its own.
    std::vector<std::string> shell{"-c", "ulimit -v " + std::to_string(bytes / 1024) + " && exec \"$0\" \"$@\"",
                                   cliProgram()};
    shell.insert(shell.end(), args.begin(), args.end());
    return runProcessWithEnvironment("/bin/sh", shell, environmentIn({}));
#endif
}

} // namespace gpsu::test
