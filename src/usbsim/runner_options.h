#pragma once
// The command line of gps-update-usb-sim:
//   gps-update-usb-sim [--trace] --sim DIR [--sim-model N] [--sim-transfer-size N]
//                      [--sim-profile NAME] [--sim-fault SPEC ...]
//                      [--sim DIR2 ...] -- COMMAND [ARGS...]
// The --sim-* options set up the unit of the --sim before them; given before any --sim,
// they set up every unit.

#include <optional>
#include <string>
#include <vector>

#include "sim/sim_faults.h"
#include "sim/sim_profile.h"

namespace gpsu::usbsim {

struct RunnerUnit {
    std::string folder;
    int model = 1;           // model bytes of a new folder: 1 or 2
    int transferSize = 2048; // wTransferSize, 64 to 4096 as on the command line tool
    sim::SimProfile profile = sim::SimProfile::Default;
    sim::SimFaults faults; // shown from the unit's first request on
};

struct RunnerOptions {
    std::vector<RunnerUnit> units;
    std::vector<std::string> command;
    bool trace = false; // every control transfer on stderr
    bool help = false;
};

// Nothing, and the reason, for a command line that cannot be used.
std::optional<RunnerOptions> parseRunnerOptions(const std::vector<std::string>& args, std::string* error);

std::string runnerUsage();

} // namespace gpsu::usbsim
