#pragma once
// Opening a file to read its bytes, by a path in the system's own form: Windows paths are
// wide, so a name outside the user's code page still opens there.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace gpsu {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using ReadFile = std::unique_ptr<std::FILE, FileCloser>;

// Null when the file cannot be opened; errno says why.
ReadFile openForReading(const std::filesystem::path& path);

// The size of the opened file when it is a regular file; none for a pipe or a device,
// whose size is only known once read.
std::optional<std::uint64_t> regularFileSize(std::FILE* file);

// Reads the opened file at path to its end into bytes, but never more than maxBytes + 1
// bytes: bytes longer than maxBytes tell a file too large without holding it whole. False
// on a read error (errno says why); bytes then hold what was read before it.
bool readToEnd(std::FILE* file, const std::filesystem::path& path, std::string& bytes,
               std::size_t maxBytes = std::numeric_limits<std::size_t>::max() - 1);

} // namespace gpsu
