#pragma once
// The folder that holds a simulated unit's flash: alt0.bin (internal, first byte at
// 0x08000000) and alt1.bin (external, first byte at 0).

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "sim/sim_flash.h"

namespace gpsu::sim {

// Index = alternate setting.
using SimMemories = std::array<std::unique_ptr<SimFlash>, 2>;

// Opens the folder's two images, or makes a new unit in a missing or empty folder.
// Anything else (one image only, a wrong size, a folder of other files) is refused with
// a reason, and nothing in it is touched.
std::optional<SimMemories> openSimFolder(const std::filesystem::path& folder, int modelForNewFolder,
                                         std::string* error);

} // namespace gpsu::sim
