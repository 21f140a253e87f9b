/*
 * Turns camera files into rows, merges them into a list and puts the outcome into words. A path
 * goes through openCameraFile, which reads it and, unless a text file's lines are wanted as typed,
 * hands the read to cameraRowsOf to leave out rows that cannot be cameras. importCameraFiles holds
 * back the rows of all files until the last one has been read, and only then lets a single Merger
 * change the list. The summary functions work on the finished CameraImport alone.
 */
#include "database/camera_import.h"

#include <algorithm>

#include "database/camera_values.h"
#include "util/translation.h"
#include "util/utf8_path.h"

namespace gpsu::db {

std::vector<DatabaseRow> cameraRowsOf(CameraFileRead& read) {
    // The other readers build their rows from values they checked already.
    if (read.format != CameraFormat::DatabaseText) {
        // rowLines[i] belongs to rows[i], so once the rows are taken the line numbers must go too.
        std::vector<DatabaseRow> rows = std::move(read.rows);
        read.rows.clear();
        read.rowLines.clear();
        return rows;
    }
    std::vector<DatabaseRow> rows;
    rows.reserve(read.rows.size());
    std::vector<SkippedLine> refused;
    for (std::size_t i = 0; i < read.rows.size(); ++i) {
        CameraValues values;
        if (std::string problem = cameraRowProblem(read.rows[i], &values); !problem.empty()) {
            // Needs rowLines to be as long as rows and in ascending order, so that refused comes
            // out sorted for the merge below.
            refused.push_back({read.rowLines[i], std::move(problem)});
            continue;
        }
        // Its cells as every other reader writes them ("12.34565 " becomes "12.3457"), so
        // that a row reads, exports and reads again the same whichever path it takes; the
        // IDX stays the file's own.
        DatabaseRow row = cameraRow(0, values);
        // Replaces the 0 that cameraRow wrote as the number; the origin it set is replaced next.
        row[COL_IDX] = trimBlanks(read.rows[i][COL_IDX]);
        row.origin = read.rows[i].origin;
        rows.push_back(std::move(row));
    }
    read.rows.clear();
    read.rowLines.clear();
    if (!refused.empty()) {
        std::vector<SkippedLine> all;
        all.reserve(read.skipped.size() + refused.size());
        std::merge(read.skipped.begin(), read.skipped.end(), refused.begin(), refused.end(), std::back_inserter(all),
                   [](const SkippedLine& a, const SkippedLine& b) { return a.line < b.line; });
        if (all.size() > SKIPPED_LINES_KEPT) {
            // Has to come before the resize, which lowers the size it is worked out from. The
            // entries cut are those with the highest line numbers; three over the limit add three
            // to skippedUnlisted, so listed and unlisted together still give the full count.
            read.skippedUnlisted += all.size() - SKIPPED_LINES_KEPT;
            all.resize(SKIPPED_LINES_KEPT);
        }
        read.skipped = std::move(all);
    }
    return rows;
}

OpenedCameraFile openCameraFile(const std::filesystem::path& path, TextFileRows textRows) {
    OpenedCameraFile opened{readCameraFile(path), {}};
    if (!opened.read.ok()) return opened;
    if (opened.read.format == CameraFormat::DatabaseText && textRows == TextFileRows::AsTyped) {
        opened.rows = std::move(opened.read.rows);
        opened.read.rows.clear();
        opened.read.rowLines.clear();
    } else {
        opened.rows = cameraRowsOf(opened.read);
    }
    return opened;
}

CameraImport importCameraFiles(std::vector<DatabaseRow>& list, std::span<const std::filesystem::path> files,
                               const MergeOptions& options) {
    CameraImport result;
    std::vector<std::vector<DatabaseRow>> rowsOfFiles;
    rowsOfFiles.reserve(files.size());
    // Nothing in this loop touches list, which is what makes a failed import leave it unchanged.
    for (const std::filesystem::path& file : files) {
        OpenedCameraFile opened = openCameraFile(file, TextFileRows::CamerasOnly);
        // The lines skipped in the files before stay told: a caller may report them.
        if (!opened.ok()) {
            result.error = opened.read.error;
            return result;
        }
        rowsOfFiles.push_back(std::move(opened.rows));
        for (SkippedLine& line : opened.read.skipped) result.skipped.push_back({file, std::move(line)});
        if (opened.read.skippedUnlisted) result.unlisted.push_back({file, opened.read.skippedUnlisted});
        for (std::string& warning : opened.read.warnings) result.warnings.push_back({file, std::move(warning)});
    }
    std::size_t rowCount = 0;
    for (const std::vector<DatabaseRow>& rows : rowsOfFiles) rowCount += rows.size();
    // One index over the list and every file: one per file would index the list again
    // for each.
    Merger merger(list, options, rowCount);
    // The files go in one after the other, in the order given, and their counts are summed over
    // the whole import.
    for (std::vector<DatabaseRow>& rows : rowsOfFiles) {
        const MergeCounts counts = merger.add(std::move(rows));
        result.counts.added += counts.added;
        result.counts.duplicates += counts.duplicates;
    }
    return result;
}

std::string skippedLinesSummary(const std::vector<FileSkippedLine>& skipped, std::size_t shown, std::size_t unlisted) {
    const std::size_t total = skipped.size() + unlisted;
    std::string list;
    // Captures list by reference, so it can serve both returns: the early one with list still
    // empty, the last one with the finished text.
    const auto summary = [&] {
        const int n = int(total);
        //: %1 is empty or a list of the lines, as " (a.txt line 3, line 5)"
        return fillIn(total == 1 ? translate("CameraImport", "%n line skipped%1", nullptr, n)
                                 : translate("CameraImport", "%n lines skipped%1", nullptr, n),
                      list);
    };
    // With nothing to list, the count still includes the unlisted lines.
    if (skipped.empty() || shown == 0) return summary();
    list = " (";
    const std::filesystem::path* file = nullptr;
    const std::size_t listed = std::min(shown, skipped.size());
    for (std::size_t i = 0; i < listed; ++i) {
        if (i > 0) list += ", ";
        if (!file || *file != skipped[i].file) {
            file = &skipped[i].file;
            list += utf8Of(skipped[i].file.filename()) + " ";
        }
        list += fillIn(translate("CameraImport", "line %1"), skipped[i].line.line);
    }
    // Says that more were skipped than are named, whether shown cut the list or the rest was
    // unlisted: 5 entries all named with 2 unlisted make 5 < 7.
    if (listed < total) list += ", …";
    list += ")";
    return summary();
}

std::string fileWarningsText(const std::vector<FileWarning>& warnings) {
    std::string text;
    for (const FileWarning& warning : warnings)
        text += "\n" + utf8Of(warning.file.filename()) + ": " + warning.text + ".";
    return text;
}

std::string importSummary(const CameraImport& result, std::size_t shown) {
    const int added = int(result.counts.added);
    const int duplicates = int(result.counts.duplicates);
    //: %1 rows added, %2 duplicates left out, %3 lines skipped; %4 the warnings, each on a line of its own
    return fillIn(translate("CameraImport", "%1, %2, %3.%4"),
                  added == 1 ? translate("CameraImport", "%n row added", nullptr, added)
                             : translate("CameraImport", "%n rows added", nullptr, added),
                  duplicates == 1 ? translate("CameraImport", "%n duplicate left out", nullptr, duplicates)
                                  : translate("CameraImport", "%n duplicates left out", nullptr, duplicates),
                  skippedLinesSummary(result.skipped, shown, result.unlistedCount()),
                  fileWarningsText(result.warnings));
}

} // namespace gpsu::db
