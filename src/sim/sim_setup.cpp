#include "sim/sim_setup.h"

#include "sim/sim_backend.h"
#include "sim/sim_fault_spec.h"
#include "sim/sim_profile.h"
#include "util/utf8_path.h"

namespace gpsu::sim {

std::optional<SimSetup> checkSimSettings(const SimSettings& settings, std::string& error) {
    SimSetup setup;
    for (const std::string& spec : settings.faults)
        if (!addSimFaultSpec(spec, setup.faults, &error)) return std::nullopt;
    if (settings.folder.empty() && !settings.faults.empty()) {
        error = "--sim-fault needs a simulated unit (--sim DIR)";
        return std::nullopt;
    }
    if (settings.folder.empty() && !settings.profile.empty()) {
        error = "--sim-profile needs a simulated unit (--sim DIR)";
        return std::nullopt;
    }
    if (!settings.profile.empty()) {
        const std::optional<SimProfile> profile = simProfileNamed(settings.profile);
        if (!profile) {
            error = std::string("--sim-profile must be one of ") + SIM_PROFILE_NAMES;
            return std::nullopt;
        }
        setup.options.profile = *profile;
    }
    if (settings.model != 1 && settings.model != 2) {
        error = "--sim-model must be 1 or 2";
        return std::nullopt;
    }
    if (settings.transferSize < 64 || settings.transferSize > 4096) {
        error = "--sim-transfer-size must be 64 to 4096";
        return std::nullopt;
    }
    setup.options.folder = pathFromUtf8(settings.folder);
    setup.options.modelForNewFolder = settings.model;
    setup.options.transferSize = static_cast<std::uint16_t>(settings.transferSize);
    setup.options.realTime = settings.realTime;
    setup.options.timing = settings.realTime ? SimTiming::realistic() : SimTiming::zero();
    return setup;
}

std::shared_ptr<SimUnit> openSimulatedUnit(const SimSetup& setup, std::string& error) {
    std::string why;
    std::shared_ptr<SimUnit> unit = SimUnit::open(setup.options, &why);
    if (!unit) {
        error = "cannot open the simulated unit in " + utf8Of(setup.options.folder) + ": " + why;
        return nullptr;
    }
    unit->setFaults(setup.faults);
    addSimulatedUnit(unit);
    return unit;
}

} // namespace gpsu::sim
