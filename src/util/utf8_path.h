#pragma once
// Paths and text meet here. Every text of ours is UTF-8 (the command line once Windows has
// given it as UTF-8, Qt's toStdString, our messages); a path built from a narrow string
// would instead be read in the system's ANSI code page on Windows, turning "Straße" or
// "カメラ" into other names or an error. On POSIX systems both are the bytes as they are.

#include <filesystem>
#include <string>
#include <string_view>

namespace gpsu {

inline std::filesystem::path pathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

} // namespace gpsu
