#pragma once
// Faults of the simulated unit written as text, as the programs' --sim-fault takes them:
// "vanish:upload", "error:1:0x1000-0x1FFF", ...

#include <string>

#include "sim/sim_faults.h"

namespace gpsu::sim {

// What a fault may look like, for the messages that refuse one, in the user's language.
std::string simFaultGrammar();

// Adds the fault `spec` describes to `faults`: a range joins the others of its kind, any
// other fault takes the place of the same kind given before. A malformed spec changes
// nothing and gives false, with the reason followed by simFaultGrammar() in *error.
bool addSimFaultSpec(const std::string& spec, SimFaults& faults, std::string* error);

} // namespace gpsu::sim
