#pragma once
// The simulated unit the benchmarks measure against: its flash in folder, on the fixed
// benchmark clock model (1 ms per control transfer), switched on as the only unit.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "device/discovery.h"
#include "sim/sim_backend.h"
#include "sim/sim_unit.h"

namespace gpsu::bench {

// The unit and its device path; null (with the reason on stderr) when it cannot be opened.
inline std::shared_ptr<sim::SimUnit> openBenchUnit(const std::filesystem::path& folder, std::string* path) {
    sim::SimOptions options;
    options.folder = folder;
    options.timing = sim::SimTiming::benchmark();
    std::string error;
    auto unit = sim::SimUnit::open(options, &error);
    if (!unit) {
        std::fprintf(stderr, "cannot open the simulated unit: %s\n", error.c_str());
        return nullptr;
    }
    setUsbEnabled(false);
    *path = addSimulatedUnit(unit);
    return unit;
}

} // namespace gpsu::bench
