#include "cli/parse_errors.h"

#include <ostream>
#include <string_view>

#include "util/translation.h"

namespace gpsu::cli {

namespace {

// The text of what after prefix, if what starts with it.
bool after(std::string_view what, std::string_view prefix, std::string& rest) {
    if (!what.starts_with(prefix)) return false;
    rest = what.substr(prefix.size());
    return true;
}

// "A SEPARATOR B" split at the first separator.
bool around(std::string_view what, std::string_view separator, std::string& a, std::string& b) {
    const std::size_t at = what.find(separator);
    if (at == std::string_view::npos || at == 0) return false;
    a = what.substr(0, at);
    b = what.substr(at + separator.size());
    return !b.empty();
}

std::string described(const std::string& kind, const std::string& what) {
    std::string a, b, c;
    // CLI11 names an unexpected argument's error after the subcommand that met it, not
    // after its kind: its words alone tell it.
    if (after(what, "The following argument was not expected: ", a))
        return fillIn(translate("CliParseErrors", "The following argument was not expected: %1"), a);
    if (after(what, "The following arguments were not expected: ", a))
        return fillIn(translate("CliParseErrors", "The following arguments were not expected: %1"), a);
    if (kind == "RequiredError") {
        if (what == "A subcommand is required") return translate("CliParseErrors", "A subcommand is required");
        if (what.ends_with(" is required") && what.find(' ') == what.size() - 12)
            return fillIn(translate("CliParseErrors", "%1 is required"), what.substr(0, what.size() - 12));
    } else if (kind == "ValidationError") {
        // "--alt: Value 300 not in range 0 to 255", "--model: 3 not in {1,2}"
        std::string value, low, high, choices;
        if (around(what, ": Value ", a, b) && around(b, " not in range ", value, c) && around(c, " to ", low, high))
            return fillIn(translate("CliParseErrors", "%1: Value %2 not in range %3 to %4"), a, value, low, high);
        if (around(what, ": ", a, b) && around(b, " not in {", value, choices))
            return fillIn(translate("CliParseErrors", "%1: %2 not in %3"), a, value, "{" + choices);
    } else if (kind == "ArgumentMismatch") {
        // "--device: 1 required PATH|PORT|SERIAL missing": an option given last without its value.
        if (around(what, ": 1 required ", a, b) && b.ends_with(" missing"))
            return fillIn(translate("CliParseErrors", "%1: 1 required %2 missing"), a, b.substr(0, b.size() - 8));
    } else if (kind == "RequiresError") {
        if (around(what, " requires ", a, b)) return fillIn(translate("CliParseErrors", "%1 requires %2"), a, b);
    } else if (kind == "ExcludesError") {
        if (around(what, " excludes ", a, b)) return fillIn(translate("CliParseErrors", "%1 excludes %2"), a, b);
    }
    return what;
}

} // namespace

std::string describedParseError(const CLI::ParseError& e) { return described(e.get_name(), e.what()); }

int reportParseError(const CLI::App& app, const CLI::ParseError& e, std::ostream& out, std::ostream& err) {
    // The help and the version are CLI11's to print; the help's words are ours already.
    if (e.get_exit_code() == int(CLI::ExitCodes::Success)) return app.exit(e, out, err);
    err << describedParseError(e) << '\n'
        << fillIn(translate("CliParseErrors", "Run with %1 for more information."), "--help") << '\n'
        << std::flush;
    return e.get_exit_code();
}

} // namespace gpsu::cli
