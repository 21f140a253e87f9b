/*
 * Zero-pads to digits through snprintf; a value needing more digits is never cut.
 */
#include "util/hex_text.h"

#include <cstdio>

namespace gpsu {

std::string hexNumber(std::uint64_t value, int digits) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%0*llX", digits, static_cast<unsigned long long>(value));
    return text;
}

} // namespace gpsu
