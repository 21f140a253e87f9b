/*
 * Turns text of uncertain encoding into well-formed UTF-8, and further into text that XML 1.0 can
 * hold. Both public functions start from the same check: well-formed input is copied as it stands,
 * other input is walked again and only its stray bytes are converted. The XML filter runs on that
 * result, so it can rely on every sequence decoding.
 */
#include "database/cell_text.h"

#include "util/utf8.h"

namespace gpsu::db {

namespace {

// Windows-1252 for 0x80 to 0x9F; its five unused codes pass through as the C1 controls,
// as Windows converts them.
constexpr char16_t CP1252_HIGH[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool isUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t n = decodeUtf8(text).length;
        if (!n) return false;
        text.remove_prefix(n);
    }
    return true;
}

std::string toUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t n = decodeUtf8(text).length;
        if (n) {
            out.append(text.substr(0, n));
            text.remove_prefix(n);
        } else {
            const unsigned char c = static_cast<unsigned char>(text[0]);
            // ASCII always decodes, so a byte refused here is 0x80 or more and the index stays
            // within 0 to 31: 0x80 takes entry 0, U+20AC, while 0xE9 is its own code point.
            appendUtf8(out, c < 0xA0 ? CP1252_HIGH[c - 0x80] : char32_t(c));
            text.remove_prefix(1);
        }
    }
    return out;
}

// The characters of XML 1.0: #x9 | #xA | #xD | [#x20-#xD7FF] | [#xE000-#xFFFD] |
// [#x10000-#x10FFFF]. (Well-formed UTF-8 holds no surrogates.)
bool isXmlChar(char32_t c) {
    if (c < 0x20) return c == 0x9 || c == 0xA || c == 0xD;
    return c != 0xFFFE && c != 0xFFFF;
}

} // namespace

std::string textAsUtf8(std::string_view text) { return isUtf8(text) ? std::string(text) : toUtf8(text); }

std::string textAsXml(std::string_view text) {
    std::string utf8 = textAsUtf8(text);
    std::string out;
    out.reserve(utf8.size());
    for (std::string_view rest = utf8; !rest.empty();) {
        const Utf8Char c = decodeUtf8(rest);
        if (isXmlChar(c.code)) out.append(rest.substr(0, c.length));
        // Dropped characters are stepped over too. The length is not 0 here, as the text is
        // well-formed by now; a 0 would keep the loop from ending.
        rest.remove_prefix(c.length);
    }
    return out;
}

} // namespace gpsu::db
