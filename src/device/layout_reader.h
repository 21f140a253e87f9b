#pragma once
// The memory of every alternate setting of a unit, as its interface strings describe it.

#include <string>
#include <vector>

#include "device/memory_layout.h"
#include "util/result.h"

namespace gpsu {

// One entry per alternate setting (entry n for alternate setting n), read from the
// interface at path; a string that cannot be read or parsed fails the whole reading.
Result<std::vector<MemoryLayout>> readMemoryLayouts(const std::string& path);

} // namespace gpsu
