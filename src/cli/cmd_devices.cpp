/*
 * Registers the devices command, which prints one tab-separated line per DFU interface on stdout
 * and keeps errors and notes on stderr, so that scripts can read stdout alone.
 */
#include <iostream>

#include "cli/commands.h"
#include "device/discovery.h"
#include "util/printable_text.h"
#include "util/translation.h"

namespace gpsu::cli {

void addDevicesCommand(CLI::App& app, CliContext&, Actions& actions) {
    CLI::App* cmd = app.add_subcommand(
        "devices",
        translate("CliDevices", "List the DFU interfaces: PATH<TAB>DESCRIPTION<TAB>SERIAL<TAB>PORT per line"));
    actions[cmd] = [] {
        std::string usbError;
        auto interfaces = listDfuInterfaces(&usbError);
        // Not fatal: the interfaces that were returned are still listed.
        if (!usbError.empty()) std::cerr << "gps-update-cli: " << usbError << '\n';
        // A device other than the unit names itself: its name is printed, not obeyed.
        for (const auto& info : interfaces)
            std::cout << info.path << '\t' << printableText(info.description) << '\t' << printableText(info.serial)
                      << '\t' << info.portPath << '\n';
        if (interfaces.empty()) std::cerr << translate("CliDevices", "No DFU device found.") << '\n';
        // An empty list is no failure either, so scripts must look for lines on stdout.
        return 0;
    };
}

} // namespace gpsu::cli
