#pragma once
// Lines of the text files other programs write: ended by CR LF, LF or a lone CR (old Mac
// files), maybe after a UTF-8 byte-order mark that spreadsheets put first.

#include <string_view>

namespace gpsu::db {

inline std::string_view withoutByteOrderMark(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return bytes;
}

// Takes the next line off bytes, without its ending.
inline std::string_view takeLine(std::string_view& bytes) {
    // A plain scan: find_first_of looks each byte up in the set with a call of its own.
    std::size_t end = 0;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    if (end == bytes.size()) {
        const std::string_view line = bytes;
        bytes = {};
        return line;
    }
    const std::string_view line = bytes.substr(0, end);
    const bool crlf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
    bytes.remove_prefix(end + (crlf ? 2 : 1));
    return line;
}

} // namespace gpsu::db
