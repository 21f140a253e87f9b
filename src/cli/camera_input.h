#pragma once
// Camera files as the db commands take them in: any format the readers know.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "database/camera_import.h"
#include "database/database_row.h"

namespace gpsu::cli {

// The rows of one file that can stand for cameras; what was left out goes to stderr as
// FILE:LINE: reason and is counted in skipped, and so do the read's warnings as FILE: text.
// A file that cannot be read at all throws CliError with the reason.
std::vector<db::DatabaseRow> readCameraRows(const std::string& path, std::size_t& skipped);

// The lines an import skipped on stderr as FILE:LINE: reason, at most 50 of a file, then
// how many more that file had.
void reportSkippedLines(const db::CameraImport& result);

// Each warning on stderr as FILE: text.
void reportWarnings(const std::vector<db::FileWarning>& warnings);

// Why a command that read files which all gave nothing writes no output: "a.gpx holds no
// camera rows; OUT was not written", naming a few of the files.
std::string noCameraRowsMessage(std::span<const std::string> files, const std::string& output);

} // namespace gpsu::cli
