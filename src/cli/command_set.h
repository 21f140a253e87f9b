#pragma once
// Which commands the parser is given. Setting up a command's options costs the parser
// more work than anything else the command line does before it reaches the unit (about a
// million instructions for them all), so only the commands named among the arguments are
// set up. With none named, or help asked for, all of them are, so that help, usage and
// every parse error read exactly as with the whole set: a word that names a command is
// always set up, so the parser takes it as it would among all of them.

#include "cli/arguments.h"
#include "cli/commands.h"

namespace gpsu::cli {

void addCommandsFor(const Utf8Arguments& arguments, CLI::App& app, CliContext& context, Actions& actions);

} // namespace gpsu::cli
