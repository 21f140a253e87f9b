#include "util/atomic_file.h"

// writeOutputFile itself is the system's: atomic_file_posix.cpp, atomic_file_windows.cpp.

namespace gpsu {

bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string* error) {
    FileWriteResult result = writeOutputFile(path, bytes);
    if (error && !result.ok()) *error = std::move(result.error);
    return result.ok();
}

std::string writeTextAtomically(const std::filesystem::path& path, std::string_view text) {
    FileWriteResult result =
        writeOutputFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return result.ok() ? std::string() : std::move(result.error);
}

} // namespace gpsu
