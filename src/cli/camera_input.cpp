#include "cli/camera_input.h"

#include <algorithm>
#include <functional>
#include <iostream>

#include "cli/cli_context.h"
#include "database/camera_import.h"
#include "util/translation.h"
#include "util/utf8_path.h"

namespace gpsu::cli {

namespace {

// A file of blank lines skips every one of them: the first few say what is wrong, and
// thousands more would only bury the rest of the output.
constexpr std::size_t SKIPPED_LINES_SHOWN = 50;

// Names at most this many files in a message, so it stays one line.
constexpr std::size_t FILES_NAMED = 3;

// lines of one file, and unlisted more it skipped; skippedOf(line) is its db::SkippedLine.
template <class Line, class SkippedOf>
void reportFileSkippedLines(const std::string& file, std::span<const Line> lines, std::size_t unlisted,
                            SkippedOf skippedOf) {
    const std::size_t shown = std::min(lines.size(), SKIPPED_LINES_SHOWN);
    for (const Line& line : lines.first(shown)) {
        const db::SkippedLine& skipped = std::invoke(skippedOf, line);
        std::cerr << file << ':' << skipped.line << ": " << skipped.reason << '\n';
    }
    if (const std::size_t more = lines.size() - shown + unlisted; more > 0)
        //: After the first skipped lines of a file are listed: how many more it skipped.
        std::cerr << fillIn(more == 1
                                ? translate("CliCameraInput", "… and %n more line skipped in %1", nullptr, 1)
                                : translate("CliCameraInput", "… and %n more lines skipped in %1", nullptr, int(more)),
                            file)
                  << '\n';
}

} // namespace

std::vector<db::DatabaseRow> readCameraRows(const std::string& path, std::size_t& skipped) {
    db::OpenedCameraFile opened = db::openCameraFile(pathFromUtf8(path), db::TextFileRows::CamerasOnly);
    // A file missing from the result would pass for one that held nothing new.
    if (!opened.ok()) throw CliError(opened.read.error);
    for (const std::string& warning : opened.read.warnings) std::cerr << path << ": " << warning << '\n';
    reportFileSkippedLines(path, std::span<const db::SkippedLine>(opened.read.skipped), opened.read.skippedUnlisted,
                           std::identity{});
    skipped += opened.read.skippedCount();
    return std::move(opened.rows);
}

void reportSkippedLines(const db::CameraImport& result) {
    const std::vector<db::FileSkippedLine>& skipped = result.skipped;
    for (auto first = skipped.begin(); first != skipped.end();) {
        const auto end = std::find_if(first, skipped.end(),
                                      [&](const db::FileSkippedLine& line) { return line.file != first->file; });
        const auto unlisted =
            std::find_if(result.unlisted.begin(), result.unlisted.end(),
                         [&](const db::FileUnlistedLines& lines) { return lines.file == first->file; });
        reportFileSkippedLines(utf8Of(first->file), std::span(first, end),
                               unlisted == result.unlisted.end() ? 0 : unlisted->lines, &db::FileSkippedLine::line);
        first = end;
    }
}

void reportWarnings(const std::vector<db::FileWarning>& warnings) {
    for (const db::FileWarning& warning : warnings) std::cerr << utf8Of(warning.file) << ": " << warning.text << '\n';
}

std::string noCameraRowsMessage(std::span<const std::string> files, const std::string& output) {
    if (files.size() == 1)
        return fillIn(translate("CliCameraInput", "%1 holds no camera rows; %2 was not written"), files[0], output);
    const std::size_t named = files.size() > FILES_NAMED ? FILES_NAMED : files.size();
    std::string names;
    for (std::size_t i = 0; i + 1 < named; ++i) names += (i > 0 ? ", " : "") + files[i];
    if (named == files.size())
        //: %1 is a list of files ("a.txt, b.gpx"), %2 the last of them.
        return fillIn(translate("CliCameraInput", "%1 and %2 hold no camera rows; %3 was not written"), names,
                      files[named - 1], output);
    names += ", " + files[named - 1];
    //: %1 is a list of the first files ("a.txt, b.gpx, c.kml"), %n how many more were given.
    return fillIn(translate("CliCameraInput", "%1 and %n more files hold no camera rows; %2 was not written", nullptr,
                            int(files.size() - named)),
                  names, output);
}

} // namespace gpsu::cli
