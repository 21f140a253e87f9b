// gps-update: the window. `gps-update --sim DIR [--sim-model N]` shows it against a
// simulated unit that takes a real unit's time, so a newcomer can watch a whole update.

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <string_view>

#include "app/oskelt_app.h"

namespace {

// --help and --version answer without a display.
bool onlyAsksForText(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h" || a == "-?" || a == "--version" || a == "-v") return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    std::unique_ptr<QCoreApplication> app = onlyAsksForText(argc, argv)
                                                ? std::make_unique<QCoreApplication>(argc, argv)
                                                : std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gps-update"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GPSU_VERSION));
    // Lets the desktop (Wayland in particular) match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(GPSU_APP_ID));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Update, read and set up a GPS camera-alert unit over USB."));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption sim(QStringLiteral("sim"), QStringLiteral("Show a simulated unit whose flash lives in DIR."),
                           QStringLiteral("DIR"));
    QCommandLineOption model(QStringLiteral("sim-model"), QStringLiteral("Model of a new simulated unit (1 or 2)."),
                             QStringLiteral("N"), QStringLiteral("1"));
    parser.addOption(sim);
    parser.addOption(model);
    parser.process(*app);

    gpsu::app::COskeltApp application;
    if (parser.isSet(sim)) {
        const int n = parser.value(model).toInt();
        if (n != 1 && n != 2) {
            std::fprintf(stderr, "gps-update: --sim-model must be 1 or 2\n");
            return 2;
        }
        QString error;
        if (!application.useSimulatedUnit(parser.value(sim), n, &error)) {
            std::fprintf(stderr, "gps-update: %s\n", qPrintable(error));
            return 1;
        }
    }
    return application.InitInstance();
}
