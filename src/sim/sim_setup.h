#pragma once
// The simulated unit as the programs' --sim options describe it. The window and the
// command line hand in what was given; every option is checked here, before a unit is
// opened or anything shown, so both programs refuse the same mistakes in the same words.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/sim_faults.h"
#include "sim/sim_unit.h"

namespace gpsu::sim {

// The --sim options as given on a command line.
struct SimSettings {
    std::string folder; // --sim DIR; empty: no simulated unit
    int model = 1;      // --sim-model: a new folder's unit
    int transferSize = 2048;
    bool realTime = false;           // the unit takes a real unit's time
    std::string profile;             // --sim-profile; empty: not given (the default profile)
    std::vector<std::string> faults; // --sim-fault specs, in the order given
};

// One simulation option as given on a command line, in the order given ("--sim", "DIR").
struct SimArgument {
    std::string name;
    std::string value; // empty for the flag --sim-real-time
};

// The units the options describe, one per --sim in the order given: the --sim-* options set
// up the unit of the --sim before them and, given before any --sim, every unit. Without a
// --sim there is one settings without a folder, for checkSimSettings to judge. Nothing,
// with error, for a value that is not a number where one must be.
std::optional<std::vector<SimSettings>> simUnitsFromArguments(const std::vector<SimArgument>& arguments,
                                                              SimSettings defaults, std::string& error);

// A checked setup, ready to open.
struct SimSetup {
    SimOptions options;
    SimFaults faults;
};

// The setup the settings describe, or nothing with error naming the first mistake. Without
// a folder the setup is empty (no unit) unless a fault or a profile asks for one.
std::optional<SimSetup> checkSimSettings(const SimSettings& settings, std::string& error);

// Every unit's setup, or nothing with error naming the first mistake; two units may not
// share a folder, as each unit's flash is its own.
std::optional<std::vector<SimSetup>> checkSimUnits(const std::vector<SimSettings>& units, std::string& error);

// Opens the unit, arms its faults (counted from its first request) and switches it on as a
// device ("SIM:1", "SIM:2", ... in the order opened). Null with error when the folder cannot hold a unit.
std::shared_ptr<SimUnit> openSimulatedUnit(const SimSetup& setup, std::string& error);

} // namespace gpsu::sim
