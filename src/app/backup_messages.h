#pragma once
// What the window says about backing a unit up and restoring it: the questions, the
// outcomes, and the line over the wait box's bar.

#include <QString>

#include "backup/backup_manifest.h"
#include "backup/backup_progress.h"
#include "backup/unit_restore.h"

namespace gpsu::app {

// In English; shown through backupText(), which gives them in the window's language.
inline constexpr char MSG_OFFER_BACKUP[] =
    QT_TRANSLATE_NOOP("BackupMessages", "Back up the unit before writing? Recommended before a firmware update.");
inline constexpr char MSG_NOTHING_TO_RESTORE[] =
    QT_TRANSLATE_NOOP("BackupMessages", "Nothing to restore: the unit already holds this backup.");
inline constexpr char MSG_NO_BACKUP_NO_UPDATE[] =
    QT_TRANSLATE_NOOP("BackupMessages", "No backup was made, so the update was not started.");

// One of the texts above in the window's language.
QString backupText(const char* english);

// "The unit was backed up to FOLDER."
QString backedUpMessage(const QString& folder);
// A backup that failed before an update: why, and that the update did not start.
QString backupFailedBeforeUpdate(const std::string& failure);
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
