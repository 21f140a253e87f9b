// gps-update-cli: every job of the tool from the command line.

#include <iostream>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/terminal.h"

namespace {

// The subcommand given last on the command line: the one whose action runs.
const CLI::App* chosen(const CLI::App& app) {
    for (const CLI::App* sub : app.get_subcommands()) return chosen(*sub);
    return &app;
}

// The options every command shares: the simulated unit, the unit to work on, the trace.
void addGlobalOptions(CLI::App& app, gpsu::cli::CliOptions& o) {
    app.add_option("--sim", o.sim.folder, "Use a simulated unit whose flash lives in DIR (created if missing)")
        ->type_name("DIR");
    app.add_option("--sim-model", o.sim.model, "Model of a new simulated unit")
        ->check(CLI::IsMember({1, 2}))
        ->capture_default_str();
    app.add_option("--sim-transfer-size", o.sim.transferSize, "wTransferSize of a simulated unit")
        ->check(CLI::Range(64, 4096))
        ->capture_default_str();
    app.add_flag("--sim-real-time", o.sim.realTime, "Let a simulated unit take a real unit's time");
    app.add_option("--sim-profile", o.sim.profile,
                   "Boot loader a simulated unit behaves as: default, or st-stack (one built on ST's USB device "
                   "stack)")
        ->check(CLI::IsMember({"default", "st-stack"}))
        ->type_name("NAME");
    app.add_option("--sim-fault", o.sim.faults,
                   "Make a simulated unit show a fault, e.g. vanish:upload, stop:erase:2, silent:any, "
                   "error:1:0x1000-0x1FFF, fail-upload:0:0x08000000-0x080007FF, short-upload:100 (repeatable)")
        ->allow_extra_args(false)
        ->type_name("SPEC");
    app.add_option("--device", o.devicePath, "Work on the DFU interface at PATH (see: devices)")->type_name("PATH");
    app.add_flag("-v,--verbose", o.verbose, "Show each DFU request and the unit's answer on stderr");
}

} // namespace

int main(int argc, char** argv) {
    using namespace gpsu::cli;
    useExactStandardStreams();
    CLI::App app{"gps-update-cli: update, read and set up a GPS camera-alert unit over USB (DFU)"};
    app.set_version_flag("--version", std::string(GPSU_VERSION));
    app.require_subcommand(1);
    CliContext context;
    addGlobalOptions(app, context.options);

    Actions actions;
    addDevicesCommand(app, context, actions);
    addMemoryCommand(app, context, actions);
    addDfuCommand(app, context, actions);
    addSettingsCommand(app, context, actions);
    addModelCommand(app, context, actions);
    addUpdateCommand(app, context, actions);
    addDbCommand(app, context, actions);
    addBackupCommands(app, context, actions);

    try {
        Utf8Arguments arguments(argc, argv);
        app.parse(arguments.count(), arguments.values());
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    try {
        context.prepare();
        auto action = actions.find(chosen(app));
        if (action == actions.end()) {
            std::cerr << app.help();
            return 2;
        }
        return action->second();
    } catch (const CliError& e) {
        std::cerr << "gps-update-cli: " << e.what() << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "gps-update-cli: " << e.what() << '\n';
        return 1;
    }
}
