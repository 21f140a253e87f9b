#pragma once
// TomTom OV2 files of points of interest: binary, little-endian, a run of records that
// each start with a type byte and (all but the oldest kind) a 4-byte length:
//   0 deleted     type, length, the rest of the record (passed over)
//   1 skipper     type, length of the block it heads (itself included), then the block's
//                 bounding box: east longitude, north latitude, west longitude, south
//                 latitude; 21 bytes
//   2 simple POI  type, length, longitude, latitude, name with its NUL
//   3 extended    as 2, then further NUL-ended strings (an id, extra text) we ignore
// Coordinates are int32 degrees x 100000. A device skips a block whose box lies far from
// it; a reader of the whole file reads the records inside every block.
//
// A camera's values come from its name (poi_name.h). As OV2 has no lines, the "line" of a
// record in CameraFileRead is its number in the file, 1 for the first record, every kind
// counted; the reasons for skipping one name its byte offset, where a hex editor finds it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "database/camera_file.h"
#include "database/database_row.h"

namespace gpsu::db {

// The first records are of known types, with lengths that fit bytes.
bool looksLikeOv2(std::string_view bytes);

// The cameras of records 2 and 3 in file order, numbered 1, 2, … A record whose place or
// values are no camera is skipped with the reason. A record that cannot be read (unknown
// type, a length too short, running past the end) ends the reading: the cameras before it
// are kept, and it is skipped with the reason. When it is the first record the file is
// refused: nothing in it reads as OV2.
CameraFileRead parseOv2(std::string_view bytes);

// Simple records named "TYPE n SPEED s", in list order, in blocks of OV2_BLOCK_RECORDS
// under a skipper. Rows that cannot stand for a camera (cameraRowProblem) are left out.
inline constexpr std::size_t OV2_BLOCK_RECORDS = 20;
std::string buildOv2(const std::vector<DatabaseRow>& rows);

// Writes buildOv2's bytes, complete or not at all. Empty on success, else a message for
// the user.
std::string writeOv2File(const std::filesystem::path& path, const std::vector<DatabaseRow>& rows);

} // namespace gpsu::db
