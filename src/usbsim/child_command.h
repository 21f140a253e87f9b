#pragma once
// Runs the runner's command as a child and waits for it.

#include <csignal>
#include <string>
#include <vector>

namespace gpsu::usbsim {

// The signals the runner passes on to its command (and SIGCHLD, which ends its wait).
// Block them in every thread, before any thread is started, so that only the wait
// receives them; runCommand() starts the command with them unblocked.
void blockRunnerSignals();

// Starts command (looked up in PATH) with environment and waits for it to end, passing
// on SIGTERM, SIGHUP, SIGINT and SIGQUIT. Its exit status as a shell reports it: the
// status, 128 + the signal that ended it, 127 when it is not found, 126 when it cannot
// be run (then with the reason in *error).
int runCommand(const std::vector<std::string>& command, const std::vector<std::string>& environment,
               std::string* error);

} // namespace gpsu::usbsim
