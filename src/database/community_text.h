#pragma once
// The community speed-camera text file: the header X,Y,TYPE,SPEED,DIRTYPE,DIRECTION, then
// one comma-separated line per camera, the unit's columns without IDX. Files from the
// community differ in small ways, which the reader takes: names in any case with blanks
// around them, further columns after the six, any number of decimals, LF or CR line ends.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "database/camera_file.h"
#include "database/database_row.h"

namespace gpsu::db {

inline constexpr std::string_view COMMUNITY_TEXT_HEADER = "X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n";

// line (without its ending) names the six columns first.
bool isCommunityTextHeader(std::string_view line);

// The rows in file order, numbered 1, 2, …; blank lines and repeated header lines are
// passed over, any other line that is no camera is skipped with its reason. A file whose
// first line that is not blank is not the header is refused.
CameraFileRead parseCommunityText(std::string_view bytes);

// The header, then cells X to DIRECTION of each row as they stand, lines ended by CR LF.
std::string formatCommunityText(const std::vector<DatabaseRow>& rows);

// Writes the file complete or not at all. Empty on success, else a message for the user.
std::string exportCommunityText(const std::filesystem::path& path, const std::vector<DatabaseRow>& rows);

} // namespace gpsu::db
