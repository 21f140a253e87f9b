#include "cli/camera_input.h"

#include <iostream>

#include "cli/cli_context.h"
#include "database/camera_import.h"
#include "util/utf8_path.h"

namespace gpsu::cli {

std::vector<db::DatabaseRow> readCameraRows(const std::string& path, std::size_t& skipped) {
    db::CameraFileRead read = db::readCameraFile(pathFromUtf8(path));
    // A file missing from the result would pass for one that held nothing new.
    if (!read.ok()) throw CliError(read.error);
    std::vector<db::DatabaseRow> rows = db::cameraRowsOf(read);
    for (const db::SkippedLine& line : read.skipped)
        std::cerr << path << ':' << line.line << ": " << line.reason << '\n';
    skipped += read.skipped.size();
    return rows;
}

} // namespace gpsu::cli
