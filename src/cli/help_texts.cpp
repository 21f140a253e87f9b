#include "cli/help_texts.h"

#include "util/translation.h"

namespace gpsu::cli {

void useTranslatedHelp(CLI::App& app, const std::string& version) {
    const std::shared_ptr<CLI::Formatter> formatter = std::make_shared<CLI::Formatter>();
    // The usage line: "Usage: gps-update-cli [OPTIONS] SUBCOMMAND".
    formatter->label("Usage", translate("CliHelp", "Usage"));
    formatter->label("OPTIONS", translate("CliHelp", "OPTIONS"));
    formatter->label("SUBCOMMAND", translate("CliHelp", "SUBCOMMAND"));
    formatter->label("SUBCOMMANDS", translate("CliHelp", "SUBCOMMANDS"));
    formatter->label("Positionals", translate("CliHelp", "Positionals"));
    //: Follows an option in the help when it must be given.
    formatter->label("REQUIRED", translate("CliHelp", "REQUIRED"));
    //: Follows an option in the help: the options it must come with.
    formatter->label("Needs", translate("CliHelp", "Needs"));
    //: Follows an option in the help: the options it cannot come with.
    formatter->label("Excludes", translate("CliHelp", "Excludes"));
    //: Follows an option in the help: the environment variable that may give it.
    formatter->label("Env", translate("CliHelp", "Env"));
    //: Stands for the value of an option in the help: any text.
    formatter->label("TEXT", translate("CliHelp", "TEXT"));
    //: Stands for the value of an option in the help: a whole number.
    formatter->label("INT", translate("CliHelp", "INT"));
    app.formatter(formatter);
    // Subcommands and options take their group from here as they are added.
    app.group(translate("CliHelp", "Subcommands"));
    app.option_defaults()->group(translate("CliHelp", "Options"));
    app.set_help_flag("-h,--help", translate("CliHelp", "Print this help message and exit"));
    if (!version.empty())
        app.set_version_flag("--version", version,
                             translate("CliHelp", "Display program version information and exit"));
}

void groupHelpFlags(CLI::App& app) {
    const CLI::Option* help = app.get_help_ptr();
    if (!help) return;
    for (CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; })) {
        if (CLI::Option* own = sub->get_help_ptr()) own->group(help->get_group());
        groupHelpFlags(*sub);
    }
}

} // namespace gpsu::cli
