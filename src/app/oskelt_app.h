#pragma once
// The application object: prepares what the window needs, runs the window until the user
// closes it, and ends the process.

#include <memory>
#include <string>
#include <vector>

#include "sim/sim_setup.h"

namespace gpsu::app {

class COskeltApp {
public:
    // Switches on a simulated unit the options describe (one call per unit, SIM:1 first),
    // which shows its faults from its first request on; false with error when its folder
    // cannot hold one.
    bool useSimulatedUnit(const sim::SimSetup& setup, std::string& error);
    // Prepares the shared look before the first window: the skin's pictures, its colours
    // and its two fonts.
    static void PrepareLook();
    // Prepares the look, runs the main window; returns the process's exit code.
    int InitInstance();

private:
    std::vector<std::shared_ptr<sim::SimUnit>> m_simUnits;
};

} // namespace gpsu::app
