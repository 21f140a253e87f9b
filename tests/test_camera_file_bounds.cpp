// What the readers take in of a file and what they say about it: the byte limit before a
// file is read, the row limit of the unit's text file before any row is built, and the
// file's own text quoted in messages at most 64 characters long.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "database/bounded_read.h"
#include "database/camera_file.h"
#include "database/camera_import.h"
#include "database/camera_values.h"
#include "database/text_excerpt.h"
#include "database/text_file.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "util/read_file.h"

using namespace gpsu::db;
using gpsu::test::TempDir;
using gpsu::test::writeAll;
namespace fs = std::filesystem;

namespace {

std::string repeated(std::string_view text, std::size_t times) {
    std::string out;
    out.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

// Every line of the unit's text file is a row, a blank one too: the limit counts them all.
TEST(CameraFileBounds, TheUnitsTextFileIsRefusedPastTheRowsTheUnitHolds) {
    const std::string header(DATABASE_TEXT_HEADER);
    const std::string row = "1,4.8270,45.7752,1,50,0,90\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        std::string error;
    };
    const Case cases[] = {
        {"as many rows as the unit holds", header + repeated(row, TEXT_FILE_MAX_ROWS), ""},
        {"header lines are no rows", header + repeated(row, TEXT_FILE_MAX_ROWS) + header, ""},
        {"one row more", header + repeated(row, TEXT_FILE_MAX_ROWS + 1),
         "db.txt: it holds 23099 rows; at most 23098 are taken."},
        {"blank lines after a header", header + std::string(5'000'000, '\n'),
         "db.txt: it holds 5000000 rows; at most 23098 are taken."},
    };
    for (const Case& c : cases) {
        const CameraFileRead read = readCameraBytes(c.bytes, "db.txt");
        EXPECT_EQ(read.error, c.error) << c.what;
        EXPECT_EQ(read.rows.size(), c.error.empty() ? TEXT_FILE_MAX_ROWS : 0u) << c.what;
        EXPECT_TRUE(read.skipped.empty()) << c.what;
    }
}

// A sparse file: as large as asked without taking the disk's room or the time to write it.
void writeZeros(const fs::path& path, std::uintmax_t size) {
    writeAll(path, "");
    fs::resize_file(path, size);
}

TEST(CameraFileBounds, AFileLargerThanTheLimitIsRefusedWithoutBeingRead) {
    EXPECT_EQ(CAMERA_FILE_MAX_BYTES, 94'609'408u);
    TempDir dir;
    const fs::path huge = dir / "huge.gpx", text = dir / "huge.txt";
    writeZeros(huge, std::uintmax_t(CAMERA_FILE_MAX_BYTES) + 1);
    writeZeros(text, std::uintmax_t(8) << 30); // more than the memory a reading of it could get
    const std::string says = " is not read: it is larger than 94609408 bytes (4096 for each of the 23098 rows the "
                             "unit's database holds).";

    EXPECT_EQ(readCameraFile(huge).error, huge.string() + says);
    const TextImportResult imported = importDatabaseText(text, TEXT_FILE_MAX_ROWS);
    EXPECT_EQ(imported.status, TextImportResult::Status::TooLarge);
    EXPECT_EQ(imported.error, text.string() + says);
    EXPECT_TRUE(imported.rows.empty());
}

// What tells a file too large when its size is not known beforehand (a pipe, a file that
// grows): never more than one byte past the limit is held.
TEST(CameraFileBounds, AReadStopsOneBytePastItsLimit) {
    TempDir dir;
    const struct { std::size_t size, read; } cases[] = {{9, 9}, {10, 10}, {11, 11}, {100'000, 11}};
    for (const auto& c : cases) {
        const fs::path file = dir / "bytes";
        writeAll(file, std::string(c.size, 'x'));
        const gpsu::ReadFile opened = gpsu::openForReading(file);
        std::string bytes;
        ASSERT_TRUE(gpsu::readToEnd(opened.get(), file, bytes, 10));
        EXPECT_EQ(bytes.size(), c.read) << c.size;
        EXPECT_EQ(gpsu::regularFileSize(opened.get()), c.size);
    }
}

// A file of a million bad lines would take gigabytes for their reasons: the first thousand
// are kept, the rest counted, whichever reader skipped them.
TEST(CameraFileBounds, SkippedLinesPastAThousandAreCountedNotKept) {
    TempDir dir;
    const std::size_t bad = SKIPPED_LINES_KEPT + 500;
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"bad.csv", "X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\n" + repeated("abc,1,1,0,0,0\n", bad) + "4.8,45.7,1,50,0,90\n"},
        {"bad.txt", std::string(DATABASE_TEXT_HEADER) + repeated("\r\n", bad) + "1,4.8,45.7,1,50,0,90\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(dir / c.name, c.bytes);
        std::vector<DatabaseRow> list;
        const std::vector<fs::path> files{dir / c.name};
        const CameraImport result = importCameraFiles(list, files);
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(list.size(), 1u);
        ASSERT_EQ(result.skipped.size(), SKIPPED_LINES_KEPT);
        EXPECT_EQ(result.skipped.front().line.line, 2u);
        EXPECT_EQ(result.skipped.back().line.line, SKIPPED_LINES_KEPT + 1);
        EXPECT_EQ(result.skippedCount(), bad);
        EXPECT_EQ(importSummary(result, 2), "1 row added, 0 duplicates left out, 1500 lines skipped (" +
                                                std::string(c.name) + " line 2, line 3, …).");
    }
}

TEST(TextExcerpt, AtMost64CharactersCutBetweenCharacters) {
    const std::string e64 = repeated("é", 64);
    struct Case {
        std::string text;
        std::string excerpt;
    };
    const Case cases[] = {
        {"html", "html"},
        {"", ""},
        {std::string(64, 'a'), std::string(64, 'a')},
        {std::string(65, 'a'), std::string(64, 'a') + "…"},
        // two bytes a character: 64 characters are 128 bytes, and no character is halved
        {e64, e64},
        {e64 + "x", e64 + "…"},
        {std::string(63, 'a') + "€uro", std::string(63, 'a') + "€…"},
        // bytes of another encoding are a character each, shown as Windows-1252 reads them
        {"caf\xE9 \x80", "café €"},
        {std::string(70, '\xE9'), repeated("é", 64) + "…"},
        // a terminal's controls are shown, not obeyed
        {"a\x1b[2Jb", "a\\x1B[2Jb"},
    };
    for (const Case& c : cases) EXPECT_EQ(textExcerpt(c.text), c.excerpt) << c.text;
}

// Where a reader quotes a file, a name of a megabyte stays a line of a message.
TEST(TextExcerpt, ReadersQuoteAFileAtMost64CharactersOfIt) {
    const std::string name(1'000'000, 'x');
    const std::string shown = std::string(64, 'x') + "…";
    const struct {
        const char* file;
        std::string bytes;
        std::string error;
    } cases[] = {
        {"page.xml", "<" + name + "/>",
         "page.xml: not a camera file: an XML document, but neither GPX nor KML (its root element is <" + shown +
             ">)."},
        {"page.gpx", "<" + name + "/>", "page.gpx: the document is not GPX: its root element is <" + shown + ">."},
    };
    for (const auto& c : cases) EXPECT_EQ(readCameraBytes(c.bytes, c.file).error, c.error);
}

TEST(CameraImportSummary, EachWarningFollowsOnALineOfItsOwn) {
    CameraImport result;
    result.counts.added = 2;
    result.warnings = {{"/data/pt.gpx", "line 3 holds bytes that are not UTF-8"}, {"/data/es.kml", "line 9 …"}};
    EXPECT_EQ(importSummary(result), "2 rows added, 0 duplicates left out, 0 lines skipped.\n"
                                     "pt.gpx: line 3 holds bytes that are not UTF-8.\nes.kml: line 9 ….");
}

} // namespace

namespace {

// Short lines within the byte limit could give millions of cameras: past the most one file
// gives, they are counted, not kept, and the file is refused saying how many it holds.
TEST(CameraFileBounds, AReaderRefusesAFileOfMoreCamerasThanAreTaken) {
    for (const std::size_t cameras : {CAMERA_FILE_MAX_CAMERAS, CAMERA_FILE_MAX_CAMERAS + 2}) {
        CameraFileRead read;
        CameraGathering gathering(read);
        gathering.reserve(CAMERA_FILE_MAX_CAMERAS * 4);
        gathering.add(1, [](CameraValues&) { return std::string("X is not a number"); });
        for (std::size_t line = 2; line < cameras + 2; ++line)
            gathering.add(line, [](CameraValues&) { return std::string(); });
        gathering.finish();
        if (cameras == CAMERA_FILE_MAX_CAMERAS) {
            EXPECT_TRUE(read.ok()) << read.error;
            EXPECT_EQ(read.rows.size(), cameras);
            EXPECT_EQ(read.skipped.size(), 1u);
        } else {
            EXPECT_EQ(read.error, "it holds 1000002 cameras; at most 1000000 are taken");
            EXPECT_TRUE(read.rows.empty());
            EXPECT_TRUE(read.rowLines.empty());
        }
    }
}

} // namespace
