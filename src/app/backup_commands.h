#pragma once
// Back up and Restore: the whole unit into a folder the user chooses, and a backup back
// into the unit. Each runs on a worker behind the wait box with its bar, the unit held as
// the job Backup or Restore meanwhile, and says how it went in a message box.

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/page_context.h"
#include "backup/backup_check.h"

namespace gpsu::app {

class BackupCommands {
public:
    explicit BackupCommands(PageContext& context) : context_(context) {}

    // Asks for a folder and backs the unit up into it.
    void backUp();
    // The same before an update: made() runs only once the backup is complete; a backup
    // cancelled or failed says that the update did not start.
    void backUpBeforeUpdate(std::function<void()> made);
    // Asks for a backup's folder, checks the backup and its model, asks before anything
    // is written, then writes the sectors that differ.
    void restore();

private:
    // A job holds the unit, or a worker runs: nothing else starts.
    bool busy() const;
    // The folder the user picks (empty: cancelled); the next dialog opens there.
    QString chooseFolder(const QString& title);
    // ended gets the failure's text, empty when the backup is complete.
    void runBackup(const std::filesystem::path& dir, std::function<void(const std::string&)> ended);
    // The restore once its backup was read and checked (backup null: refused, failure says why).
    void restoreChecked(std::shared_ptr<const CheckedBackup> backup, const std::string& failure);

    PageContext& context_;
    QString folder_;
};

} // namespace gpsu::app
