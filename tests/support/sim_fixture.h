#pragma once
// A simulated unit in a folder of its own, switched on for the test and off again after.

#include <memory>
#include <string>

#include "sim/sim_unit.h"
#include "support/temp_dir.h"

namespace gpsu::test {

// Options for a new unit of this model (1 or 2).
inline sim::SimOptions modelOptions(int model) {
    sim::SimOptions options;
    options.modelForNewFolder = model;
    return options;
}

class SimFixture {
public:
    explicit SimFixture(sim::SimOptions options = {});
    ~SimFixture();
    SimFixture(const SimFixture&) = delete;
    SimFixture& operator=(const SimFixture&) = delete;

    sim::SimUnit& unit() { return *unit_; }
    std::shared_ptr<sim::SimUnit> shared() { return unit_; }
    const std::string& path() const { return path_; }
    const std::filesystem::path& folder() const { return dir_.path(); }
    std::vector<std::uint8_t> flash(std::uint8_t alt, std::uint32_t address, std::uint32_t length) const {
        return unit_->readFlash(alt, address, length);
    }

private:
    TempDir dir_;
    std::shared_ptr<sim::SimUnit> unit_;
    std::string path_;
};

} // namespace gpsu::test
