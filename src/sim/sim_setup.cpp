/*
 * Turns --sim options into running simulated units in three steps. simUnitsFromArguments sorts the
 * ordered arguments into one settings record per unit, checkSimUnits validates the records and
 * converts them into setups, and openSimulatedUnit opens one setup and registers the unit. The
 * first two steps open no unit, so a mistake in the last option is found before the first unit
 * exists. A step stops at its first failure, leaves the reason in error and returns an empty
 * result.
 */
#include "sim/sim_setup.h"

#include <algorithm>
#include <filesystem>

#include "sim/sim_backend.h"
#include "sim/sim_fault_spec.h"
#include "sim/sim_profile.h"
#include "util/translation.h"
#include "util/utf8_path.h"

namespace gpsu::sim {

// Fault specs are parsed first, so a malformed one is reported even when the folder is missing
// too. Model and transfer size are range-checked with or without a folder.
std::optional<SimSetup> checkSimSettings(const SimSettings& settings, std::string& error) {
    SimSetup setup;
    for (const std::string& spec : settings.faults)
        if (!addSimFaultSpec(spec, setup.faults, &error)) return std::nullopt;
    if (settings.folder.empty() && !settings.faults.empty()) {
        error = translate("SimSetup", "--sim-fault needs a simulated unit (--sim DIR)");
        return std::nullopt;
    }
    if (settings.folder.empty() && !settings.profile.empty()) {
        error = translate("SimSetup", "--sim-profile needs a simulated unit (--sim DIR)");
        return std::nullopt;
    }
    if (!settings.profile.empty()) {
        const std::optional<SimProfile> profile = simProfileNamed(settings.profile);
        if (!profile) {
            error = fillIn(translate("SimSetup", "--sim-profile must be one of %1"), SIM_PROFILE_NAMES);
            return std::nullopt;
        }
        setup.options.profile = *profile;
    }
    if (settings.model != 1 && settings.model != 2) {
        error = translate("SimSetup", "--sim-model must be 1 or 2");
        return std::nullopt;
    }
    if (settings.transferSize < 64 || settings.transferSize > 4096) {
        error = translate("SimSetup", "--sim-transfer-size must be 64 to 4096");
        return std::nullopt;
    }
    setup.options.folder = pathFromUtf8(settings.folder);
    setup.options.modelForNewFolder = settings.model;
    // The range check above keeps this narrowing lossless.
    setup.options.transferSize = static_cast<std::uint16_t>(settings.transferSize);
    setup.options.realTime = settings.realTime;
    setup.options.timing = settings.realTime ? SimTiming::realistic() : SimTiming::zero();
    return setup;
}

namespace {

bool applySimArgument(SimSettings& unit, const SimArgument& argument, std::string& error) {
    auto number = [&](int& into) {
        try {
            std::size_t used = 0;
            into = std::stoi(argument.value, &used);
            // stoi stops at the first character it cannot use: "2048k" gives 2048 with used at 4
            // of 5 characters and is refused. Text without a number, or one too big for int,
            // throws and ends in the same message.
            if (used == argument.value.size()) return true;
        } catch (const std::exception&) {
        }
        //: %1 is an option (--sim-model), %2 what the user gave it
        error = fillIn(translate("SimSetup", "%1 needs a number, not \"%2\""), argument.name, argument.value);
        return false;
    };
    if (argument.name == "--sim-model") return number(unit.model);
    if (argument.name == "--sim-transfer-size") return number(unit.transferSize);
    if (argument.name == "--sim-real-time") unit.realTime = true;
    if (argument.name == "--sim-profile") unit.profile = argument.value;
    if (argument.name == "--sim-fault") unit.faults.push_back(argument.value);
    return true;
}

} // namespace

// defaults is a local copy that only the options before the first --sim change. Given --sim-model
// 2, --sim A, --sim B, --sim-model 1, unit A keeps model 2 and unit B ends with 1.
std::optional<std::vector<SimSettings>> simUnitsFromArguments(const std::vector<SimArgument>& arguments,
                                                              SimSettings defaults, std::string& error) {
    std::vector<SimSettings> units;
    for (const SimArgument& argument : arguments) {
        if (argument.name == "--sim") {
            units.push_back(defaults);
            units.back().folder = argument.value;
        } else if (!applySimArgument(units.empty() ? defaults : units.back(), argument, error)) {
            return std::nullopt;
        }
    }
    if (units.empty()) units.push_back(defaults);
    return units;
}

std::optional<std::vector<SimSetup>> checkSimUnits(const std::vector<SimSettings>& units, std::string& error) {
    std::vector<SimSetup> setups;
    std::vector<std::filesystem::path> folders;
    for (const SimSettings& unit : units) {
        std::optional<SimSetup> setup = checkSimSettings(unit, error);
        if (!setup) return std::nullopt;
        if (!unit.folder.empty()) {
            std::error_code ignored;
            // The folder may not exist yet, which weakly_canonical accepts: it resolves the
            // existing part and normalises the rest, so "units/a" and "units/./a" compare equal.
            // The error_code overload keeps a file system error from throwing.
            const std::filesystem::path folder = std::filesystem::weakly_canonical(setup->options.folder, ignored);
            if (std::find(folders.begin(), folders.end(), folder) != folders.end()) {
                error = fillIn(
                    translate("SimSetup", "--sim %1 is given twice: each simulated unit needs a folder of its own"),
                    unit.folder);
                return std::nullopt;
            }
            folders.push_back(folder);
        }
        setups.push_back(std::move(*setup));
    }
    return setups;
}

std::shared_ptr<SimUnit> openSimulatedUnit(const SimSetup& setup, std::string& error) {
    std::string why;
    std::shared_ptr<SimUnit> unit = SimUnit::open(setup.options, &why);
    if (!unit) {
        error = fillIn(translate("SimSetup", "cannot open the simulated unit in %1: %2"), utf8Of(setup.options.folder),
                       why);
        return nullptr;
    }
    // Faults are armed before the unit is registered, so nobody who finds it in the device list
    // can send a request that goes uncounted.
    unit->setFaults(setup.faults);
    addSimulatedUnit(unit);
    return unit;
}

} // namespace gpsu::sim
