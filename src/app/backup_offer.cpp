#include "app/backup_offer.h"

#include <QCoreApplication>

namespace gpsu::app {

namespace {

const QString ASK_KEY = QStringLiteral("update/askBackup");

// As the map's tile settings open it: without an organisation name the program's own name
// stands in, since Qt's default file would refuse writes.
std::unique_ptr<QSettings> applicationSettings() {
    if (!QCoreApplication::organizationName().isEmpty()) return std::make_unique<QSettings>();
    const QString app = QCoreApplication::applicationName();
    return std::make_unique<QSettings>(app, app);
}

} // namespace

BackupOffer::BackupOffer() : settings_(applicationSettings()) {}

bool BackupOffer::due(const std::string& unitPath) const {
    if (settled_.count(unitPath)) return false;
    return settings_->value(ASK_KEY, true).toBool();
}

void BackupOffer::stopAsking() {
    settings_->setValue(ASK_KEY, false);
    settings_->sync();
}

} // namespace gpsu::app
