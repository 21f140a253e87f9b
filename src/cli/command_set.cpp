/*
 * Scans the raw arguments for command words before CLI11 parses them, then calls the add function
 * of the matching table rows. Rows are added in table order, whatever order the words came in. A
 * word counts wherever it stands, so an option's value that equals a command name just adds one
 * command more.
 */
#include "cli/command_set.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace gpsu::cli {

namespace {

struct Command {
    std::array<std::string_view, 2> names; // the top-level words it adds (the second may be empty)
    void (*add)(CLI::App&, CliContext&, Actions&);
};

// In the order help lists them.
constexpr Command COMMANDS[] = {
    {{"devices"}, addDevicesCommand}, {{"memory"}, addMemoryCommand},
    {{"dfu"}, addDfuCommand},         {{"settings"}, addSettingsCommand},
    {{"model"}, addModelCommand},     {{"update"}, addUpdateCommand},
    {{"db"}, addDbCommand},           {{"backup", "restore"}, addBackupCommands},
};

bool asksForHelp(std::string_view argument) {
    if (argument == "--help" || argument == "--help-all") return true;
    // Short flags may be bundled ("-vh").
    return argument.size() > 1 && argument[0] == '-' && argument[1] != '-' &&
           argument.find('h') != std::string_view::npos;
}

} // namespace

void addCommandsFor(const Utf8Arguments& arguments, CLI::App& app, CliContext& context, Actions& actions) {
    std::vector<std::string_view> words;
    for (int i = 1; i < arguments.count(); ++i) words.emplace_back(arguments.value(i));
    auto named = [&](const Command& command) {
        return std::any_of(command.names.begin(), command.names.end(), [&](std::string_view name) {
            // One-word rows have an empty second name; unskipped, an empty argument would match
            // them.
            return !name.empty() && std::find(words.begin(), words.end(), name) != words.end();
        });
    };
    const bool all = std::any_of(words.begin(), words.end(), asksForHelp) ||
                     std::none_of(std::begin(COMMANDS), std::end(COMMANDS), named);
    for (const Command& command : COMMANDS)
        if (all || named(command)) command.add(app, context, actions);
}

} // namespace gpsu::cli
