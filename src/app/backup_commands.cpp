/*
 * Runs the backup and the restore as jobs behind the wait box, with the folder dialog before them
 * and a message after them. Both ways of backing up go through runBackup() and differ in what they
 * do with its outcome. A restore takes two jobs: restore() reads and checks the backup, then
 * restoreChecked() compares the models, asks the user and starts the job that writes. Failures
 * travel as texts, where an empty one means success.
 */
#include "app/backup_commands.h"

#include <QCoreApplication>

#include <memory>
#include <optional>

#include "app/backup_messages.h"
#include "app/wait_box_progress.h"
#include "backup/backup_check.h"
#include "backup/unit_backup.h"
#include "backup/unit_restore.h"
#include "ui/ui_prompts.h"
#include "util/utf8_path.h"

namespace gpsu::app {

namespace {

// What the checking job hands to restoreChecked(): a backup with an empty failure, or null with
// the reason.
struct Checked {
    std::shared_ptr<const CheckedBackup> backup; // null when refused
    std::string failure;
};

// The outcome of the writing job. The report is filled in by restoreUnit() and is shown when
// failure is empty.
struct Restored {
    std::string failure; // empty when the restore ended well
    RestoreReport report;
};

} // namespace

bool BackupCommands::busy() const { return context_.unit().busy() || context_.workers().running() > 0; }

// A cancelled dialog leaves folder_ alone, so the next one still opens at the last folder picked.
QString BackupCommands::chooseFolder(const QString& title) {
    const QString chosen = ui::prompts().chooseFolder(&context_.window(), title, folder_);
    if (!chosen.isEmpty()) folder_ = chosen;
    return chosen;
}

// The first function does the work and returns its failure text; the second words an error that
// stopped the job; ended gets either text. The unit is captured by reference, so it must outlive
// the job, while dir is copied because the caller's path may be gone by then.
void BackupCommands::runBackup(const std::filesystem::path& dir, std::function<void(const std::string&)> ended) {
    UnitSession& unit = context_.unit();
    // The job is taken on the worker: the wait box keeps the user from starting another
    // one in between.
    context_.runJobAfterBox(
        [&unit, dir, progress = WaitBoxProgress(context_.waitBox())] { return backupUnit(unit, dir, progress).text(); },
        [](const std::string& failure) {
            return QCoreApplication::translate("BackupCommands", "The backup stopped on an error (%1).")
                .arg(QString::fromStdString(failure))
                .toStdString();
        },
        std::move(ended));
}

void BackupCommands::backUp() {
    if (busy()) return;
    const QString folder =
        chooseFolder(QCoreApplication::translate("BackupCommands", "Choose the folder to back the unit up to"));
    if (folder.isEmpty()) return;
    runBackup(pathFromUtf8(folder.toStdString()), [this, folder](const std::string& failure) {
        context_.message(failure.empty() ? backedUpMessage(folder) : QString::fromStdString(failure));
    });
}

void BackupCommands::backUpBeforeUpdate(std::function<void()> made) {
    if (busy()) return;
    const QString folder = chooseFolder(
        QCoreApplication::translate("BackupCommands", "Choose the folder to back the unit up to before the update"));
    if (folder.isEmpty()) {
        context_.message(backupText(MSG_NO_BACKUP_NO_UPDATE));
        return;
    }
    // made is moved into the callback, since this method returns before the backup has ended. It
    // is called on the empty failure text alone; any other text is shown with the note that the
    // update did not start.
    runBackup(pathFromUtf8(folder.toStdString()), [this, made = std::move(made)](const std::string& failure) {
        if (!failure.empty()) return context_.message(backupFailedBeforeUpdate(failure));
        made();
    });
}

void BackupCommands::restore() {
    if (busy()) return;
    const QString folder =
        chooseFolder(QCoreApplication::translate("BackupCommands", "Choose the folder of the backup to restore"));
    if (folder.isEmpty()) return;
    // Every file is read and its SHA-256 checked before the unit is asked anything.
    const std::filesystem::path dir = pathFromUtf8(folder.toStdString());
    // This job touches no unit: it captures just the folder, and its result decides whether a
    // second job is started at all.
    context_.runJobAfterBox(
        [dir] {
            Result<CheckedBackup> read = checkBackup(dir);
            if (!read) return Checked{nullptr, read.text()};
            // Shared, so that the checked backup passes from this result to the callback and on
            // into the writing job without its contents being copied.
            return Checked{std::make_shared<const CheckedBackup>(std::move(*read)), {}};
        },
        [](const std::string& failure) {
            return Checked{nullptr, QCoreApplication::translate("BackupCommands", "The backup could not be read (%1).")
                                        .arg(QString::fromStdString(failure))
                                        .toStdString()};
        },
        [this](const Checked& checked) { restoreChecked(checked.backup, checked.failure); });
}

void BackupCommands::restoreChecked(std::shared_ptr<const CheckedBackup> backup, const std::string& failure) {
    if (!backup) return context_.message(failure);
    const int model = context_.knownModel();
    // A model of 0 ends the restore here, before the models are compared or the user is asked.
    if (!model) return;
    // Checked before the question, so the user is not asked to confirm a restore that would be
    // refused.
    if (model != backup->manifest.model) return context_.message(otherModelMessage(backup->manifest.model, model));
    if (!ui::prompts().confirm(&context_.window(), restoreQuestion(backup->manifest))) return;

    UnitSession& unit = context_.unit();
    // The job's own copy of the shared pointer keeps the backup alive after this method has
    // returned.
    context_.runJobAfterBox(
        [&unit, backup, progress = WaitBoxProgress(context_.waitBox())] {
            Restored restored;
            // The report is passed by address and the failure is the return value, so both reach
            // the message from one call.
            restored.failure = restoreUnit(unit, *backup, RestoreOptions{}, progress, &restored.report).text();
            return restored;
        },
        [](const std::string& failure) {
            return Restored{QCoreApplication::translate("BackupCommands", "The restore stopped on an error (%1).")
                                .arg(QString::fromStdString(failure))
                                .toStdString(),
                            {}};
        },
        [this](const Restored& restored) {
            context_.message(restored.failure.empty() ? restoredMessage(restored.report)
                                                      : QString::fromStdString(restored.failure));
        });
}

} // namespace gpsu::app
