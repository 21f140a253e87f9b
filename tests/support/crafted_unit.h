#pragma once
// A simulated unit made byte by byte: a folder holding just the two flash files, switched
// on while the object lives.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sim/sim_unit.h"
#include "support/temp_dir.h"

namespace gpsu::test {

// An erased external flash holding only model 1's identification bytes.
std::vector<std::uint8_t> erasedExternalFlash();

class CraftedUnit {
public:
    // The internal flash erased, the external one exactly these bytes; options.folder is
    // set to the unit's own folder. Throws when the unit cannot be opened.
    explicit CraftedUnit(const std::vector<std::uint8_t>& external, sim::SimOptions options = {});
    ~CraftedUnit();
    CraftedUnit(const CraftedUnit&) = delete;
    CraftedUnit& operator=(const CraftedUnit&) = delete;

    sim::SimUnit& unit() { return *unit_; }
    const std::string& path() const { return path_; }

private:
    TempDir dir_;
    std::shared_ptr<sim::SimUnit> unit_;
    std::string path_;
};

} // namespace gpsu::test
