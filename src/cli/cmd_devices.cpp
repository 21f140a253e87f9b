#include <iostream>

#include "cli/commands.h"
#include "device/discovery.h"

namespace gpsu::cli {

void addDevicesCommand(CLI::App& app, CliContext&, Actions& actions) {
    CLI::App* cmd = app.add_subcommand("devices", "List the DFU interfaces: PATH<TAB>DESCRIPTION per line");
    actions[cmd] = [] {
        std::string usbError;
        auto interfaces = listDfuInterfaces(&usbError);
        if (!usbError.empty()) std::cerr << "gps-update-cli: " << usbError << '\n';
        for (const auto& info : interfaces) std::cout << info.path << '\t' << info.description << '\n';
        if (interfaces.empty()) std::cerr << "No DFU device found.\n";
        return 0;
    };
}

} // namespace gpsu::cli
