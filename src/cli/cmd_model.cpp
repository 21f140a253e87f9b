// gps-update-cli model: which model is attached, by the rule the Update command uses.
// Prints one line, "MODEL XX XX": the model number (1 or 2), then the two identification
// bytes at 0x7F0038 in upper-case hex, e.g. "1 88 77". A unit that does not answer the
// read counts as model 2 ("2 00 00"), as in the window.

#include <cstdio>

#include "cli/commands.h"
#include "device/stuapi.h"
#include "update/update_messages.h"
#include "update/update_sequence.h"

namespace gpsu::cli {

void addModelCommand(CLI::App& app, CliContext& context, Actions& actions) {
    CLI::App* model = app.add_subcommand("model", "Tell which model is attached (1 or 2) and its identification bytes");
    actions[model] = [&context] {
        STUAPI device;
        device.setDevicePath(context.unitPath(MSG_CONNECT_CABLE));
        const auto id = readModelId(device);
        std::printf("%d %02X %02X\n", modelFromId(id[0], id[1]), id[0], id[1]);
        return 0;
    };
}

} // namespace gpsu::cli
