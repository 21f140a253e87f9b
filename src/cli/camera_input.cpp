#include "cli/camera_input.h"

#include <iostream>

#include "cli/cli_context.h"
#include "database/camera_file.h"
#include "database/camera_values.h"

namespace gpsu::cli {

// The unit's own text file takes every line as a row, so its rows are checked here by the
// rules the other readers apply.
std::vector<db::DatabaseRow> readCameraRows(const std::string& path, std::size_t& skipped) {
    db::CameraFileRead read = db::readCameraFile(path);
    // A file missing from the result would pass for one that held nothing new.
    if (!read.ok()) throw CliError(read.error);
    for (const db::SkippedLine& line : read.skipped)
        std::cerr << path << ':' << line.line << ": " << line.reason << '\n';
    skipped += read.skipped.size();
    std::vector<db::DatabaseRow> rows;
    rows.reserve(read.rows.size());
    for (std::size_t i = 0; i < read.rows.size(); ++i) {
        if (const std::string problem = db::cameraRowProblem(read.rows[i]); !problem.empty()) {
            std::cerr << path << ':' << read.rowLines[i] << ": " << problem << '\n';
            ++skipped;
            continue;
        }
        rows.push_back(std::move(read.rows[i]));
    }
    return rows;
}

} // namespace gpsu::cli
