#pragma once
// Backing up a whole unit: every readable area of its memory read into a folder, with a
// manifest that says what each file holds. The manifest is written last, so a folder
// with one is a complete backup.

#include <filesystem>

#include "backup/backup_progress.h"
#include "session/unit_session.h"
#include "util/result.h"

namespace gpsu {

// Holds the unit as the job Backup (refused with UNIT_BUSY while another job runs),
// reads every area, then writes the area files and the manifest into dir (created if
// missing), each atomically. A read that fails or is cut short writes nothing: the
// failure names the area and the address, and what dir held before stays as it was.
// Sessions of different units may back up on different threads at once.
Status backupUnit(UnitSession& session, const std::filesystem::path& dir, const BackupProgress& progress = {});

} // namespace gpsu
