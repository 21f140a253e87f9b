#pragma once
// GPX files (1.0 and 1.1): each waypoint (<wpt lat lon>) is a camera. Its TYPE, SPEED,
// DIRTYPE and DIRECTION come from a description in the form camera_description.h reads,
// in <desc> or else <cmt>; a waypoint without one is TYPE 1, SPEED 0, DIRTYPE 0,
// DIRECTION 0. Routes and tracks are not cameras and are passed over.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "database/camera_file.h"
#include "database/database_row.h"

namespace gpsu::db {

inline constexpr const char* GPX_NAMESPACE = "http://www.topografix.com/GPX/1/1";

// The waypoints in document order, numbered 1, 2, … Each line a skipped waypoint gives
// is the line of its <wpt>. A document that is not well-formed, or not GPX, is refused.
CameraFileRead parseGpx(std::string_view bytes);

// A GPX 1.1 document (UTF-8): one <wpt> per row in list order, named "TYPE n SPEED s",
// its description holding every value cell.
std::string buildGpxDocument(const std::vector<DatabaseRow>& rows);

// Writes the document for rows, complete or not at all. Empty on success, else a
// message for the user.
std::string writeGpxFile(const std::filesystem::path& path, const std::vector<DatabaseRow>& rows);

} // namespace gpsu::db
