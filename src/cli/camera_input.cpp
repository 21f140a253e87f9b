#include "cli/camera_input.h"

#include <iostream>

#include "cli/cli_context.h"
#include "database/camera_import.h"
#include "util/utf8_path.h"

namespace gpsu::cli {

std::vector<db::DatabaseRow> readCameraRows(const std::string& path, std::size_t& skipped) {
    db::OpenedCameraFile opened = db::openCameraFile(pathFromUtf8(path), db::TextFileRows::CamerasOnly);
    // A file missing from the result would pass for one that held nothing new.
    if (!opened.ok()) throw CliError(opened.read.error);
    for (const db::SkippedLine& line : opened.read.skipped)
        std::cerr << path << ':' << line.line << ": " << line.reason << '\n';
    skipped += opened.read.skipped.size();
    return std::move(opened.rows);
}

void reportSkippedLines(const std::vector<db::FileSkippedLine>& skipped) {
    for (const db::FileSkippedLine& line : skipped)
        std::cerr << utf8Of(line.file) << ':' << line.line.line << ": " << line.line.reason << '\n';
}

} // namespace gpsu::cli
