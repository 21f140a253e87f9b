#pragma once
// The application object: prepares what the window needs, runs the window until the user
// closes it, and ends the process.

#include <QString>
#include <memory>

#include "sim/sim_faults.h"
#include "sim/sim_profile.h"

namespace gpsu::sim {
class SimUnit;
}

namespace gpsu::app {

class COskeltApp {
public:
    // Switches on a simulated unit (demo mode: a real unit's pace) that behaves as the
    // profile's boot loader and shows the faults from its first request on.
    bool useSimulatedUnit(const QString& folder, int model, sim::SimProfile profile, const sim::SimFaults& faults,
                          QString* error);
    // Prepares the shared look before the first window: the skin's pictures, its colours
    // and its two fonts.
    static void PrepareLook();
    // Prepares the look, runs the main window; returns the process's exit code.
    int InitInstance();

private:
    std::shared_ptr<sim::SimUnit> m_simUnit;
};

} // namespace gpsu::app
