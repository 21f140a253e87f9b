#pragma once
// A backup folder checked in full before anything is done with it: the manifest, each
// area's file, and the SHA-256 of each area's bytes.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "backup/backup_manifest.h"
#include "util/result.h"

namespace gpsu {

struct CheckedBackup {
    BackupManifest manifest;
    // Every byte of each area, in the manifest's order.
    std::vector<std::vector<std::uint8_t>> bytes;
};

// The backup in dir, or a failure (BACKUP_ERR_DAMAGED) naming the file that is missing,
// malformed or does not hold what the manifest says.
Result<CheckedBackup> checkBackup(const std::filesystem::path& dir);

} // namespace gpsu
