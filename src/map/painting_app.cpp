#include "map/painting_app.h"

#include <QGuiApplication>

namespace gpsu::map {

namespace {

char programName[] = "gps-update";
char platformOption[] = "-platform";
// Given on the command line it wins over QT_QPA_PLATFORM: a picture must not depend on
// whether a display happens to be there.
char offscreenPlatform[] = "offscreen";

// Starting up, Qt warns about a desktop session it does not need for drawing into
// memory (no XDG_RUNTIME_DIR under sudo or cron, for one); the command line's stderr
// is for what the user must know.
QtMessageHandler previousHandler = nullptr;

void dropNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && previousHandler) previousHandler(type, context, message);
}

} // namespace

PaintingApplication::PaintingApplication() {
    argv_ = {programName, platformOption, offscreenPlatform, nullptr};
    if (QCoreApplication::instance()) return;
    previousHandler = qInstallMessageHandler(dropNotices);
    app_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
    qInstallMessageHandler(previousHandler);
}

PaintingApplication::~PaintingApplication() = default;

bool PaintingApplication::canDrawText() const {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace gpsu::map
