/*
 * Turns the argument list into RunnerOptions in one pass from the left. parseRunnerOptions()
 * handles --, --help and --trace itself and hands the unit options to applyUnitOption(), which
 * edits either the latest unit or the defaults that new units are copied from. The pass ends at --
 * or at the first argument that does not begin with --; the rest is the command, whose own options
 * stay unread. A refusal comes back as a non-empty text, which ends the parse with nullopt and
 * that text in *error.
 */
#include "usbsim/runner_options.h"

#include <cstdlib>

#include "sim/sim_fault_spec.h"

namespace gpsu::usbsim {

namespace {

std::optional<int> integer(const std::string& text) {
    // Nine digits stay below the limit of a 32-bit int, so atoi cannot overflow. A sign, a blank
    // or a tenth digit gives nullopt.
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return std::atoi(text.c_str());
}

} // namespace

namespace {

// Applies one of the unit options: --sim starts a unit (with the options given before any
// --sim), the others change the unit they follow. An empty result: taken.
std::string applyUnitOption(RunnerOptions& options, RunnerUnit& defaults, const std::string& name,
                            const std::string& value) {
    // With "--sim-model 2 --sim a --sim b --sim-model 1" the first option sets the defaults, a and
    // b both start as model 2, and the last option changes b alone.
    RunnerUnit& target = options.units.empty() ? defaults : options.units.back();
    if (name == "--sim") {
        if (value.empty()) return "--sim needs a folder";
        // Copied from the defaults, not from the unit before it, so options given to one unit do
        // not carry over to the next.
        RunnerUnit unit = defaults;
        unit.folder = value;
        options.units.push_back(unit);
    } else if (name == "--sim-model") {
        auto n = integer(value);
        if (!n || (*n != 1 && *n != 2)) return "--sim-model must be 1 or 2, not " + value;
        target.model = *n;
    } else if (name == "--sim-profile") {
        const auto profile = sim::simProfileNamed(value);
        if (!profile) return "--sim-profile must be one of " + std::string(sim::SIM_PROFILE_NAMES) + ", not " + value;
        target.profile = *profile;
    } else if (name == "--sim-fault") {
        std::string why;
        if (!sim::addSimFaultSpec(value, target.faults, &why)) return why;
    } else {
        // What is left is --sim-transfer-size, because the caller passes on just the names
        // isUnitOption() accepts. A name added there needs its own branch above this one.
        auto n = integer(value);
        if (!n || *n < 64 || *n > 4096) return "--sim-transfer-size must be 64 to 4096, not " + value;
        target.transferSize = *n;
    }
    return {};
}

bool isUnitOption(const std::string& name) {
    return name == "--sim" || name == "--sim-model" || name == "--sim-transfer-size" || name == "--sim-profile" ||
           name == "--sim-fault";
}

} // namespace

std::optional<RunnerOptions> parseRunnerOptions(const std::vector<std::string>& args, std::string* error) {
    auto fail = [&](std::string text) -> std::optional<RunnerOptions> {
        if (error) *error = std::move(text);
        return std::nullopt;
    };
    RunnerOptions options;
    RunnerUnit defaults;
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        if (name == "--") {
            // Steps past the "--" so that the command starts with the argument after it.
            ++i;
            break;
        }
        if (name.rfind("--", 0) != 0) break; // the command itself
        // Splits at the first '=', so a value may contain more of them: "--sim=a=b" gives the
        // folder "a=b".
        if (const auto eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Returns before the check for a command, so --help works alone; arguments to its right
        // are not looked at, but an error to its left has already ended the parse.
        if (name == "--help") {
            options.help = true;
            return options;
        }
        if (name == "--trace") {
            options.trace = true;
            continue;
        }
        if (!isUnitOption(name)) return fail("unknown option " + name);
        if (!inlineValue) {
            if (i + 1 >= args.size()) return fail(name + " needs a value");
            // The next argument is the value whatever it looks like; the increment keeps the loop
            // from reading it again as an option.
            inlineValue = args[++i];
        }
        if (std::string refused = applyUnitOption(options, defaults, name, *inlineValue); !refused.empty())
            return fail(std::move(refused));
    }
    // If the options used up the whole list, i equals args.size() and the command comes out empty,
    // which is refused next.
    options.command.assign(args.begin() + std::ptrdiff_t(i), args.end());
    if (options.command.empty()) return fail("no command to run (give it after --)");
    return options;
}

// The ranges and defaults quoted here repeat what applyUnitOption() checks and must change
// together with it; the fault syntax comes from simFaultGrammar().
std::string runnerUsage() {
    return "Usage: gps-update-usb-sim [--trace] --sim DIR [--sim-model N] [--sim-transfer-size N]\n"
           "                          [--sim-profile NAME] [--sim-fault SPEC ...]\n"
           "                          [--sim DIR2 ...] -- COMMAND [ARGS...]\n"
           "\n"
           "Runs COMMAND with one emulated USB unit per --sim folder: any libusb program sees\n"
           "each as a DfuSe boot loader (0483:df11) on bus 1, port 1, 2, ... The folder holds\n"
           "the unit's flash (alt0.bin, alt1.bin) and is created if missing.\n"
           "\n"
           "  --sim DIR               a unit whose flash lives in DIR\n"
           "  --sim-model N           model of a new folder's unit: 1 or 2 (default 1)\n"
           "  --sim-transfer-size N   wTransferSize of the unit: 64 to 4096 (default 2048)\n"
           "  --sim-profile NAME      boot loader the unit behaves as: default, or st-stack\n"
           "                          (one built on ST's USB device stack)\n"
           "  --sim-fault SPEC        a fault the unit shows (repeatable), see below\n"
           "  --trace                 show every control transfer on stderr\n"
           "\n"
           "The --sim-* options apply to the --sim before them; before any --sim, to every\n"
           "unit.\n"
           "\n" +
           sim::simFaultGrammar() +
           "\n"
           "Exit status: COMMAND's, or 128 + the signal that ended it; 125 when the units\n"
           "cannot be set up, 126 when COMMAND cannot be run, 127 when it is not found.\n";
}

} // namespace gpsu::usbsim
