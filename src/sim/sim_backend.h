#pragma once
// The simulated units as a device backend: a unit switched on here is listed and opened
// by discovery like any other DFU interface, under a path "SIM:n". The backend registers
// itself with the first unit switched on.

#include <memory>
#include <string>

#include "sim/sim_unit.h"

namespace gpsu {

// Switches a simulated unit on; returns its path ("SIM:1", "SIM:2", ...).
std::string addSimulatedUnit(std::shared_ptr<sim::SimUnit> unit);
void removeSimulatedUnit(const std::string& path);
std::shared_ptr<sim::SimUnit> simulatedUnit(const std::string& path);

} // namespace gpsu
