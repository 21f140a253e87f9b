#pragma once
// Numbers as the messages and the command line show them: 0x and upper-case hex digits.

#include <cstdint>
#include <string>

namespace gpsu {

// value as 0x followed by at least digits upper-case hex digits (0x007F0038).
std::string hexNumber(std::uint64_t value, int digits = 8);

} // namespace gpsu
