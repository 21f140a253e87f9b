#pragma once
// gps-update-cli --all: one command's job on every attached unit at once, each unit on a
// thread of its own, so a slow or failing unit holds up or stops none of the others.

#include <functional>
#include <ostream>

#include "cli/cli_context.h"
#include "session/unit_session.h"

namespace gpsu::cli {

// One unit's part of the job. It ends by returning (done) or by throwing (failed: the
// exception's text); what it would print goes to out, which --all does not show.
using UnitWork = std::function<void(UnitSession& unit, const UnitIdentity& who, std::ostream& out)>;

// Runs work on each attached unit, their progress one row per unit on stderr; then prints
// "PORT<TAB>done" or "PORT<TAB>failed: reason" per unit and "N of M units done" on stdout.
// The exit status: 0 when every unit is done, else 1.
int runOnEveryUnit(const UnitWork& work);

// The name a unit goes by in --all's output and folders: its port path, or its interface
// path where it hangs on no port.
std::string unitName(const UnitIdentity& who);

} // namespace gpsu::cli
