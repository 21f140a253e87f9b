/*
 * Reads an unsigned number digit by digit and writes the caller's value only when the whole text
 * was good.
 */
#include "util/number_text.h"

namespace gpsu {

NumberText parseUint32(std::string_view text, std::uint32_t& value) {
    const bool hex = text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    if (hex) text.remove_prefix(2);
    if (text.empty()) return NumberText::Malformed;
    std::uint64_t number = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return NumberText::Malformed;
        number = number * (hex ? 16 : 10) + std::uint64_t(digit);
        // Checked after each digit, so number never passes 0xFFFFFFFF * 16 + 15 and cannot wrap,
        // however long the text is.
        if (number > 0xFFFFFFFFu) return NumberText::TooLarge;
    }
    value = std::uint32_t(number);
    return NumberText::Ok;
}

} // namespace gpsu
