/*
 * Keeps the file behind one descriptor through POSIX calls; pread and pwrite take the offset
 * themselves, so the const transfers leave the descriptor's position alone.
 */
#include "sim/flash_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gpsu::sim {

void FlashFile::close() {
    if (handle_ != NONE) ::close(int(handle_));
    handle_ = NONE;
}

bool FlashFile::open(const std::filesystem::path& file, std::string& reason) {
    // Released first, so a failed open leaves the object closed rather than on the earlier file.
    close();
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    handle_ = fd;
    return true;
}

bool FlashFile::regularSize(std::uint64_t& size) const {
    struct stat info {};
    if (::fstat(int(handle_), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    size = static_cast<std::uint64_t>(info.st_size);
    return true;
}

bool FlashFile::readAll(std::span<std::uint8_t> data, std::string& reason) const {
    off_t offset = 0;
    while (!data.empty()) {
        ssize_t n = ::pread(int(handle_), data.data(), data.size(), offset);
        // A signal that came before any byte moved is not a failure; the same range is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            reason = std::strerror(errno);
            return false;
        }
        data = data.subspan(static_cast<std::size_t>(n));
        offset += n;
    }
    return true;
}

bool FlashFile::writeAt(std::span<const std::uint8_t> data, std::uint64_t at) const {
    off_t offset = static_cast<off_t>(at);
    // pwrite may take fewer bytes than asked: 3000 of 4096 leaves 1096 to write at offset + 3000.
    // A false return can leave the earlier part written.
    while (!data.empty()) {
        ssize_t n = ::pwrite(int(handle_), data.data(), data.size(), offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data = data.subspan(static_cast<std::size_t>(n));
        offset += n;
    }
    return true;
}

} // namespace gpsu::sim
