#include "database/bounded_read.h"

#include <cerrno>
#include <cstring>

#include "util/read_file.h"
#include "util/translation.h"
#include "util/utf8_path.h"

namespace gpsu::db {

BoundedRead readBoundedFile(const std::filesystem::path& path) {
    constexpr std::size_t maxBytes = CAMERA_FILE_MAX_BYTES;
    BoundedRead read;
    const ReadFile file = openForReading(path);
    if (!file) {
        read.status = BoundedRead::Status::CannotOpen;
        const std::string why = std::strerror(errno); // before translate() could touch errno
        read.error = fillIn(translate("CameraFileRead", "Cannot open %1: %2."), utf8Of(path), why);
        return read;
    }
    const auto tooLarge = [&] {
        read.status = BoundedRead::Status::TooLarge;
        read.bytes.clear();
        read.bytes.shrink_to_fit();
        read.error =
            fillIn(translate("CameraFileRead", "%1 is not read: it is larger than %2 bytes (%3 for each of the "
                                               "%4 rows the unit's database holds)."),
                   utf8Of(path), maxBytes, FILE_BYTES_PER_ROW, DB_IMAGE_MAX_ROWS);
        return read;
    };
    // Told by the open file itself, so a file swapped for another meanwhile changes nothing;
    // a pipe has no size and is read up to the limit.
    if (const auto size = regularFileSize(file.get()); size && *size > maxBytes) return tooLarge();
    if (!readToEnd(file.get(), path, read.bytes, maxBytes)) {
        // Half a file would pass for a whole one: take none of it.
        read.status = BoundedRead::Status::ReadError;
        read.bytes.clear();
        const std::string why = std::strerror(errno);
        read.error = fillIn(translate("CameraFileRead", "Cannot read %1: %2."), utf8Of(path), why);
        return read;
    }
    // A file that grew since its size was asked.
    if (read.bytes.size() > maxBytes) return tooLarge();
    return read;
}

std::string tooManyRowsReason(std::size_t rows, std::size_t maxRows) {
    return fillIn(translate("CameraFileRead", "it holds %1 rows; at most %2 are taken"), rows, maxRows);
}

} // namespace gpsu::db
