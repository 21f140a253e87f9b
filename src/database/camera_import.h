#pragma once
// Camera files of any format added to a list of rows: what the database page's Import and
// the command line's db import share. Every file is read before the list changes, so a
// file that cannot be read leaves the list as it was.
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "database/camera_file.h"
#include "database/database_row.h"
#include "database/row_merge.h"

namespace gpsu::db {

// The rows of a read that can stand for cameras. The unit's own text file gives every
// line as a row; its rows are checked here by the rules the other readers apply, those
// left out join read.skipped, which stays in line order, and the rows kept get their
// value cells as the other readers write them.
std::vector<DatabaseRow> cameraRowsOf(CameraFileRead& read);

// Which rows the unit's own text file gives: every line as typed (a list to edit), or, as
// from every other format, only the rows that can stand for cameras.
enum class TextFileRows { AsTyped, CamerasOnly };

// One camera file opened for a list or a command: its rows in file order, or read.error.
struct OpenedCameraFile {
    CameraFileRead read; // format, skipped lines, error; its rows moved into rows
    std::vector<DatabaseRow> rows;
    bool ok() const { return read.ok(); }
};
OpenedCameraFile openCameraFile(const std::filesystem::path& path, TextFileRows textRows);

struct FileSkippedLine {
    std::filesystem::path file;
    SkippedLine line;
};

struct FileWarning {
    std::filesystem::path file;
    std::string text; // CameraFileRead::warnings
};

// The lines of a file skipped beyond those its read kept (CameraFileRead::skippedUnlisted).
struct FileUnlistedLines {
    std::filesystem::path file;
    std::size_t lines = 0;
};

struct CameraImport {
    MergeCounts counts;
    std::vector<FileSkippedLine> skipped;    // file by file, in line order
    std::vector<FileUnlistedLines> unlisted; // the files that skipped more lines than they kept
    std::vector<FileWarning> warnings;       // file by file
    // Set when a file could not be read: it names the file and why. Nothing was added;
    // skipped holds the lines skipped in the files read before it.
    std::string error;
    bool ok() const { return error.empty(); }
    std::size_t unlistedCount() const {
        std::size_t lines = 0;
        for (const FileUnlistedLines& file : unlisted) lines += file.lines;
        return lines;
    }
    std::size_t skippedCount() const { return skipped.size() + unlistedCount(); }
};

// Reads files in order and merges their rows into list (one Merger; the caller sorts).
CameraImport importCameraFiles(std::vector<DatabaseRow>& list, std::span<const std::filesystem::path> files,
                               const MergeOptions& options = {});

// "2 lines skipped (cams.csv line 4, line 9)", naming at most `shown` lines; unlisted
// more were skipped beyond those listed.
std::string skippedLinesSummary(const std::vector<FileSkippedLine>& skipped, std::size_t shown = 5,
                                std::size_t unlisted = 0);

// Each warning on a line of its own after a line feed: "\ncams.gpx: line 3 holds …".
std::string fileWarningsText(const std::vector<FileWarning>& warnings);

// One message for the user: "3 rows added, 1 duplicate left out, 2 lines skipped
// (cams.csv line 4, line 9)." and the warnings.
std::string importSummary(const CameraImport& result, std::size_t shown = 5);

} // namespace gpsu::db
