// gps-update-map-picture: the drawing half of "gps-update-cli db map", which hands itself
// over to this program once its arguments are checked. A program of its own so that Qt's
// libraries are loaded by it alone, not by every start of the command line.

#include <iostream>

#include "cli/arguments.h"
#include "cli/cli_context.h"
#include "cli/cli_language.h"
#include "cli/help_texts.h"
#include "cli/map_command.h"
#include "cli/parse_errors.h"
#include "cli/terminal.h"
#include "util/translation.h"

int main(int argc, char** argv) {
    using namespace gpsu::cli;
    useExactStandardStreams();
    Utf8Arguments arguments(argc, argv);
    // gps-update-cli hands on the language asked for; the picture's legend speaks it too.
    if (const std::string note = useLanguage(askedLanguage(arguments)); !note.empty()) std::cerr << note << '\n';
    CLI::App app{gpsu::translate(
        "CliMapPicture", "gps-update-map-picture: draws the cameras of camera files (run by gps-update-cli db map)")};
    useTranslatedHelp(app, {});
    app.require_subcommand(1);
    std::string language; // read above
    app.add_option("--lang", language, gpsu::translate("CliMapPicture", "Language of the texts for people"))
        ->type_name("CODE")
        // The last one counts, as askedLanguage reads them.
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    MapArguments args;
    addMapOptions(app, args);
    groupHelpFlags(app);
    try {
        app.parse(arguments.count(), arguments.values());
    } catch (const CLI::ParseError& e) {
        return reportParseError(app, e, std::cout, std::cerr);
    }
    try {
        return drawMap(args);
    } catch (const std::exception& e) {
        // The user ran gps-update-cli: its name is the one they know.
        std::cerr << "gps-update-cli: " << e.what() << '\n';
        return 1;
    }
}
