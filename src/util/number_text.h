#pragma once
// Numbers as they are typed on a command line: decimal, or hexadecimal after 0x.

#include <cstdint>
#include <string_view>

namespace gpsu {

enum class NumberText { Ok, Malformed, TooLarge };

// The whole text as a 32-bit number into value. No sign, no spaces, nothing after the
// digits; "0x" alone is malformed.
NumberText parseUint32(std::string_view text, std::uint32_t& value);

} // namespace gpsu
