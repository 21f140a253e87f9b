// The cache's files on POSIX systems: every folder below the cache's folder is opened
// relative to its parent with O_NOFOLLOW | O_DIRECTORY, and files relative to their folder
// with O_NOFOLLOW, so that a link put anywhere below the cache fails the open instead of
// leading elsewhere, even when it appears between a check and a use.

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tiles/cache_files.h"

namespace gpsu::tiles {

namespace fs = std::filesystem;

namespace {

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    explicit operator bool() const { return fd_ >= 0; }

private:
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int fd_;
};

constexpr int FOLDER_FLAGS = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The folder that holds root/relative, opened without following a link below root; made
// (with its parents) when create. Empty when it cannot be had that way.
Fd openParent(const fs::path& root, const fs::path& relative, bool create) {
    if (!plainRelativePath(relative)) return Fd();
    if (create) {
        std::error_code ignored;
        fs::create_directories(root, ignored);
    }
    Fd folder(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (const fs::path& part : relative.parent_path()) {
        if (!folder) return folder;
        int next = ::openat(folder.get(), part.c_str(), FOLDER_FLAGS);
        if (next < 0 && errno == ENOENT && create) {
            // Made by another program meanwhile: opening it decides.
            if (::mkdirat(folder.get(), part.c_str(), 0777) == 0 || errno == EEXIST)
                next = ::openat(folder.get(), part.c_str(), FOLDER_FLAGS);
        }
        folder = Fd(next);
    }
    return folder;
}

// Missing counts as a place a file may go; anything but a regular file does not.
bool regularOrMissing(int folder, const char* name) {
    struct stat st {};
    if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

std::atomic<unsigned> temporaryCounter{0};

} // namespace

CacheEntryKind cacheEntryKind(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? CacheEntryKind::Missing : CacheEntryKind::Other;
    if (S_ISREG(st.st_mode)) return CacheEntryKind::File;
    if (S_ISDIR(st.st_mode)) return CacheEntryKind::Folder;
    return CacheEntryKind::Other;
}

bool writeCacheFile(const fs::path& root, const fs::path& relative, std::string_view bytes) {
    const Fd folder = openParent(root, relative, true);
    if (!folder) return false;
    const std::string name = relative.filename().string();
    if (!regularOrMissing(folder.get(), name.c_str())) return false;
    std::string temporary;
    Fd file;
    for (int attempt = 0; attempt < 100 && !file; ++attempt) {
        temporary = name + '.' + std::to_string(::getpid()) + '-' + std::to_string(temporaryCounter++) + ".part";
        file =
            Fd(::openat(folder.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!file && errno != EEXIST) return false;
    }
    if (!file) return false;
    const bool written = writeAll(file.get(), bytes) && ::close(file.release()) == 0;
    // rename() replaces the name itself: were a link put there meanwhile, the link would go,
    // not what it leads to.
    if (written && regularOrMissing(folder.get(), name.c_str()) &&
        ::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) == 0)
        return true;
    ::unlinkat(folder.get(), temporary.c_str(), 0);
    return false;
}

std::optional<std::string> readCacheFile(const fs::path& root, const fs::path& relative, std::size_t maxBytes) {
    const Fd folder = openParent(root, relative, false);
    if (!folder) return std::nullopt;
    // O_NONBLOCK: a FIFO put there must not hang the open.
    const Fd file(::openat(folder.get(), relative.filename().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!file || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) || std::uintmax_t(st.st_size) > maxBytes)
        return std::nullopt;
    std::string bytes(std::size_t(st.st_size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        got += std::size_t(n);
    }
    return bytes;
}

void removeCacheFile(const fs::path& root, const fs::path& relative) {
    const Fd folder = openParent(root, relative, false);
    if (!folder) return;
    const std::string name = relative.filename().string();
    struct stat st {};
    if (::fstatat(folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
        ::unlinkat(folder.get(), name.c_str(), 0);
}

void touchCacheFile(const fs::path& root, const fs::path& relative) {
    const Fd folder = openParent(root, relative, false);
    if (!folder) return;
    const std::string name = relative.filename().string();
    struct stat st {};
    if (::fstatat(folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
        ::utimensat(folder.get(), name.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
}

} // namespace gpsu::tiles
