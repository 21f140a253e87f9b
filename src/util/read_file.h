#pragma once
// Opening a file to read its bytes, by a path in the system's own form: Windows paths are
// wide, so a name outside the user's code page still opens there.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace gpsu {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using ReadFile = std::unique_ptr<std::FILE, FileCloser>;

// Null when the file cannot be opened; errno says why.
ReadFile openForReading(const std::filesystem::path& path);

// Reads the opened file at path to its end into bytes. False on a read error (errno says
// why); bytes then hold what was read before it.
bool readToEnd(std::FILE* file, const std::filesystem::path& path, std::string& bytes);

} // namespace gpsu
