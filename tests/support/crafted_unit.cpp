/*
 * Builds a simulated unit from raw flash bytes. The constructor writes both flash images to a
 * temporary folder, opens the unit over them and registers it with discovery. The destructor uses
 * the path from that registration to remove it.
 */
#include "support/crafted_unit.h"

#include <fstream>
#include <stdexcept>

#include "device/discovery.h"
#include "sim/sim_backend.h"

namespace gpsu::test {

namespace {

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open also ends up here, since the stream keeps its fail state.
    if (!out.good()) throw std::runtime_error("crafted unit: cannot write " + path.string());
}

} // namespace

std::vector<std::uint8_t> erasedExternalFlash() {
    std::vector<std::uint8_t> flash(sim::SIM_ALT1_SIZE, 0xFF);
    flash[sim::SIM_MODEL_ADDRESS] = 0x88;
    flash[sim::SIM_MODEL_ADDRESS + 1] = 0x77;
    return flash;
}

CraftedUnit::CraftedUnit(const std::vector<std::uint8_t>& external, sim::SimOptions options) {
    const auto folder = dir_ / "unit";
    std::filesystem::create_directories(folder);
    writeFile(folder / "alt0.bin", std::vector<std::uint8_t>(sim::SIM_ALT0_SIZE, 0xFF));
    writeFile(folder / "alt1.bin", external);
    options.folder = folder;
    std::string error;
    unit_ = sim::SimUnit::open(options, &error);
    if (!unit_) throw std::runtime_error("crafted unit: " + error);
    setUsbEnabled(false);
    // Registration comes last: if a step above throws, the destructor does not run and could not
    // undo it.
    path_ = addSimulatedUnit(unit_);
}

CraftedUnit::~CraftedUnit() { removeSimulatedUnit(path_); }

} // namespace gpsu::test
