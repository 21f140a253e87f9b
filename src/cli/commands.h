#pragma once
// The commands of gps-update-cli. Each adds its subcommand to the app and registers what
// it runs; main runs the action of the subcommand that was given.

#include <functional>
#include <map>

#include <CLI/CLI.hpp>

#include "cli/cli_context.h"

namespace gpsu::cli {

using Actions = std::map<const CLI::App*, std::function<int()>>;

void addDevicesCommand(CLI::App& app, CliContext& context, Actions& actions);
void addMemoryCommand(CLI::App& app, CliContext& context, Actions& actions);
void addDfuCommand(CLI::App& app, CliContext& context, Actions& actions);
void addSettingsCommand(CLI::App& app, CliContext& context, Actions& actions);
void addModelCommand(CLI::App& app, CliContext& context, Actions& actions);
void addUpdateCommand(CLI::App& app, CliContext& context, Actions& actions);
void addDbCommand(CLI::App& app, CliContext& context, Actions& actions);
void addBackupCommands(CLI::App& app, CliContext& context, Actions& actions); // backup, restore
// Under "db": import and export of camera files in other formats, and the map picture.
void addDbFileCommands(CLI::App& group, Actions& actions);
void addDbMapCommand(CLI::App& group, Actions& actions);

} // namespace gpsu::cli
