#pragma once
// Text that came from outside (a USB device's product string, say) made safe to print on
// a terminal: its control characters could otherwise move the cursor, clear the screen or
// split a tab-separated line.

#include <string>
#include <string_view>

namespace gpsu {

// text with each byte of a control character (C0, DEL, C1) and each byte that is not
// part of well-formed UTF-8 written as \xNN; all other characters, non-ASCII letters
// included, are kept as they are.
std::string printableText(std::string_view text);

} // namespace gpsu
