/*
 * Builds the list of option values for a model from its defaults and the --set texts. Parsing only
 * collects the texts; checkSetForms tests their form alone, while OptionValuesWithSets tests the
 * form again and then looks up number and value in the model's catalogue. Both use checkedEquals,
 * so they agree on what is well formed.
 */
#include "cli/option_sets.h"

#include "cli/cli_context.h"
#include "settings/option_catalogue.h"
#include "util/translation.h"

namespace gpsu::cli {

namespace {

std::string joined(const std::vector<std::string>& texts) {
    std::string text;
    for (const std::string& t : texts) text += (text.empty() ? "" : ", ") + t;
    return text;
}

// At most three digits, so std::stoi in applySet cannot overflow; signs and blanks are refused
// too.
bool isNumber(const std::string& text) {
    return !text.empty() && text.size() <= 3 && text.find_first_not_of("0123456789") == std::string::npos;
}

// The NUMBER of NUMBER=VALUE and where its '=' is.
std::size_t checkedEquals(const std::string& set) {
    // The first '=' divides the text, so a value may itself contain one. "13=" passes here too: an
    // empty value is judged against the option's choices.
    const std::size_t equals = set.find('=');
    if (equals == std::string::npos || !isNumber(set.substr(0, equals)))
        throw CliError(fillIn(translate("CliOptionSets", "--set takes NUMBER=VALUE, not \"%1\""), set));
    return equals;
}

// "13=AUTO" gives number "13" and value "AUTO". The number is turned into a row, which indexes
// both the catalogue and values, so values needs an entry for each catalogue row. Nothing is
// written until both lookups succeed.
void applySet(int model, const std::string& set, std::vector<std::string>& values) {
    const auto catalogue = OptionCatalogue(model);
    const std::size_t equals = checkedEquals(set);
    const std::string number = set.substr(0, equals);
    const int row = OptionRowOfNumber(model, std::stoi(number));
    if (row < 0)
        throw CliError(fillIn(translate("CliOptionSets", "model %1 has no option %2; its options are 1 to %3"), model,
                              number, catalogue.size()));
    const OptionDef& option = catalogue[std::size_t(row)];
    const auto& choices = OptionListEntries(option.list);
    const std::string value = set.substr(equals + 1);
    if (GetOptionIndex(choices, value) < 0)
        throw CliError(fillIn(translate("CliOptionSets", "option %1 has no value \"%2\"; allowed values: %3"),
                              std::string(TrimmedLabel(option)), value, joined(choices)));
    values[std::size_t(row)] = value;
}

} // namespace

CLI::Option* addSetOption(CLI::App& command, std::vector<std::string>& sets) {
    return command
        .add_option("--set", sets,
                    translate("CliOptionSets", "Give option NUMBER (as in its label) the value VALUE, e.g. 13=AUTO"))
        ->type_name("NUMBER=VALUE");
}

void checkSetForms(const std::vector<std::string>& sets) {
    for (const std::string& set : sets) checkedEquals(set);
}

std::vector<std::string> OptionValuesWithSets(int model, const std::vector<std::string>& sets) {
    std::vector<std::string> values = DefaultOptionValues(model);
    for (const std::string& set : sets) applySet(model, set, values);
    return values;
}

} // namespace gpsu::cli
