/*
 * Takes the model from a session and sorts the read's outcomes: no model ends the command by an
 * exception, a refused read is reported and its model still used, and other reads pass silently.
 */
#include "cli/unit_model.h"

#include <iostream>

#include "cli/cli_context.h"
#include "update/update_messages.h"
#include "util/translation.h"

namespace gpsu::cli {

void noteModelRead(const ModelIdRead& read) {
    if (read.outcome == ModelIdRead::Outcome::Refused)
        std::cerr << "gps-update-cli: "
                  << fillIn(translate("CliUnitModel",
                                      "the identification bytes could not be read (%1); the unit is taken as model 2"),
                            read.reason)
                  << '\n';
}

void failLostModelRead(const ModelIdRead& read) {
    //: Follows the window's "Please connect the cable!!" (%1).
    throw CliError(fillIn(translate("CliUnitModel", "%1 (the unit was lost while its model was read: %2)"),
                          connectCableMessage(), read.reason));
}

int readUnitModel(UnitSession& session) {
    const ModelIdRead read = session.readModel();
    // Zero means no model. The call throws, so the lines below only ever see a nonzero one.
    if (!read.model()) failLostModelRead(read);
    noteModelRead(read);
    return read.model();
}

} // namespace gpsu::cli
