#pragma once
// What every command of gps-update-cli shares: the global options, the simulated unit
// they may switch on, and how a command finds the unit to work on.

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "session/unit_session.h"
#include "sim/sim_setup.h"

namespace CLI {
class App;
}

namespace gpsu::cli {

// A failure that ends the command: main prints "gps-update-cli: <what>" and exits with
// exitCode (2: the command line must say more, such as which unit).
struct CliError : std::runtime_error {
    explicit CliError(const std::string& what, int code = 1) : std::runtime_error(what), exitCode(code) {}
    int exitCode;
};

struct CliOptions {
    std::vector<sim::SimArgument> simArguments; // the --sim options, in the order given
    std::string device;                         // --device: a path, serial or port path; empty: the one unit attached
    bool verbose = false;
    bool all = false; // --all: the command's job on every attached unit
};

class CliContext {
public:
    CliOptions options;

    // Switches on the simulated units (with their profiles and faults) and the trace, as
    // the options ask. Called once the command line has been parsed; a fault spec that
    // cannot be read, or simulation options without --sim, throw CliError before anything
    // is done.
    void prepare();

    // The unit to work on, as a session: the interface --device names, else the DFU
    // interface listed last if it is the unit ("STM Device in DFU Mode"). Looked for once;
    // its model is read at most once for the whole command. Throws CliError with
    // noUnitMessage when there is none, and refuses (exit 2) to guess among several units.
    UnitSession& unit(const std::string& noUnitMessage);

    // The path of the interface --device names (a name that looks like a path and is not
    // attached is kept as it is: the job says what it meets), or empty when none is named
    // and at most one unit is attached. Throws CliError otherwise.
    std::string chosenPath() const;
    // The same among interfaces listed just now.
    std::string chosenPath(const std::vector<DfuInterfaceInfo>& interfaces) const;

    // The commands that take --all add themselves here; main refuses --all for any other.
    std::set<const CLI::App*> forEveryUnit;

private:
    std::vector<std::shared_ptr<sim::SimUnit>> simUnits_;
    std::unique_ptr<UnitSession> unit_;
};

// Parses a number given in decimal or as 0x-hex; the whole text must be the number and
// fit in 32 bits. The messages say what is wrong with it, the text as their %1.
struct NumberMessages {
    std::string malformed, tooLarge;
};
std::uint32_t parseNumber(const std::string& text, const NumberMessages& messages);

} // namespace gpsu::cli
