// gps-update-cli model: which model is attached, by the rule the Update command uses.
// Prints one line, "MODEL XX XX": the model number (1 or 2), then the two identification
// bytes at 0x7F0038 in upper-case hex, e.g. "1 88 77". A unit that answers the read
// without the bytes counts as model 2, as in the window: then the line is "2" alone, the
// reason follows on stderr and the exit status is 1, since the bytes were not read. A unit
// lost during the read has no model: nothing on stdout, the reason, exit status 1.

#include <cstdio>

#include "cli/commands.h"
#include "cli/unit_model.h"
#include "update/update_messages.h"
#include "util/translation.h"

namespace gpsu::cli {

void addModelCommand(CLI::App& app, CliContext& context, Actions& actions) {
    CLI::App* model = app.add_subcommand(
        "model", translate("CliModel", "Tell which model is attached (1 or 2) and its identification bytes"));
    actions[model] = [&context] {
        const ModelIdRead read = context.unit(connectCableMessage()).readModel();
        switch (read.outcome) {
        case ModelIdRead::Outcome::Read: std::printf("%d %02X %02X\n", read.model(), read.id[0], read.id[1]); return 0;
        case ModelIdRead::Outcome::Refused:
            std::printf("%d\n", read.model());
            std::fflush(stdout);
            noteModelRead(read);
            return 1;
        default: failLostModelRead(read);
        }
    };
}

} // namespace gpsu::cli
