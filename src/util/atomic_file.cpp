/*
 * Runs one OutputFile through open, append and commit, stopping at the first failure, and hands
 * that result on whole, as a bool or as a string.
 */
#include "util/atomic_file.h"

// OutputFile itself is the system's: atomic_file_posix.cpp, atomic_file_windows.cpp.

namespace gpsu {

FileWriteResult writeOutputFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    OutputFile file;
    if (FileWriteResult opened = file.open(path); !opened.ok()) return opened;
    if (FileWriteResult written = file.append(bytes); !written.ok()) return written;
    return file.commit();
}

bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string* error) {
    FileWriteResult result = writeOutputFile(path, bytes);
    // On success *error keeps whatever it held before, so only the return value tells the outcome.
    if (error && !result.ok()) *error = std::move(result.error);
    return result.ok();
}

std::string writeTextAtomically(const std::filesystem::path& path, std::string_view text) {
    // The bytes go out as they are, with no line end added.
    FileWriteResult result =
        writeOutputFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return result.ok() ? std::string() : std::move(result.error);
}

} // namespace gpsu
