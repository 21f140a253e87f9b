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
#include <vector>

#include "app/app_language.h"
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

// The simulation options in the order given, so that each --sim-* option goes with the
// --sim before it (the parser keeps each option's values, but not how they interleave).
std::vector<gpsu::sim::SimArgument> simArguments(const QStringList& arguments) {
    static const QStringList withValue = {QStringLiteral("--sim"), QStringLiteral("--sim-model"),
                                          QStringLiteral("--sim-profile"), QStringLiteral("--sim-fault")};
    std::vector<gpsu::sim::SimArgument> found;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--")) break;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? argument : argument.left(equals);
        if (!withValue.contains(name)) continue;
        if (equals >= 0) {
            found.push_back({name.toStdString(), argument.mid(equals + 1).toStdString()});
        } else if (i + 1 < arguments.size()) {
            found.push_back({name.toStdString(), arguments[++i].toStdString()});
        }
    }
    return found;
}

} // namespace

int main(int argc, char** argv) {
    std::unique_ptr<QCoreApplication> app = onlyAsksForText(argc, argv) ? std::make_unique<QCoreApplication>(argc, argv)
                                                                        : std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gps-update"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GPSU_VERSION));
    // Lets the desktop (Wayland in particular) match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(GPSU_APP_ID));

    // Before the first text is made: the help's too.
    gpsu::app::AppLanguage language;
    const QString asked = gpsu::app::askedLanguage(QCoreApplication::arguments());
    if (!language.install(asked.isEmpty() ? gpsu::app::keptLanguage() : asked) && !asked.isEmpty())
        std::fprintf(stderr, "gps-update: there is no translation into \"%s\"; texts stay in English\n",
                     asked.toLocal8Bit().constData());

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("WindowHelp", "Update, read and set up a GPS camera-alert unit over USB."));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption sim(
        QStringLiteral("sim"),
        QCoreApplication::translate("WindowHelp", "Show a simulated unit whose flash lives in DIR; repeat it for more "
                                                  "units. The --sim-* options after a --sim set up "
                                                  "that unit; before any --sim, every unit."),
        QStringLiteral("DIR"));
    QCommandLineOption model(QStringLiteral("sim-model"),
                             QCoreApplication::translate("WindowHelp", "Model of a new simulated unit (1 or 2)."),
                             QStringLiteral("N"), QStringLiteral("1"));
    QCommandLineOption profile(QStringLiteral("sim-profile"),
                               QCoreApplication::translate("WindowHelp",
                                                           "Boot loader the simulated unit behaves as: default, or "
                                                           "st-stack (one built on ST's USB device "
                                                           "stack)."),
                               QStringLiteral("NAME"), QStringLiteral("default"));
    QCommandLineOption fault(QStringLiteral("sim-fault"),
                             QCoreApplication::translate("WindowHelp",
                                                         "Make the simulated unit show a fault, e.g. vanish:upload or "
                                                         "error:1:0x1000-0x1FFF (repeatable)."),
                             QStringLiteral("SPEC"));
    QCommandLineOption lang(QStringLiteral("lang"),
                            QCoreApplication::translate("WindowHelp",
                                                        "Language of the window, such as ru or en (default: the one "
                                                        "chosen in the window, else the system's)."),
                            QStringLiteral("CODE"));
    parser.addOption(lang);
    parser.addOption(sim);
    parser.addOption(model);
    parser.addOption(profile);
    parser.addOption(fault);
    parser.process(*app);

    // Every simulation option is checked before a unit is opened or the window shown.
    gpsu::sim::SimSettings defaults;
    // The window's simulated units are a demo: they take a real unit's time.
    defaults.realTime = true;
    std::string error;
    std::optional<std::vector<gpsu::sim::SimSettings>> units =
        gpsu::sim::simUnitsFromArguments(simArguments(QCoreApplication::arguments()), defaults, error);
    std::optional<std::vector<gpsu::sim::SimSetup>> setups;
    if (units) setups = gpsu::sim::checkSimUnits(*units, error);
    if (!setups) {
        std::fprintf(stderr, "gps-update: %s\n", error.c_str());
        return 2;
    }

    gpsu::app::COskeltApp application;
    for (const gpsu::sim::SimSetup& setup : *setups) {
        if (setup.options.folder.empty()) continue;
        if (!application.useSimulatedUnit(setup, error)) {
            std::fprintf(stderr, "gps-update: %s\n", error.c_str());
            return 1;
        }
    }
    return application.InitInstance();
}
