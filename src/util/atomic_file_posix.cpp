// writeOutputFile on POSIX systems: links, modes and owners as atomic_file.h tells.
#include "util/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

namespace gpsu {

namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int MAX_LINKS_FOLLOWED = 40;
constexpr int TEMPORARY_NAME_TRIES = 100;

struct Writer {
    const fs::path& path;
    FileWriteResult fail(FileWriteResult::Failure failure, int code) const {
        return {failure, "Cannot write " + path.string() + ": " + std::strerror(code) + "."};
    }
};

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        bytes = bytes.subspan(std::size_t(n));
    }
    return true;
}

// The path of what path leads to once symbolic links are followed (a dangling link leads
// to the name it holds), and that thing's lstat (st_mode 0 when nothing is there).
bool followLinks(fs::path& target, struct stat& status, int& code) {
    for (int i = 0; i <= MAX_LINKS_FOLLOWED; ++i) {
        if (::lstat(target.c_str(), &status) != 0) {
            if (errno != ENOENT) {
                code = errno;
                return false;
            }
            status = {};
            return true;
        }
        if (!S_ISLNK(status.st_mode)) return true;
        std::error_code error;
        const fs::path next = fs::read_symlink(target, error);
        if (error) {
            code = error.value();
            return false;
        }
        // A relative link is read from the folder that holds it.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    code = ELOOP;
    return false;
}

// Devices, FIFOs and the like are written as they are: replacing them by a file would
// break what they stand for (run as root, "-o /dev/null" would replace the system's).
FileWriteResult writeInPlace(const Writer& writer, const fs::path& target, std::span<const std::uint8_t> bytes) {
    // Non-blocking open: a FIFO nobody reads fails at once instead of waiting for ever.
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return writer.fail(FileWriteResult::Failure::Create, errno);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!writeAll(fd, bytes)) {
        const int code = errno;
        ::close(fd);
        return writer.fail(FileWriteResult::Failure::Write, code);
    }
    if (::close(fd) != 0) return writer.fail(FileWriteResult::Failure::Write, errno);
    return {};
}

// A new, empty file with a short name of its own in folder, made with 0666 so that the
// umask (and a default ACL) apply as to any new file.
int createTemporary(const fs::path& folder, fs::path& name) {
    static constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 random(std::random_device{}() ^ std::uint32_t(::getpid()));
    std::uniform_int_distribution<std::size_t> letter(0, sizeof LETTERS - 2);
    for (int attempt = 0; attempt < TEMPORARY_NAME_TRIES; ++attempt) {
        std::string file = ".gpsu-XXXXXX";
        for (std::size_t i = 6; i < file.size(); ++i) file[i] = LETTERS[letter(random)];
        name = folder / file;
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1; // errno is EEXIST
}

FileWriteResult replaceRegular(const Writer& writer, const fs::path& target, const struct stat* existing,
                               std::span<const std::uint8_t> bytes) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    fs::path temporary;
    const int fd = createTemporary(folder, temporary);
    if (fd < 0) return writer.fail(FileWriteResult::Failure::Create, errno);
    auto abandon = [&](int code) {
        ::unlink(temporary.c_str());
        return writer.fail(FileWriteResult::Failure::Write, code);
    };
    if (existing) {
        if ((existing->st_uid != ::geteuid() || existing->st_gid != ::getegid()) &&
            ::fchown(fd, existing->st_uid, existing->st_gid) != 0) {
            // Only root may give a file away: the new file is then ours, as a new one would be.
        }
        if (::fchmod(fd, existing->st_mode & 0777) != 0) {
            const int code = errno;
            ::close(fd);
            return abandon(code);
        }
    }
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        const int code = errno;
        ::close(fd);
        return abandon(code);
    }
    if (::close(fd) != 0) return abandon(errno);
    if (std::rename(temporary.c_str(), target.c_str()) != 0) return abandon(errno);
    // The rename itself lasts only once the folder is on disk; not every file system can
    // sync a folder, and the file is in place either way.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return {};
}

} // namespace

FileWriteResult writeOutputFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    const Writer writer{path};
    fs::path target = path;
    struct stat status {};
    int code = 0;
    if (!followLinks(target, status, code)) return writer.fail(FileWriteResult::Failure::Create, code);
    if (status.st_mode == 0) return replaceRegular(writer, target, nullptr, bytes);
    if (S_ISREG(status.st_mode)) return replaceRegular(writer, target, &status, bytes);
    return writeInPlace(writer, target, bytes);
}

} // namespace gpsu
