#include "backup/backup_check.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "backup/backup_failure.h"
#include "backup/sha256.h"
#include "util/read_file.h"
#include "util/utf8_path.h"

namespace gpsu {

namespace {

Failure damaged(const std::filesystem::path& file, const std::string& why) {
    return Failure{BACKUP_ERR_DAMAGED, "The backup's file " + utf8Of(file) + " " + why + "."};
}

// The file's bytes, refused when it is larger than limit: a damaged file never costs more
// memory than the area it stands for.
Result<std::string> contentsOf(const std::filesystem::path& file, std::uintmax_t limit) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return damaged(file, "cannot be read (" + error.message() + ")");
    if (size > limit) return damaged(file, "is larger than what it stands for (" + std::to_string(size) + " bytes)");
    ReadFile opened = openForReading(file);
    if (!opened) return damaged(file, std::string("cannot be opened (") + std::strerror(errno) + ")");
    std::string bytes;
    if (!readToEnd(opened.get(), file, bytes))
        return damaged(file, std::string("cannot be read (") + std::strerror(errno) + ")");
    return bytes;
}

// A manifest of this size holds far more areas and stretches than any unit has.
constexpr std::uintmax_t MANIFEST_LIMIT = 16 * 1024 * 1024;

} // namespace

Result<CheckedBackup> checkBackup(const std::filesystem::path& dir) {
    const std::filesystem::path manifestPath = dir / MANIFEST_FILE;
    std::error_code error;
    if (!std::filesystem::exists(manifestPath, error))
        return Failure{BACKUP_ERR_DAMAGED, "The backup's file " + utf8Of(manifestPath) +
                                               " is missing: the folder holds no complete backup."};
    const Result<std::string> text = contentsOf(manifestPath, MANIFEST_LIMIT);
    if (!text) return text.failure();
    Result<BackupManifest> manifest = parseManifest(*text);
    if (!manifest) return damaged(manifestPath, "is damaged: " + manifest.failure().text);

    CheckedBackup backup{std::move(*manifest), {}};
    for (const BackupArea& area : backup.manifest.areas) {
        const std::filesystem::path file = dir / pathFromUtf8(area.file);
        if (!std::filesystem::exists(file, error)) return damaged(file, "is missing");
        const Result<std::string> packed = contentsOf(file, area.length);
        if (!packed) return packed.failure();
        const auto raw = std::span(reinterpret_cast<const std::uint8_t*>(packed->data()), packed->size());
        Result<std::vector<std::uint8_t>> bytes = unpackExtents(raw, area.extents, area.length);
        if (!bytes) return damaged(file, "does not fit its manifest: " + bytes.failure().text);
        if (sha256Hex(*bytes) != area.sha256)
            return damaged(file, "is damaged: its SHA-256 is not the one in " + std::string(MANIFEST_FILE));
        backup.bytes.push_back(std::move(*bytes));
    }
    return backup;
}

} // namespace gpsu
