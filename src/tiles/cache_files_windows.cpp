// The cache's files on Windows: every folder and file below the cache's folder is looked
// at through its attributes first, and anything with a reparse point (a symbolic link, a
// junction, a mount point) is refused. Files are opened with FILE_FLAG_OPEN_REPARSE_POINT,
// so that one put there between the look and the open is opened itself, not followed.

#include <algorithm>
#include <atomic>
#include <string>
#include <system_error>

#include <windows.h>

#include "tiles/cache_files.h"

namespace gpsu::tiles {

namespace fs = std::filesystem;

namespace {

constexpr DWORD NOT_PLAIN = FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;

// Owns a Win32 file handle and closes it at the end of its scope. CreateFileW returns
// INVALID_HANDLE_VALUE on failure, so that value tests false and is not closed. Copying is off
// because two owners would close the same handle twice.
struct Handle {
    HANDLE handle;
    explicit Handle(HANDLE h) : handle(h) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
    explicit operator bool() const { return handle != INVALID_HANDLE_VALUE; }
};

// root/relative's folder, checked (and made when create) part by part below root.
bool plainParent(const fs::path& root, const fs::path& relative, bool create) {
    if (!plainRelativePath(relative)) return false;
    std::error_code ignored;
    if (create) fs::create_directories(root, ignored);
    // Only a missing root is refused here. A root that is itself a link reads as Other and passes,
    // while the folders below it must each be a Folder.
    if (cacheEntryKind(root) == CacheEntryKind::Missing) return false;
    fs::path folder = root;
    for (const fs::path& part : relative.parent_path()) {
        folder /= part;
        CacheEntryKind kind = cacheEntryKind(folder);
        if (kind == CacheEntryKind::Missing && create) {
            // The result is not checked: if another program made the folder first, this call
            // fails, yet the second look finds a Folder and the loop goes on.
            CreateDirectoryW(folder.c_str(), nullptr);
            kind = cacheEntryKind(folder);
        }
        if (kind != CacheEntryKind::Folder) return false;
    }
    return true;
}

// Tested twice in writeCacheFile, before the temporary file is made and again just before the
// move, since the target can change while the bytes are written.
bool regularOrMissing(const fs::path& path) {
    const CacheEntryKind kind = cacheEntryKind(path);
    return kind == CacheEntryKind::File || kind == CacheEntryKind::Missing;
}

std::atomic<unsigned> temporaryCounter{0};

} // namespace

CacheEntryKind cacheEntryKind(const fs::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // Only these two errors mean that nothing is there. Any other failure, such as denied
        // access, becomes Other, so callers leave the place alone.
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? CacheEntryKind::Missing
                                                                              : CacheEntryKind::Other;
    }
    // Must come before the directory test: a junction carries both the directory and the reparse
    // bit, and would otherwise pass as a Folder.
    if (attributes & NOT_PLAIN) return CacheEntryKind::Other;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? CacheEntryKind::Folder : CacheEntryKind::File;
}

bool writeCacheFile(const fs::path& root, const fs::path& relative, std::string_view bytes) {
    if (!plainParent(root, relative, true)) return false;
    const fs::path target = root / relative;
    if (!regularOrMissing(target)) return false;
    fs::path temporary;
    bool written = false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        temporary +=
            L"." + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(temporaryCounter++) + L".part";
        // CREATE_NEW fails if the name is taken, so an existing file is not overwritten; the loop
        // then tries the next counter value, up to 100 names.
        Handle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!file) {
            if (GetLastError() == ERROR_FILE_EXISTS) continue;
            return false;
        }
        written = true;
        std::string_view rest = bytes;
        while (written && !rest.empty()) {
            DWORD done = 0;
            // WriteFile counts in a 32-bit DWORD, so the data goes out in pieces of at most 1 MiB:
            // 2.5 MiB takes at least three calls, of 1, 1 and 0.5 MiB.
            const DWORD chunk = DWORD(std::min<std::size_t>(rest.size(), 1u << 20));
            written = WriteFile(file.handle, rest.data(), chunk, &done, nullptr) && done > 0;
            rest.remove_prefix(done);
        }
        // Leaving the loop closes the file. It was opened with share mode 0, so the move below
        // would fail while the handle was still open.
        break;
    }
    // MoveFileEx replaces the name itself, never what a link there leads to.
    if (written && regularOrMissing(target) &&
        MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    DeleteFileW(temporary.c_str());
    return false;
}

std::optional<std::string> readCacheFile(const fs::path& root, const fs::path& relative, std::size_t maxBytes) {
    if (!plainParent(root, relative, false)) return std::nullopt;
    const fs::path path = root / relative;
    if (cacheEntryKind(path) != CacheEntryKind::File) return std::nullopt;
    Handle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    LARGE_INTEGER size{};
    if (!file || GetFileType(file.handle) != FILE_TYPE_DISK || !GetFileSizeEx(file.handle, &size) ||
        size.QuadPart < 0 || std::uint64_t(size.QuadPart) > maxBytes)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    // Asks the open handle itself, since the path may have changed after the look above; a reparse
    // point opened as itself is turned away here.
    if (!GetFileInformationByHandle(file.handle, &info) || (info.dwFileAttributes & NOT_PLAIN)) return std::nullopt;
    std::string bytes(std::size_t(size.QuadPart), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        DWORD done = 0;
        const DWORD chunk = DWORD(std::min<std::size_t>(bytes.size() - got, 1u << 20));
        if (!ReadFile(file.handle, bytes.data() + got, chunk, &done, nullptr) || done == 0) return std::nullopt;
        got += done;
    }
    return bytes;
}

void removeCacheFile(const fs::path& root, const fs::path& relative) {
    if (!plainParent(root, relative, false)) return;
    const fs::path path = root / relative;
    if (cacheEntryKind(path) == CacheEntryKind::File) DeleteFileW(path.c_str());
}

void touchCacheFile(const fs::path& root, const fs::path& relative) {
    if (!plainParent(root, relative, false)) return;
    const fs::path path = root / relative;
    if (cacheEntryKind(path) != CacheEntryKind::File) return;
    Handle file(CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file) return;
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    // The two null pointers leave the creation and access times as they are; only the last write
    // time changes, for which FILE_WRITE_ATTRIBUTES is enough.
    SetFileTime(file.handle, nullptr, nullptr, &now);
}

} // namespace gpsu::tiles
