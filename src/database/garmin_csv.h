#pragma once
// Garmin POI Loader CSV files: no header, one point per line as
//   longitude,latitude,"name"[,"comment"]
// with quotes optional (other converters write none; TomTom's .asc text files have the same
// lines, after comment lines starting with ';', which are passed over). Inside quotes ""
// is one quote. The alert speed follows '@' in the name ("Speed camera@50"); our own files
// add "TYPE n" to the name and the direction to the comment, in the keys of the GPX and
// KML descriptions on one line: "Direction Type : 1, Direction : 90".

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "database/camera_file.h"
#include "database/database_row.h"

namespace gpsu::db {

// The first line that is not blank or a comment is two coordinates and a text (a quoted
// field, or one that is no number: six numbers are a camera text file without its header).
bool looksLikeGarminCsv(std::string_view bytes);

// The rows in file order, numbered 1, 2, …; lines that are no camera are skipped with
// their reason. TYPE from "TYPE n" in the name, else 1; SPEED from "SPEED s" or "@s" in
// the name, else 0; DIRTYPE and DIRECTION from the comment, else 0.
CameraFileRead parseGarminCsv(std::string_view bytes);

// One line per row that can stand for a camera (cameraRowProblem), its values written as
// the unit's rows show them: X,Y,"TYPE n@s","Direction Type : d, Direction : a", ended by
// CR LF.
std::string formatGarminCsv(const std::vector<DatabaseRow>& rows);

// Writes formatGarminCsv's text, complete or not at all. Empty on success, else a message
// for the user.
std::string writeGarminCsvFile(const std::filesystem::path& path, const std::vector<DatabaseRow>& rows);

} // namespace gpsu::db
