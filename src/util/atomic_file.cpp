#include "util/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gpsu {

bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = "Cannot write " + path.string() + ": " + what + ".";
        return false;
    };
    std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    int fd = mkstemp(pattern.data());
    if (fd < 0) return fail(std::strerror(errno));
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::string why = n < 0 ? std::strerror(errno) : "nothing written";
            ::close(fd);
            ::unlink(pattern.c_str());
            return fail(why);
        }
        done += std::size_t(n);
    }
    // mkstemp makes the file private; give it the usual permissions of a user's file.
    ::fchmod(fd, 0644);
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(pattern.c_str());
        return fail(why);
    }
    if (std::rename(pattern.c_str(), path.c_str()) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(pattern.c_str());
        return fail(why);
    }
    return true;
}

} // namespace gpsu
