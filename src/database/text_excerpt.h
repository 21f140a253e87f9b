#pragma once
// A file's own text quoted in a message (an element's name, a value): a file may hold a
// megabyte where a name is expected, bytes of another encoding, or control characters
// that would move a terminal's cursor. Every message that quotes a file takes the text
// through here.

#include <cstddef>
#include <string>
#include <string_view>

namespace gpsu::db {

inline constexpr std::size_t EXCERPT_MAX_CHARACTERS = 64;

// The first 64 characters of text as UTF-8 (bytes that are no UTF-8 read as Windows-1252),
// cut between two characters and ended by "…" when there were more; control characters
// written as \xNN.
std::string textExcerpt(std::string_view text);

} // namespace gpsu::db
