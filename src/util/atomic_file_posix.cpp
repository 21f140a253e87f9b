// OutputFile on POSIX systems: links, modes and owners as atomic_file.h tells.
#include "util/atomic_file.h"
#include "util/translation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>
#include <utility>

namespace gpsu {

namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int MAX_LINKS_FOLLOWED = 40;
constexpr int TEMPORARY_NAME_TRIES = 100;

FileWriteResult failure(const fs::path& path, FileWriteResult::Failure failure, int code) {
    //: %1 is the file's path, %2 the system's reason.
    return {failure, fillIn(translate("AtomicFile", "Cannot write %1: %2."), path.string(), std::strerror(code))};
}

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

fs::path folderOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : fs::path("."); }

} // namespace

struct OutputFile::Open {
    fs::path path;      // as the caller named it, for messages
    fs::path target;    // what it leads to
    fs::path temporary; // empty when the target is written in place
    int fd = -1;
    std::uint64_t written = 0;
    std::uint64_t writebackFrom = 0; // where the stretch not yet sent to the disk begins

    FileWriteResult fail(FileWriteResult::Failure kind, int code) const { return failure(path, kind, code); }
};

OutputFile::OutputFile() = default;

OutputFile::~OutputFile() { abandon(); }

void OutputFile::abandon() {
    if (!file_) return;
    if (file_->fd >= 0) ::close(file_->fd);
    if (!file_->temporary.empty()) ::unlink(file_->temporary.c_str());
    file_.reset();
}

FileWriteResult OutputFile::open(const fs::path& path) {
    abandon();
    auto file = std::make_unique<Open>();
    file->path = path;
    file->target = path;
    struct stat status {};
    int code = 0;
    if (!followLinks(file->target, status, code)) return file->fail(FileWriteResult::Failure::Create, code);
    if (status.st_mode != 0 && !S_ISREG(status.st_mode)) {
        // Devices, FIFOs and the like are written as they are: replacing them by a file would
        // break what they stand for (run as root, "-o /dev/null" would replace the system's).
        // Non-blocking open: a FIFO nobody reads fails at once instead of waiting for ever.
        file->fd = ::open(file->target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (file->fd < 0) return file->fail(FileWriteResult::Failure::Create, errno);
        const int flags = ::fcntl(file->fd, F_GETFL);
        if (flags != -1) ::fcntl(file->fd, F_SETFL, flags & ~O_NONBLOCK);
        file_ = std::move(file);
        return {};
    }
    file->fd = createTemporary(folderOf(file->target), file->temporary);
    if (file->fd < 0) return file->fail(FileWriteResult::Failure::Create, errno);
    file_ = std::move(file);
    if (S_ISREG(status.st_mode)) {
        if ((status.st_uid != ::geteuid() || status.st_gid != ::getegid()) &&
            ::fchown(file_->fd, status.st_uid, status.st_gid) != 0) {
            // Only root may give a file away: the new file is then ours, as a new one would be.
        }
        if (::fchmod(file_->fd, status.st_mode & 0777) != 0) {
            const FileWriteResult result = file_->fail(FileWriteResult::Failure::Write, errno);
            abandon();
            return result;
        }
    }
    return {};
}

FileWriteResult OutputFile::append(std::span<const std::uint8_t> bytes) {
    if (!file_) return failure(fs::path(), FileWriteResult::Failure::Write, EBADF);
    if (!writeAll(file_->fd, bytes)) {
        const FileWriteResult result = file_->fail(FileWriteResult::Failure::Write, errno);
        abandon();
        return result;
    }
    file_->written += bytes.size();
#ifdef SYNC_FILE_RANGE_WRITE
    // Linux starts a file that arrives slowly on its way to the disk when asked, so that
    // the sync at the end is left only the last stretch and the names to wait for.
    constexpr std::uint64_t WRITEBACK_STRETCH = 64 * 1024;
    if (!file_->temporary.empty() && file_->written - file_->writebackFrom >= WRITEBACK_STRETCH) {
        ::sync_file_range(file_->fd, off_t(file_->writebackFrom), off_t(file_->written - file_->writebackFrom),
                          SYNC_FILE_RANGE_WRITE);
        file_->writebackFrom = file_->written;
    }
#endif
    return {};
}

FileWriteResult OutputFile::commit() {
    if (!file_) return failure(fs::path(), FileWriteResult::Failure::Write, EBADF);
    Open& file = *file_;
    auto failed = [&](int code) {
        const FileWriteResult result = file.fail(FileWriteResult::Failure::Write, code);
        abandon();
        return result;
    };
    if (file.temporary.empty()) {
        if (::close(std::exchange(file.fd, -1)) != 0) return failed(errno);
        file_.reset();
        return {};
    }
    if (::fsync(file.fd) != 0) return failed(errno);
    if (::close(std::exchange(file.fd, -1)) != 0) return failed(errno);
    if (std::rename(file.temporary.c_str(), file.target.c_str()) != 0) return failed(errno);
    // The rename itself lasts only once the folder is on disk; not every file system can
    // sync a folder, and the file is in place either way.
    const int folderFd = ::open(folderOf(file.target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    file_.reset();
    return {};
}

} // namespace gpsu
