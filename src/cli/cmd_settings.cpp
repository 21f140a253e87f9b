// gps-update-cli settings: the unit's options and their 31-byte settings block.
//
//   settings defaults [--model N]
//   settings apply [--model N] [--set NUMBER=VALUE]... [--dry-run]
//   settings read [--model N]
//
// Options print one per line as NUMBER<TAB>LABEL<TAB>VALUE: the number in the option's
// label, the label without its leading blanks, and the value text ("not set" when read
// back from a byte that is no value of the option). The block follows on a line of its
// own: 31 two-digit upper-case hex bytes separated by single spaces. Without --model the
// model is read from the unit (0x88 0x77 at 0x7F0038 is model 1, anything else model 2).

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/every_unit.h"
#include "cli/option_sets.h"
#include "cli/unit_model.h"
#include "settings/option_catalogue.h"
#include "settings/option_texts.h"
#include "settings/settings_block.h"
#include "unit/unit_access.h"
#include "util/translation.h"

namespace gpsu::cli {

namespace {

struct SettingsArgs {
    int model = 0; // 0: ask the unit
    std::vector<std::string> sets;
    bool dryRun = false;
};

// The window's words for a unit that is not there.
std::string noUnit() { return translate("CliSettings", "Please connect the cable!!"); }

// The unit is looked for only when the command needs it.
class Unit {
public:
    Unit(CliContext& context, int model) : context_(context), model_(model) {}
    UnitSession& session() { return context_.unit(noUnit()); }
    // --model, else the unit's (read once by its session).
    int model() { return model_ ? model_ : readUnitModel(session()); }

private:
    CliContext& context_;
    int model_;
};

// NUMBER<TAB>LABEL<TAB>VALUE: scripts read the number and the value, which --set takes as
// they stand; the label is for people, in their language.
void printOptions(int model, const std::vector<std::string>& values) {
    const auto catalogue = OptionCatalogue(model);
    for (std::size_t row = 0; row < catalogue.size(); ++row) {
        const std::string label = OptionLabelText(catalogue[row]);
        std::cout << OptionNumber(catalogue[row]) << '\t' << label.substr(label.find_first_not_of(' ')) << '\t'
                  << values[row] << '\n';
    }
}

// Writes the block into the session's unit and says how the unit answered.
void writeBlock(UnitSession& session, const SettingsBlock& block, std::ostream& out) {
    std::string message;
    // A unit that cannot be opened gets no message in the window; here it needs one.
    const Status written =
        session.run(UnitJob::SettingsWrite, [&](UnitAccess& device) { return device.writeSettings(block, &message); });
    if (!written) throw CliError((message.empty() ? noUnit() : message) + " (" + written.text() + ")");
    out << message << '\n';
}

} // namespace

void addSettingsCommand(CLI::App& app, CliContext& context, Actions& actions) {
    CLI::App* settings = app.add_subcommand(
        "settings", translate("CliSettings", "Show, write and read the unit's options (the settings block)"));
    settings->require_subcommand(1);
    auto args = std::make_shared<SettingsArgs>();
    auto addModel = [args](CLI::App* command) {
        command
            ->add_option("--model", args->model, translate("CliSettings", "Model 1 or 2 (default: read from the unit)"))
            ->check(CLI::IsMember({1, 2}));
    };

    CLI::App* defaults = settings->add_subcommand(
        "defaults", translate("CliSettings", "List each option's default value and the block they make"));
    addModel(defaults);
    actions[defaults] = [&context, args] {
        Unit unit(context, args->model);
        const int model = unit.model();
        printOptions(model, DefaultOptionValues(model));
        std::cout << FormatSettingsBlock(DefaultSettingsBlock(model)) << '\n';
        return 0;
    };

    CLI::App* apply = settings->add_subcommand(
        "apply", translate("CliSettings", "Write the options into the unit: the defaults, changed by --set"));
    addModel(apply);
    addSetOption(*apply, args->sets);
    apply->add_flag("--dry-run", args->dryRun, translate("CliSettings", "Print the block only; write nothing"));
    actions[apply] = [&context, args] {
        if (context.options.all) {
            checkSetForms(args->sets);
            return runOnEveryUnit([&](UnitSession& session, const UnitIdentity&, std::ostream& out) {
                const int model = args->model ? args->model : readUnitModel(session);
                const SettingsBlock block = SettingsBlockFromValues(model, OptionValuesWithSets(model, args->sets));
                out << FormatSettingsBlock(block) << '\n';
                if (!args->dryRun) writeBlock(session, block, out);
            });
        }
        Unit unit(context, args->model);
        const int model = unit.model();
        const SettingsBlock block = SettingsBlockFromValues(model, OptionValuesWithSets(model, args->sets));
        if (!args->dryRun) unit.session(); // no block is shown for a unit that is not there
        std::cout << FormatSettingsBlock(block) << std::endl;
        if (args->dryRun) return 0;
        writeBlock(unit.session(), block, std::cout);
        return 0;
    };
    context.forEveryUnit.insert(apply);

    CLI::App* read = settings->add_subcommand("read", translate("CliSettings", "Show the options the unit holds now"));
    addModel(read);
    actions[read] = [&context, args] {
        Unit unit(context, args->model);
        const int model = unit.model();
        std::uint8_t block[SETTINGS_BLOCK_LENGTH];
        const Status read = unit.session().run(
            UnitJob::MemoryRead, [&](UnitAccess& device) { return device.readMemory(block, SETTINGS_BLOCK_ADDRESS); });
        if (!read)
            throw CliError(fillIn(translate("CliSettings", "the settings block could not be read from the unit: %1"),
                                  read.text()));
        std::vector<std::string> values;
        for (const auto& value : DecodeSettingsBlock(model, block)) values.push_back(value.value_or("not set"));
        printOptions(model, values);
        std::cout << FormatSettingsBlock(block) << '\n';
        return 0;
    };
}

} // namespace gpsu::cli
