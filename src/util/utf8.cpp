/*
 * Converts between UTF-8 bytes and code points, one character per call, with a zero-length result
 * standing for malformed or truncated input.
 */
#include "util/utf8.h"

namespace gpsu {

Utf8Char decodeUtf8(std::string_view s) {
    // Where char is signed, bytes from 0x80 up would compare as negative numbers without this
    // cast.
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = b(0);
    std::size_t n;
    char32_t c;
    if (lead < 0x80) return {lead, 1};
    // C0 and C1 could only begin overlong forms of ASCII, so two-byte leads start at C2.
    if (lead >= 0xC2 && lead <= 0xDF) n = 2, c = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF) n = 3, c = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4) n = 4, c = lead & 0x07;
    else return {};
    if (s.size() < n) return {};
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return {};
        c = (c << 6) | (b(i) & 0x3F);
    }
    // E0 80 80 passes the checks above but decodes to 0, below 0x800, so it is refused here.
    const bool overlong = (n == 3 && c < 0x800) || (n == 4 && c < 0x10000);
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    if (overlong || surrogate || c > 0x10FFFF) return {};
    return {c, n};
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        // U+00E9 gives C3 (0xC0 | 3), then A9 (0x80 | 0x29).
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

} // namespace gpsu
