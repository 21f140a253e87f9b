#pragma once
// A command line CLI11 could not take, told in the language chosen for people. CLI11 makes
// its messages in English only; the kinds people meet most (an option or subcommand
// missing, an unexpected argument, a value out of range or not among the choices, options
// that need or exclude each other, an option without its value) are said again in our
// words. Any other stays CLI11's English.

#include <iosfwd>
#include <string>

#include <CLI/CLI.hpp>

namespace gpsu::cli {

// The message for e, without the hint that follows it.
std::string describedParseError(const CLI::ParseError& e);

// Prints what e calls for (the help, the version, or the message and a hint at --help) as
// app.exit does, and returns CLI11's exit status for it.
int reportParseError(const CLI::App& app, const CLI::ParseError& e, std::ostream& out, std::ostream& err);

} // namespace gpsu::cli
