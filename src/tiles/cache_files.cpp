/*
 * Checks relative cache paths and lists cached files by walking the folder tree. The walk asks
 * cacheEntryKind about each entry, enters plain folders and records plain files, so links are
 * passed over. File system errors are not reported: an entry or folder that cannot be read is
 * simply absent from the result.
 */
#include "tiles/cache_files.h"

#include <system_error>

namespace gpsu::tiles {

namespace fs = std::filesystem;

bool plainRelativePath(const fs::path& relative) {
    if (relative.empty() || relative.has_root_name() || relative.has_root_directory()) return false;
    for (const fs::path& part : relative) {
        // An empty part comes from a trailing separator: "a/b/" splits into "a", "b" and "", and
        // is refused because it names no file.
        if (part.empty() || part == "." || part == "..") return false;
    }
    return true;
}

namespace {

bool endsWithAny(const std::string& name, const std::vector<std::string>& suffixes) {
    for (const std::string& suffix : suffixes) {
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            return true;
    }
    // With no suffixes given, the loop is skipped and every name matches.
    return suffixes.empty();
}

void listInto(const fs::path& root, const fs::path& relative, const std::vector<std::string>& suffixes,
              const std::atomic<bool>* stop, std::vector<CacheFile>& found, int depth) {
    // Tiles lie three folders below a server's folder; anything deeper is not ours.
    if (depth > 8) return;
    // Each level has its own error, so a folder that cannot be read ends only its own listing and
    // the parent goes on.
    std::error_code error;
    for (fs::directory_iterator it(root / relative, error), end; !error && it != end; it.increment(error)) {
        if (stop && stop->load(std::memory_order_relaxed)) return;
        const fs::path name = it->path().filename();
        const fs::path child = relative.empty() ? name : relative / name;
        switch (cacheEntryKind(it->path())) {
        case CacheEntryKind::Folder: listInto(root, child, suffixes, stop, found, depth + 1); break;
        case CacheEntryKind::File: {
            if (!endsWithAny(name.string(), suffixes)) break;
            std::error_code sizeError, timeError;
            const std::uintmax_t size = fs::file_size(it->path(), sizeError);
            const fs::file_time_type used = fs::last_write_time(it->path(), timeError);
            if (!sizeError && !timeError) found.push_back({child, size, used});
            break;
        }
        default: break;
        }
    }
}

} // namespace

std::vector<CacheFile> listCacheFiles(const fs::path& root, const std::vector<std::string>& suffixes,
                                      const std::atomic<bool>* stop) {
    std::vector<CacheFile> found;
    listInto(root, fs::path(), suffixes, stop, found, 0);
    return found;
}

} // namespace gpsu::tiles
