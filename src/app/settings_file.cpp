/*
 * Gives the caller a new QSettings on each call, built from the application names set by then.
 */
#include "app/settings_file.h"

#include <QCoreApplication>

namespace gpsu::app {

std::unique_ptr<QSettings> openSettingsFile() {
    if (!QCoreApplication::organizationName().isEmpty()) return std::make_unique<QSettings>();
    const QString app = QCoreApplication::applicationName();
    return std::make_unique<QSettings>(app, app);
}

} // namespace gpsu::app
