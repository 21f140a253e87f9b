#include "database/bounded_read.h"

#include <cerrno>
#include <cstring>

#include "util/read_file.h"
#include "util/utf8_path.h"

namespace gpsu::db {

BoundedRead readBoundedFile(const std::filesystem::path& path) {
    constexpr std::size_t maxBytes = CAMERA_FILE_MAX_BYTES;
    BoundedRead read;
    const ReadFile file = openForReading(path);
    if (!file) {
        read.status = BoundedRead::Status::CannotOpen;
        read.error = "Cannot open " + utf8Of(path) + ": " + std::strerror(errno) + ".";
        return read;
    }
    const auto tooLarge = [&] {
        read.status = BoundedRead::Status::TooLarge;
        read.bytes.clear();
        read.bytes.shrink_to_fit();
        read.error = utf8Of(path) + " is not read: it is larger than " + std::to_string(maxBytes) + " bytes (" +
                     std::to_string(FILE_BYTES_PER_ROW) + " for each of the " + std::to_string(DB_IMAGE_MAX_ROWS) +
                     " rows the unit's database holds).";
        return read;
    };
    // Told by the open file itself, so a file swapped for another meanwhile changes nothing;
    // a pipe has no size and is read up to the limit.
    if (const auto size = regularFileSize(file.get()); size && *size > maxBytes) return tooLarge();
    if (!readToEnd(file.get(), path, read.bytes, maxBytes)) {
        // Half a file would pass for a whole one: take none of it.
        read.status = BoundedRead::Status::ReadError;
        read.bytes.clear();
        read.error = "Cannot read " + utf8Of(path) + ": " + std::strerror(errno) + ".";
        return read;
    }
    // A file that grew since its size was asked.
    if (read.bytes.size() > maxBytes) return tooLarge();
    return read;
}

std::string tooManyRowsReason(std::size_t rows, std::size_t maxRows) {
    return "it holds " + std::to_string(rows) + " rows; at most " + std::to_string(maxRows) + " are taken";
}

} // namespace gpsu::db
