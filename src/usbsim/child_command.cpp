/*
 * Starts a program with posix_spawnp and then stays in a signal loop that serves as both relay and
 * wait. One set of signals is blocked in the runner and collected with sigwait; SIGCHLD leads to
 * waitpid, the others are sent on to the child. blockRunnerSignals() has to run first, since
 * sigwait needs its signals blocked and threads started later inherit that mask.
 */
#include "usbsim/child_command.h"

#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

namespace gpsu::usbsim {

namespace {

sigset_t runnerSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGCHLD, SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaddset(&set, s);
    return set;
}

// The result points into the strings, so the vector passed in must outlive it. The closing null
// marks the end of argv and envp.
std::vector<char*> pointers(const std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (const auto& s : strings) out.push_back(const_cast<char*>(s.c_str()));
    out.push_back(nullptr);
    return out;
}

// Owns a posix_spawnattr_t.
struct SpawnAttributes {
    posix_spawnattr_t value;
    SpawnAttributes() { posix_spawnattr_init(&value); }
    ~SpawnAttributes() { posix_spawnattr_destroy(&value); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
};

} // namespace

void blockRunnerSignals() {
    const sigset_t set = runnerSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

int runCommand(const std::vector<std::string>& command, const std::vector<std::string>& environment,
               std::string* error) {
    const sigset_t signals = runnerSignals();
    SpawnAttributes attributes;
    sigset_t none;
    sigemptyset(&none);
    // A child inherits the blocked mask, so it gets an empty one here, and the default action for
    // signals the runner itself may have inherited as ignored.
    posix_spawnattr_setsigmask(&attributes.value, &none);
    posix_spawnattr_setsigdefault(&attributes.value, &signals);
    posix_spawnattr_setflags(&attributes.value, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> argv = pointers(command);
    std::vector<char*> envp = pointers(environment);
    pid_t child = 0;
    const int rc = posix_spawnp(&child, argv[0], nullptr, &attributes.value, argv.data(), envp.data());
    if (rc != 0) {
        if (error) *error = "cannot run " + command[0] + ": " + std::strerror(rc);
        return rc == ENOENT ? 127 : 126;
    }

    for (;;) {
        int signal = 0;
        if (sigwait(&signals, &signal) != 0) continue;
        if (signal != SIGCHLD) {
            ::kill(child, signal);
            continue;
        }
        int status = 0;
        // SIGCHLD also arrives when the child merely stops; WNOHANG then gives 0 and the loop goes
        // on.
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) {
            if (WIFEXITED(status)) return WEXITSTATUS(status);
            // A command ended by SIGTERM (15) gives 143.
            if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
        }
        if (done < 0 && errno == ECHILD) {
            if (error) *error = "lost track of " + command[0];
            return 125;
        }
    }
}

} // namespace gpsu::usbsim
