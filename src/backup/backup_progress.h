#pragma once
// How far a backup or a restore has got, in bytes, and in which area: enough for a bar
// per area (the command line) or one for the whole job (the window).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace gpsu {

enum class BackupStage {
    Reading,   // a backup reads the unit
    Comparing, // a restore reads the unit to find the sectors that differ
    Erasing,   // a restore erases those sectors
    Writing,   // and writes them
    Verifying, // a restore reads everything back
};

struct AreaProgress {
    BackupStage stage = BackupStage::Reading;
    std::size_t area = 0; // index of the area in the backup
    std::uint8_t alternate = 0;
    std::string_view name;                     // the memory's name ("External Flash")
    std::uint64_t areaDone = 0, areaTotal = 0; // bytes of this area in this stage
    std::uint64_t done = 0, total = 0;         // bytes of the stage over every area
};

// Called on the thread that runs the job, after each block.
using BackupProgress = std::function<void(const AreaProgress&)>;
using RestoreProgress = BackupProgress;

} // namespace gpsu
