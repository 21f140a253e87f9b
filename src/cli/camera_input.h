#pragma once
// Camera files as the db commands take them in: any format the readers know.

#include <cstddef>
#include <string>
#include <vector>

#include "database/camera_import.h"
#include "database/database_row.h"

namespace gpsu::cli {

// The rows of one file that can stand for cameras; what was left out goes to stderr as
// FILE:LINE: reason and is counted in skipped. A file that cannot be read at all throws
// CliError with the reason.
std::vector<db::DatabaseRow> readCameraRows(const std::string& path, std::size_t& skipped);

// Each skipped line on stderr as FILE:LINE: reason.
void reportSkippedLines(const std::vector<db::FileSkippedLine>& skipped);

} // namespace gpsu::cli
