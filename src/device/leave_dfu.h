#pragma once
// Sends a unit out of its boot loader into its firmware, as DfuSe boot loaders allow:
// point at the firmware's start, end the download with an empty block, and let the unit
// manifest. A unit that resets and vanishes on the way has done what it was asked.

#include <string>

#include "util/result.h"

namespace gpsu {

// Success when the unit answered that it is manifesting or vanished.
Status leaveDfuMode(const std::string& path);

} // namespace gpsu
