#pragma once
// What the readers take in of a file. The unit's database holds DB_IMAGE_MAX_ROWS rows; a
// file is read whole into memory, so one far larger than a database of that size is
// refused before it is read, and the unit's text file, where every line is a row (a
// blank one too), is refused past that many rows before any row is built.

#include <cstddef>
#include <filesystem>
#include <string>

#include "database/db_image.h"

namespace gpsu::db {

// A waypoint or placemark with a long description and its styles stays well inside this;
// the unit's text file takes some 40 bytes a row.
inline constexpr std::size_t FILE_BYTES_PER_ROW = 4096;
// 94,609,408 bytes (about 90 MiB).
inline constexpr std::size_t CAMERA_FILE_MAX_BYTES = DB_IMAGE_MAX_ROWS * FILE_BYTES_PER_ROW;
inline constexpr std::size_t TEXT_FILE_MAX_ROWS = DB_IMAGE_MAX_ROWS;

struct BoundedRead {
    enum class Status { Ok, CannotOpen, ReadError, TooLarge };
    Status status = Status::Ok;
    std::string bytes; // the whole file, when Ok
    std::string error; // names the file and says why, unless Ok
};

// The bytes of the file at path, unless it cannot be read or holds more than
// CAMERA_FILE_MAX_BYTES.
BoundedRead readBoundedFile(const std::filesystem::path& path);

// Why a file of the unit's text format is not taken: "it holds N rows; at most M are taken".
std::string tooManyRowsReason(std::size_t rows, std::size_t maxRows);

} // namespace gpsu::db
