#pragma once
// Putting a backup back into a unit: only the sectors that differ are erased and written,
// each found by reading the unit first, so a unit that already holds the backup is left
// untouched and nothing outside the sectors being written ever changes.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "backup/backup_check.h"
#include "backup/backup_progress.h"
#include "session/unit_session.h"
#include "util/result.h"

namespace gpsu {

struct RestoreOptions {
    bool verify = false; // read everything back afterwards and compare
};

struct AreaRestored {
    std::uint8_t alternate = 0;
    std::string name;
    std::size_t sectors = 0;        // sectors the area is made of
    std::size_t sectorsWritten = 0; // of them, erased and written because they differed
};

struct RestoreReport {
    std::vector<AreaRestored> areas;
    std::uint64_t blocksWritten = 0; // programmed blocks (erased blocks need none)
    bool verified = false;
    std::size_t sectorsWritten() const;
};

// Checks the backup in dir in full (checkBackup) before the unit is touched, then
// restores it (below).
Status restoreUnit(UnitSession& session, const std::filesystem::path& dir, RestoreOptions options,
                   const RestoreProgress& progress = {}, RestoreReport* report = nullptr);

// Holds the unit as the job Restore (refused with UNIT_BUSY while another job runs).
// Refuses, before anything is erased, a backup of the other model
// (BACKUP_ERR_OTHER_MODEL) and a unit whose memory is laid out otherwise; reads every
// sector, then erases and writes those that differ. Every wait on the unit is bounded; a
// failure says which area and address, and a unit lost on the way stops the restore.
Status restoreUnit(UnitSession& session, const CheckedBackup& backup, RestoreOptions options,
                   const RestoreProgress& progress = {}, RestoreReport* report = nullptr);

} // namespace gpsu
