#pragma once
// What the window says about backing a unit up and restoring it: the questions, the
// outcomes, and the line over the wait box's bar.

#include <QString>

#include "backup/backup_manifest.h"
#include "backup/backup_progress.h"
#include "backup/unit_restore.h"

namespace gpsu::app {

inline constexpr char MSG_NOTHING_TO_RESTORE[] = "Nothing to restore: the unit already holds this backup.";

// "The unit was backed up to FOLDER."
QString backedUpMessage(const QString& folder);
// Refuses a backup of one model for a unit of the other, in the restore's own words.
QString otherModelMessage(int backupModel, int unitModel);
// Asks before a restore writes anything, naming when the backup was made, of which model
// and from which port.
QString restoreQuestion(const BackupManifest& manifest);
// How many sectors of each area the restore wrote, or that none needed writing.
QString restoredMessage(const RestoreReport& report);
// "Reading the External Flash", "Erasing the Internal Flash", ...
QString stageText(const AreaProgress& progress);

} // namespace gpsu::app
