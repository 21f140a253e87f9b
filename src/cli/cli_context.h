#pragma once
// What every command of gps-update-cli shares: the global options, the simulated unit
// they may switch on, and how a command finds the unit to work on.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "session/unit_session.h"
#include "sim/sim_setup.h"

namespace gpsu::cli {

// A failure that ends the command: main prints "gps-update-cli: <what>" and exits 1.
struct CliError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct CliOptions {
    sim::SimSettings sim; // the --sim options, as given
    std::string devicePath;
    bool verbose = false;
};

class CliContext {
public:
    CliOptions options;

    // Switches on the simulated unit (with its profile and faults) and the trace, as the
    // options ask. Called once the command line has been parsed; a fault spec that cannot
    // be read, or simulation options without --sim, throw CliError before anything is done.
    void prepare();

    // The unit to work on, as a session: the interface --device names, else the DFU
    // interface listed last if it is the unit ("STM Device in DFU Mode"). Looked for once;
    // its model is read at most once for the whole command. Throws CliError with
    // noUnitMessage when there is none.
    UnitSession& unit(const std::string& noUnitMessage);

    std::shared_ptr<sim::SimUnit> simUnit() const { return simUnit_; }

private:
    std::shared_ptr<sim::SimUnit> simUnit_;
    std::unique_ptr<UnitSession> unit_;
};

// Parses a number given in decimal or as 0x-hex; the whole text must be the number and
// fit in 32 bits.
std::uint32_t parseNumber(const std::string& text, const char* what);

} // namespace gpsu::cli
