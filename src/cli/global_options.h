#pragma once
// The options every command of gps-update-cli shares, given before the command: the
// simulated units, the unit to work on and the trace.

#include <CLI/CLI.hpp>

#include "cli/cli_context.h"

namespace gpsu::cli {

class GlobalOptions {
public:
    GlobalOptions(CLI::App& app, CliOptions& options);
    // After parsing: the simulation options into options.simArguments, in the order given,
    // so that each --sim-* option goes with the --sim before it.
    void collectSimArguments(const CLI::App& app) const;

private:
    CliOptions& options_;
    // Where parsed values land; only their order matters, read from the app.
    std::vector<std::string> folders_, profiles_, faults_;
    std::vector<int> models_, transferSizes_;
    bool realTime_ = false;
    std::vector<std::pair<const CLI::Option*, std::string>> simOptions_;
};

} // namespace gpsu::cli
