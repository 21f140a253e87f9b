#include "util/read_file.h"

#include <sys/stat.h>

#include <algorithm>

namespace gpsu {

ReadFile openForReading(const std::filesystem::path& path) {
#ifdef _WIN32
    return ReadFile(_wfopen(path.c_str(), L"rb"));
#else
    return ReadFile(std::fopen(path.c_str(), "rb"));
#endif
}

std::optional<std::uint64_t> regularFileSize(std::FILE* file) {
#ifdef _WIN32
    struct _stat64 status {};
    if (_fstat64(_fileno(file), &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG) return std::nullopt;
#else
    struct stat status {};
    if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
#endif
    return std::uint64_t(status.st_size);
}

bool readToEnd(std::FILE* file, const std::filesystem::path& path, std::string& bytes, std::size_t maxBytes) {
    // The whole file at once where its size is known: growing step by step would touch
    // twice the memory for a large file. A file that changes meanwhile is read on to its
    // end.
    bytes.clear();
    const std::size_t most = maxBytes + 1;
    std::error_code unknownSize;
    const auto size = std::filesystem::file_size(path, unknownSize);
    if (!unknownSize && size < (1u << 30)) bytes.resize(std::min(std::size_t(size), most));
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    char chunk[65536];
    while (bytes.size() < most) {
        const std::size_t wanted = std::min(sizeof chunk, most - bytes.size());
        const std::size_t n = std::fread(chunk, 1, wanted, file);
        bytes.append(chunk, n);
        if (n < wanted) break;
    }
    return !std::ferror(file);
}

} // namespace gpsu
