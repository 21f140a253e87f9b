/*
 * Offers a backup when the unit's path has not been settled in this object and the stored setting,
 * true when absent, is still on.
 */
#include "app/backup_offer.h"

#include "app/settings_file.h"

namespace gpsu::app {

namespace {

const QString ASK_KEY = QStringLiteral("update/askBackup");

} // namespace

BackupOffer::BackupOffer() : settings_(openSettingsFile()) {}

bool BackupOffer::due(const std::string& unitPath) const {
    if (settled_.count(unitPath)) return false;
    return settings_->value(ASK_KEY, true).toBool();
}

void BackupOffer::stopAsking() {
    settings_->setValue(ASK_KEY, false);
    // Writes the choice out at once instead of waiting for Qt to do it.
    settings_->sync();
}

} // namespace gpsu::app
