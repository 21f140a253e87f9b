#include "backup/backup_check.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "backup/backup_failure.h"
#include "backup/sha256.h"
#include "util/read_file.h"
#include "util/translation.h"
#include "util/utf8_path.h"

namespace gpsu {

namespace {

// text names the file as %1 and says what is wrong with it, the detail as %2.
Failure damaged(const std::string& text, const std::filesystem::path& file, const std::string& detail = {}) {
    return Failure{BACKUP_ERR_DAMAGED, fillIn(text, utf8Of(file), detail)};
}

// The file's bytes, refused when it is larger than limit: a damaged file never costs more
// memory than the area it stands for.
Result<std::string> contentsOf(const std::filesystem::path& file, std::uintmax_t limit) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        return damaged(translate("BackupCheck", "The backup's file %1 cannot be read (%2)."), file, error.message());
    if (size > limit)
        return damaged(translate("BackupCheck", "The backup's file %1 is larger than what it stands for (%2 bytes)."),
                       file, std::to_string(size));
    ReadFile opened = openForReading(file);
    if (!opened) {
        const std::string why = std::strerror(errno); // before translate() could touch errno
        return damaged(translate("BackupCheck", "The backup's file %1 cannot be opened (%2)."), file, why);
    }
    std::string bytes;
    if (!readToEnd(opened.get(), file, bytes)) {
        const std::string why = std::strerror(errno);
        return damaged(translate("BackupCheck", "The backup's file %1 cannot be read (%2)."), file, why);
    }
    return bytes;
}

// A manifest of this size holds far more areas and stretches than any unit has.
constexpr std::uintmax_t MANIFEST_LIMIT = 16 * 1024 * 1024;

} // namespace

Result<CheckedBackup> checkBackup(const std::filesystem::path& dir) {
    const std::filesystem::path manifestPath = dir / MANIFEST_FILE;
    std::error_code error;
    if (!std::filesystem::exists(manifestPath, error))
        return damaged(
            translate("BackupCheck", "The backup's file %1 is missing: the folder holds no complete backup."),
            manifestPath);
    const Result<std::string> text = contentsOf(manifestPath, MANIFEST_LIMIT);
    if (!text) return text.failure();
    Result<BackupManifest> manifest = parseManifest(*text);
    //: %2 says what is wrong with the manifest
    if (!manifest)
        return damaged(translate("BackupCheck", "The backup's file %1 is damaged: %2."), manifestPath,
                       manifest.failure().text);

    CheckedBackup backup{std::move(*manifest), {}};
    for (const BackupArea& area : backup.manifest.areas) {
        const std::filesystem::path file = dir / pathFromUtf8(area.file);
        if (!std::filesystem::exists(file, error))
            return damaged(translate("BackupCheck", "The backup's file %1 is missing."), file);
        const Result<std::string> packed = contentsOf(file, area.length);
        if (!packed) return packed.failure();
        const auto raw = std::span(reinterpret_cast<const std::uint8_t*>(packed->data()), packed->size());
        Result<std::vector<std::uint8_t>> bytes = unpackExtents(raw, area.extents, area.length);
        if (!bytes)
            return damaged(translate("BackupCheck", "The backup's file %1 does not fit its manifest: %2."), file,
                           bytes.failure().text);
        if (sha256Hex(*bytes) != area.sha256)
            return damaged(
                translate("BackupCheck", "The backup's file %1 is damaged: its SHA-256 is not the one in %2."), file,
                MANIFEST_FILE);
        backup.bytes.push_back(std::move(*bytes));
    }
    return backup;
}

} // namespace gpsu
