#include "app/backup_messages.h"

#include <QStringList>

namespace gpsu::app {

namespace {

// "2026-12-17T20:14:44Z" as "2026-12-17 20:14:44 UTC"; any other text as it is.
QString readableDate(const std::string& iso) {
    QString date = QString::fromStdString(iso);
    if (date.size() == 20 && date[10] == QLatin1Char('T') && date.endsWith(QLatin1Char('Z')))
        return date.left(10) + QLatin1Char(' ') + date.mid(11, 8) + QStringLiteral(" UTC");
    return date;
}

} // namespace

QString backedUpMessage(const QString& folder) { return QStringLiteral("The unit was backed up to %1.").arg(folder); }

QString backupFailedBeforeUpdate(const std::string& failure) {
    return QString::fromStdString(failure) + QStringLiteral("\n\nThe update was not started.");
}

QString otherModelMessage(int backupModel, int unitModel) {
    return QStringLiteral("This backup is of a model %1 unit; the attached unit is a model %2.")
        .arg(backupModel)
        .arg(unitModel);
}

QString restoreQuestion(const BackupManifest& manifest) {
    const QString port = manifest.portPath.empty()
                             ? QStringLiteral("an unknown port")
                             : QStringLiteral("port ") + QString::fromStdString(manifest.portPath);
    return QStringLiteral("Restore the backup made on %1 of a model %2 unit on %3?\n\n"
                          "The sectors of the attached unit that differ from the backup are erased and written.")
        .arg(readableDate(manifest.date))
        .arg(manifest.model)
        .arg(port);
}

QString restoredMessage(const RestoreReport& report) {
    if (report.sectorsWritten() == 0) return QString::fromLatin1(MSG_NOTHING_TO_RESTORE);
    QStringList areas;
    for (const AreaRestored& area : report.areas)
        areas << QStringLiteral("%1 of %2 sectors of the %3")
                     .arg(area.sectorsWritten)
                     .arg(area.sectors)
                     .arg(QString::fromStdString(area.name));
    return QStringLiteral("The backup was restored: %1 written.").arg(areas.join(QStringLiteral(", ")));
}

QString stageText(const AreaProgress& progress) {
    const QString area =
        QStringLiteral("the ") + QString::fromUtf8(progress.name.data(), qsizetype(progress.name.size()));
    switch (progress.stage) {
    case BackupStage::Reading: return QStringLiteral("Reading ") + area;
    case BackupStage::Comparing: return QStringLiteral("Comparing ") + area + QStringLiteral(" with the backup");
    case BackupStage::Erasing: return QStringLiteral("Erasing ") + area;
    case BackupStage::Writing: return QStringLiteral("Writing ") + area;
    case BackupStage::Verifying: return QStringLiteral("Verifying ") + area;
    }
    return area;
}

} // namespace gpsu::app
