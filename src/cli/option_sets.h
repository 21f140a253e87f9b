#pragma once
// The options a command writes into the unit: the model's defaults, each changed by a
// --set NUMBER=VALUE, NUMBER being the one in the option's label and VALUE one of the
// option's value texts exactly.

#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace gpsu::cli {

// Adds the repeatable --set NUMBER=VALUE to a command.
CLI::Option* addSetOption(CLI::App& command, std::vector<std::string>& sets);

// Refuses (CliError) a --set that is not of the form NUMBER=VALUE; needs no model, so a
// command can check before it touches the unit.
void checkSetForms(const std::vector<std::string>& sets);

// The model's default values in row order with every --set applied in turn (the last one
// given for an option wins). Refuses (CliError) an option or a value the model lacks.
std::vector<std::string> OptionValuesWithSets(int model, const std::vector<std::string>& sets);

} // namespace gpsu::cli
