#pragma once
// UTF-8 one character at a time, strictly: overlong forms, encoded surrogates and code
// points past U+10FFFF are not UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace gpsu {

struct Utf8Char {
    char32_t code = 0;
    std::size_t length = 0; // bytes taken; 0 when text does not start with a well-formed character
};

// The character text starts with (text must not be empty).
Utf8Char decodeUtf8(std::string_view text);

void appendUtf8(std::string& out, char32_t code);

} // namespace gpsu
