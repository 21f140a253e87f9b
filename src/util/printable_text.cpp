/*
 * Walks the text one decoded character at a time, copying the printable ones and writing the bytes
 * of the others as hex escapes.
 */
#include "util/printable_text.h"

#include <cstdio>

#include "util/utf8.h"

namespace gpsu {

namespace {

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

void appendEscaped(std::string& out, std::string_view bytes) {
    for (const char byte : bytes) {
        char text[8];
        std::snprintf(text, sizeof text, "\\x%02X", static_cast<unsigned char>(byte));
        out += text;
    }
}

} // namespace

std::string printableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const Utf8Char c = decodeUtf8(text);
        // Undecodable input counts as one byte, so the loop always moves on and decoding starts
        // afresh at the next byte.
        const std::size_t length = c.length ? c.length : 1;
        if (!c.length || isControl(c.code)) appendEscaped(out, text.substr(0, length));
        else out.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return out;
}

} // namespace gpsu
