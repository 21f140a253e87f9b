#pragma once
// The files of the tile cache, which never lead outside it: below the cache's folder no
// symbolic link, junction or other reparse point is followed, neither to a folder nor to
// a file. A tile whose place holds anything but a regular file (or whose folders are not
// plain folders) is left alone and simply not cached; nothing of it is read, written or
// removed. The cache's own folder may itself be a link: that is the user's choice of
// where the cache lives, made outside the program.
//
// Paths are the cache folder (root) and a relative path below it without "." or ".."
// parts. The platform's side is in cache_files_posix.cpp and cache_files_windows.cpp.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gpsu::tiles {

// Writes bytes to root/relative whole or not at all (a temporary file beside it, renamed
// over it), creating the folders on the way. False when it was not written.
bool writeCacheFile(const std::filesystem::path& root, const std::filesystem::path& relative, std::string_view bytes);

// The bytes of a regular file at root/relative; nothing when there is none, or it holds
// more than maxBytes.
std::optional<std::string> readCacheFile(const std::filesystem::path& root, const std::filesystem::path& relative,
                                         std::size_t maxBytes);

// Removes a regular file; anything else at that place stays.
void removeCacheFile(const std::filesystem::path& root, const std::filesystem::path& relative);

// Marks a regular file as used now (its modification time), which ranks it for pruning in
// later runs.
void touchCacheFile(const std::filesystem::path& root, const std::filesystem::path& relative);

struct CacheFile {
    std::filesystem::path relative;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type used; // modification time: written or last used
};

// The regular files below root whose names end in one of suffixes, found without entering
// links. Stops early, with what it found, when stop becomes true.
std::vector<CacheFile> listCacheFiles(const std::filesystem::path& root, const std::vector<std::string>& suffixes,
                                      const std::atomic<bool>* stop = nullptr);

// What a path names, without following a link at its end.
enum class CacheEntryKind { Missing, File, Folder, Other };
CacheEntryKind cacheEntryKind(const std::filesystem::path& path);

// A relative path with only plain names in it (no root, "." or "..").
bool plainRelativePath(const std::filesystem::path& relative);

} // namespace gpsu::tiles
