#pragma once
// CLI11's own words in the help (its labels, the names of its groups, the --help and
// --version flags' descriptions), said in the language chosen for people. Called on the
// program's App before any option or subcommand is added: options and subcommands take
// their group names from it as they are made.

#include <string>

#include <CLI/CLI.hpp>

namespace gpsu::cli {

// version: the text --version prints; empty for a program without the flag.
void useTranslatedHelp(CLI::App& app, const std::string& version);

// Called once every subcommand is added: CLI11 gives a subcommand its -h,--help before the
// group names it inherits, so the flag is moved into the translated group here.
void groupHelpFlags(CLI::App& app);

} // namespace gpsu::cli
