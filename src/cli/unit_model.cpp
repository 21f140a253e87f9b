#include "cli/unit_model.h"

#include <iostream>

#include "cli/cli_context.h"
#include "update/update_messages.h"

namespace gpsu::cli {

void noteModelRead(const ModelIdRead& read) {
    if (read.outcome == ModelIdRead::Outcome::Refused)
        std::cerr << "gps-update-cli: the identification bytes could not be read (" << read.reason
                  << "); the unit is taken as model 2\n";
}

void failLostModelRead(const ModelIdRead& read) {
    throw CliError(std::string(MSG_CONNECT_CABLE) + " (the unit was lost while its model was read: " + read.reason +
                   ")");
}

int readUnitModel(UnitSession& session) {
    const ModelIdRead read = session.readModel();
    if (!read.model()) failLostModelRead(read);
    noteModelRead(read);
    return read.model();
}

} // namespace gpsu::cli
