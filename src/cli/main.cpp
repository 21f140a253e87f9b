// gps-update-cli: every job of the tool from the command line.

#include <iostream>

#include "cli/arguments.h"
#include "cli/cli_language.h"
#include "cli/command_set.h"
#include "cli/commands.h"
#include "cli/global_options.h"
#include "cli/help_texts.h"
#include "cli/parse_errors.h"
#include "cli/terminal.h"
#include "util/translation.h"

namespace {

// The subcommand given last on the command line: the one whose action runs.
const CLI::App* chosen(const CLI::App& app) {
    for (const CLI::App* sub : app.get_subcommands()) return chosen(*sub);
    return &app;
}

} // namespace

int main(int argc, char** argv) {
    using namespace gpsu::cli;
    using gpsu::translate;
    useExactStandardStreams();
    Utf8Arguments arguments(argc, argv);
    // Before any text is made: the help and the options' descriptions are in it too.
    const std::string language = askedLanguage(arguments);
    if (const std::string note = useLanguage(language); !note.empty()) std::cerr << note << '\n';
    CLI::App app{
        translate("CliMain", "gps-update-cli: update, read and set up a GPS camera-alert unit over USB (DFU)")};
    useTranslatedHelp(app, GPSU_VERSION);
    app.require_subcommand(1);
    CliContext context;
    const GlobalOptions global(app, context.options);
    std::string languageOption; // read above, before the texts were made
    app.add_option("--lang", languageOption,
                   translate("CliMain", "Language of the texts for people, such as ru or en (default: the system's)"))
        ->type_name("CODE")
        // The last one counts, as askedLanguage reads them.
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);

    Actions actions;
    addCommandsFor(arguments, app, context, actions);
    groupHelpFlags(app);

    try {
        app.parse(arguments.count(), arguments.values());
        global.collectSimArguments(app);
    } catch (const CLI::ParseError& e) {
        // CLI11 gives each kind of mistake a number of its own (106, 109, ...); a command
        // line that must be put right is exit 2 here, as every other "tell me more" is.
        return reportParseError(app, e, std::cout, std::cerr) == 0 ? 0 : 2;
    }
    try {
        context.prepare();
        if (context.options.all && !context.forEveryUnit.contains(chosen(app))) {
            std::cerr << "gps-update-cli: "
                      << translate("CliMain", "--all works with update, settings apply and backup") << '\n';
            return 2;
        }
        auto action = actions.find(chosen(app));
        if (action == actions.end()) {
            std::cerr << app.help();
            return 2;
        }
        return action->second();
    } catch (const CliError& e) {
        std::cerr << "gps-update-cli: " << e.what() << '\n';
        return e.exitCode;
    } catch (const std::exception& e) {
        std::cerr << "gps-update-cli: " << e.what() << '\n';
        return 1;
    }
}
