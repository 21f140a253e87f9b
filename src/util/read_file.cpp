#include "util/read_file.h"

namespace gpsu {

ReadFile openForReading(const std::filesystem::path& path) {
#ifdef _WIN32
    return ReadFile(_wfopen(path.c_str(), L"rb"));
#else
    return ReadFile(std::fopen(path.c_str(), "rb"));
#endif
}

bool readToEnd(std::FILE* file, const std::filesystem::path& path, std::string& bytes) {
    // The whole file at once where its size is known: growing step by step would touch
    // twice the memory for a large file. A file that changes meanwhile is read on to its
    // end.
    bytes.clear();
    std::error_code unknownSize;
    const auto size = std::filesystem::file_size(path, unknownSize);
    if (!unknownSize && size < (1u << 30)) bytes.resize(std::size_t(size));
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    char chunk[65536];
    for (;;) {
        const std::size_t n = std::fread(chunk, 1, sizeof chunk, file);
        bytes.append(chunk, n);
        if (n < sizeof chunk) break;
    }
    return !std::ferror(file);
}

} // namespace gpsu
