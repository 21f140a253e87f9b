#pragma once
// The window's settings file, as the map's tile settings open it: without an organisation
// name the program's own name stands in, since Qt's default file would refuse writes.

#include <QSettings>
#include <memory>

namespace gpsu::app {

std::unique_ptr<QSettings> openSettingsFile();

} // namespace gpsu::app
