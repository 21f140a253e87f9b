// gps-update: the window. `gps-update --sim DIR [--sim-model N]` shows it against a
// simulated unit that takes a real unit's time, so a newcomer can watch a whole update;
// --sim-profile and --sim-fault make that unit behave as another boot loader or fail.

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include "app/oskelt_app.h"
#include "sim/sim_setup.h"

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
    std::unique_ptr<QCoreApplication> app = onlyAsksForText(argc, argv) ? std::make_unique<QCoreApplication>(argc, argv)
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
    QCommandLineOption profile(QStringLiteral("sim-profile"),
                               QStringLiteral("Boot loader the simulated unit behaves as: default, or st-stack "
                                              "(one built on ST's USB device stack)."),
                               QStringLiteral("NAME"), QStringLiteral("default"));
    QCommandLineOption fault(QStringLiteral("sim-fault"),
                             QStringLiteral("Make the simulated unit show a fault, e.g. vanish:upload or "
                                            "error:1:0x1000-0x1FFF (repeatable)."),
                             QStringLiteral("SPEC"));
    parser.addOption(sim);
    parser.addOption(model);
    parser.addOption(profile);
    parser.addOption(fault);
    parser.process(*app);

    // Every simulation option is checked before the unit is opened or the window shown.
    gpsu::sim::SimSettings settings;
    if (parser.isSet(sim)) settings.folder = parser.value(sim).toStdString();
    settings.model = parser.value(model).toInt();
    // The window's simulated unit is a demo: it takes a real unit's time.
    settings.realTime = true;
    if (parser.isSet(profile)) settings.profile = parser.value(profile).toStdString();
    for (const QString& spec : parser.values(fault)) settings.faults.push_back(spec.toStdString());
    std::string error;
    const std::optional<gpsu::sim::SimSetup> setup = gpsu::sim::checkSimSettings(settings, error);
    if (!setup) {
        std::fprintf(stderr, "gps-update: %s\n", error.c_str());
        return 2;
    }

    gpsu::app::COskeltApp application;
    if (parser.isSet(sim) && !application.useSimulatedUnit(*setup, error)) {
        std::fprintf(stderr, "gps-update: %s\n", error.c_str());
        return 1;
    }
    return application.InitInstance();
}
