/*
 * Builds the translated sentences shown around a backup and a restore, each from a fixed English
 * source in the "BackupMessages" context with its values filled in. The functions keep no state
 * and show nothing themselves; the caller puts the text into a box or over the bar. Dates and area
 * names arrive as plain strings from the backup code and are turned into QString here.
 */
#include "app/backup_messages.h"

#include <QCoreApplication>
#include <QStringList>

namespace gpsu::app {

namespace {

// "2026-12-17T20:14:44Z" as "2026-12-17 20:14:44 UTC"; any other text as it is.
QString readableDate(const std::string& iso) {
    QString date = QString::fromStdString(iso);
    // The length and two marks are checked, not the digits. In the 20-character form, left(10) is
    // the date and mid(11, 8) the time between T and Z. A text with fractions, such as
    // "2026-12-17T20:14:44.000Z", has 24 characters and is shown unchanged.
    if (date.size() == 20 && date[10] == QLatin1Char('T') && date.endsWith(QLatin1Char('Z')))
        return date.left(10) + QLatin1Char(' ') + date.mid(11, 8) + QStringLiteral(" UTC");
    return date;
}

} // namespace

// The lookup goes by context and source text, so english has to match a text marked with
// QT_TRANSLATE_NOOP for "BackupMessages"; any other text comes back untranslated.
QString backupText(const char* english) { return QCoreApplication::translate("BackupMessages", english); }

QString backedUpMessage(const QString& folder) {
    return QCoreApplication::translate("BackupMessages", "The unit was backed up to %1.").arg(folder);
}

QString backupFailedBeforeUpdate(const std::string& failure) {
    return QCoreApplication::translate("BackupMessages", "%1\n\nThe update was not started.")
        .arg(QString::fromStdString(failure));
}

QString otherModelMessage(int backupModel, int unitModel) {
    return QCoreApplication::translate("BackupMessages",
                                       "This backup is of a model %1 unit; the attached unit is a model %2.")
        .arg(backupModel)
        .arg(unitModel);
}

QString restoreQuestion(const BackupManifest& manifest) {
    // Two sentences, one for each case, so a translator can word the port either way.
    if (manifest.portPath.empty())
        return QCoreApplication::translate("BackupMessages",
                                           "Restore the backup made on %1 of a model %2 unit on an unknown port?\n\n"
                                           "The sectors of the attached unit that differ from the backup are erased "
                                           "and written.")
            .arg(readableDate(manifest.date))
            .arg(manifest.model);
    // The port goes in last: each arg() fills the lowest-numbered marker left, so a "%1" within
    // the path itself is not replaced by a later value.
    return QCoreApplication::translate("BackupMessages",
                                       "Restore the backup made on %1 of a model %2 unit on port %3?\n\n"
                                       "The sectors of the attached unit that differ from the backup are erased and "
                                       "written.")
        .arg(readableDate(manifest.date))
        .arg(manifest.model)
        .arg(QString::fromStdString(manifest.portPath));
}

QString restoredMessage(const RestoreReport& report) {
    // Zero sectors over the whole restore means the unit already matched, which gets its own
    // sentence instead of a list of zeros.
    if (report.sectorsWritten() == 0) return backupText(MSG_NOTHING_TO_RESTORE);
    QStringList areas;
    // Every area in the report is listed, even one that needed no writing: "0 of 64 sectors of the
    // ..." can stand beside an area that was written. The name is filled in after both numbers, so
    // marker-like text in it stays as it is.
    for (const AreaRestored& area : report.areas)
        //: %3 is a memory area's name as the unit gives it, e.g. "Internal Flash".
        areas << QCoreApplication::translate("BackupMessages", "%1 of %2 sectors of the %3")
                     .arg(area.sectorsWritten)
                     .arg(area.sectors)
                     .arg(QString::fromStdString(area.name));
    //: %1 lists the areas, such as "3 of 8 sectors of the Internal Flash, ...".
    return QCoreApplication::translate("BackupMessages", "The backup was restored: %1 written.")
        .arg(areas.join(QStringLiteral(", ")));
}

QString stageText(const AreaProgress& progress) {
    // The size is passed along with the pointer, so the name need not end in a null character.
    const QString area = QString::fromUtf8(progress.name.data(), qsizetype(progress.name.size()));
    switch (progress.stage) {
    //: %1 is a memory area's name as the unit gives it, e.g. "Internal Flash".
    case BackupStage::Reading: return QCoreApplication::translate("BackupMessages", "Reading the %1").arg(area);
    case BackupStage::Comparing:
        return QCoreApplication::translate("BackupMessages", "Comparing the %1 with the backup").arg(area);
    case BackupStage::Erasing: return QCoreApplication::translate("BackupMessages", "Erasing the %1").arg(area);
    case BackupStage::Writing: return QCoreApplication::translate("BackupMessages", "Writing the %1").arg(area);
    case BackupStage::Verifying: return QCoreApplication::translate("BackupMessages", "Verifying the %1").arg(area);
    }
    // Reached for a stage value outside the cases above: the line then shows the area's name
    // alone.
    return area;
}

} // namespace gpsu::app
