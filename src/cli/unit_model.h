#pragma once
// The attached model as the commands take it: read from the unit by the window's rule,
// with a model taken by the rule rather than read said on stderr.

#include <string>

#include "session/unit_session.h"

namespace gpsu::cli {

// Says on stderr that the identification bytes could not be read and why, when the
// model was taken as 2 by the rule; nothing for a read that gave the bytes.
void noteModelRead(const ModelIdRead& read);

// Ends the command for a read cut short by the unit's loss (CliError with the reason).
[[noreturn]] void failLostModelRead(const ModelIdRead& read);

// The model of the session's unit, read once. A unit lost during the read has no model:
// that ends the command (CliError with the reason).
int readUnitModel(UnitSession& session);

} // namespace gpsu::cli
