// gps-update-cli db import / db export: camera files of every format merged into the
// unit's text file, and the unit's text file written as other formats.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "database/bounded_read.h"
#include "database/community_text.h"
#include "database/garmin_csv.h"
#include "database/gpx_file.h"
#include "database/kml_export.h"
#include "database/ov2_file.h"
#include "database/row_sort.h"
#include "database/text_file.h"
#include "support/file_bytes.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

using namespace gpsu::db;
using gpsu::test::readAll;
using gpsu::test::runCli;
using gpsu::test::runCliInLittleMemory;
using gpsu::test::TempDir;
using gpsu::test::writeAll;
namespace fs = std::filesystem;

namespace {

DatabaseRow row(std::array<std::string, COLUMN_COUNT> cells) { return {std::move(cells), RowOrigin::Camera}; }

const std::string UNIT_TEXT = std::string(DATABASE_TEXT_HEADER) +
                              "17,4.8270,45.7752,1,50,0,90\r\n"
                              "18,4.8300,45.7800,2,70,1,180\r\n"
                              "\r\n"; // a blank line: a row of empty cells, no camera

// One file of each format; the community file repeats camera 17 7.8 m away.
struct Files {
    // The folder is declared first because members are initialised in order of declaration and the
    // paths after it are built from it.
    TempDir dir;
    fs::path unit = dir / "a.txt", community = dir / "b.csv", gpx = dir / "c.gpx", kml = dir / "d.kml";
    Files() {
        writeAll(unit, UNIT_TEXT);
        writeAll(community, "X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n"
                            "4.82705,45.77521,1,50,0,90\r\n"
                            "abc,1,1,0,0,0\r\n"
                            "-71.0500,42.3600,3,40,0,0\r\n");
        writeAll(gpx, "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
                      "<wpt lat=\"-33.8568\" lon=\"151.2153\"><desc>Type : 5\nSpeed Limit : 80\nDirection Type : 2\n"
                      "Direction : 45</desc></wpt>\n<wpt lat=\"1\"/>\n</gpx>\n");
        // A constructor can't use ASSERT, which returns a value-less return from its function, so
        // a failed write is recorded by EXPECT and the test goes on.
        EXPECT_EQ(writeKmlFile(kml, {row({"9", "10.0000", "26.0000", "4", "30", "1", "270"})}), "");
    }
    std::vector<std::string> all() const { return {unit.string(), community.string(), gpx.string(), kml.string()}; }
};

std::vector<std::string> importArgs(std::vector<std::string> files, const fs::path& out) {
    std::vector<std::string> args{"db", "import"};
    args.insert(args.end(), files.begin(), files.end());
    args.insert(args.end(), {"-o", out.string()});
    return args;
}

TEST(CliDbImport, ReadsEveryFormatLeavesOutDuplicatesAndBadLinesAndSortsAsALoad) {
    Files files;
    const auto out = files.dir / "out.txt";
    const auto r = runCli(importArgs(files.all(), out));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Two cameras come from the text file and one from each of the other three files. The
    // community file's first row is the duplicate, and one line each of the text, community and
    // GPX files is skipped.
    EXPECT_EQ(r.out, "added 5, duplicates 1, skipped 3\n");
    EXPECT_EQ(r.err, files.unit.string() + ":4: X is empty\n" + files.community.string() + ":3: X is not a number\n" +
                         files.gpx.string() + ":7: lon is missing\n");
    // IDX is the row's number within its own file and may repeat in the result. The community
    // camera is 2 because the duplicate before it was counted and the bad line was not. The KML
    // camera went in with IDX 9 and DIRTYPE 1 and comes back with 1 and 0.
    std::vector<DatabaseRow> expected{
        row({"17", "4.8270", "45.7752", "1", "50", "0", "90"}),
        row({"18", "4.8300", "45.7800", "2", "70", "1", "180"}),
        row({"2", "-71.0500", "42.3600", "3", "40", "0", "0"}),
        row({"1", "151.2153", "-33.8568", "5", "80", "2", "45"}),
        row({"1", "10.0000", "26.0000", "4", "30", "0", "270"}),
    };
    sortRowsByY(expected);
    EXPECT_EQ(readAll(out), formatDatabaseText(expected));

    // The same import without the search for duplicates: the repeated camera is kept, so 5 + 1 = 6
    // are added, while the bad lines are skipped as before.
    const auto all = runCli([&] {
        auto args = importArgs(files.all(), out);
        args.push_back("--no-dedupe");
        return args;
    }());
    ASSERT_EQ(all.exitCode, 0) << all.err;
    EXPECT_EQ(all.out, "added 6, duplicates 0, skipped 3\n");
    EXPECT_EQ(importDatabaseText(out).rows.size(), 6u);
}

TEST(CliDbImport, WritesNothingWithoutARowOrWhenAFileCannotBeRead) {
    Files files;
    const auto out = files.dir / "out.txt";
    writeAll(files.dir / "empty.gpx", "");
    writeAll(files.dir / "bad.csv", "X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\nabc,1,1,0,0,0\r\n");
    writeAll(files.dir / "picture.png", "\x89PNG\r\n");
    struct Case {
        std::vector<std::string> files;
        std::string says;
    };
    const std::string empty = (files.dir / "empty.gpx").string(), bad = (files.dir / "bad.csv").string();
    // Starts with a space because "holds" or "hold" is put directly before it, depending on
    // whether one file or several were given.
    const std::string notWritten = " no camera rows; " + out.string() + " was not written\n";
    // Up to three files are all named, even when one is given twice. Of five, three are named and
    // the rest become "2 more files". A file that can't be read ends the import although the text
    // file before it had good cameras.
    const Case cases[] = {
        {{empty}, "gps-update-cli: " + empty + " holds" + notWritten},
        {{empty, bad}, bad + ":2: X is not a number\ngps-update-cli: " + empty + " and " + bad + " hold" + notWritten},
        {{empty, empty, bad}, "gps-update-cli: " + empty + ", " + empty + " and " + bad + " hold" + notWritten},
        {{empty, bad, empty, bad, empty},
         "gps-update-cli: " + empty + ", " + bad + ", " + empty + " and 2 more files hold" + notWritten},
        // The lines skipped in the files read before are still told.
        {{files.unit.string(), (files.dir / "picture.png").string()},
         files.unit.string() + ":4: X is empty\ngps-update-cli: " + (files.dir / "picture.png").string() +
             ": not a camera file: "},
        {{files.unit.string(), (files.dir / "none.kml").string()},
         "gps-update-cli: Cannot open " + (files.dir / "none.kml").string() + ": No such file or directory.\n"},
    };
    for (const Case& c : cases) {
        const auto r = runCli(importArgs(c.files, out));
        EXPECT_EQ(r.exitCode, 1) << c.says;
        EXPECT_EQ(r.out, "") << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // All cases share one output path, so a file written by mistake in one case would show in
        // the later ones too.
        EXPECT_FALSE(fs::exists(out)) << c.says;
    }
    // The input is good here and only the output folder is missing, so the failure comes from
    // writing.
    const auto r = runCli(importArgs({files.unit.string()}, files.dir / "none" / "out.txt"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("gps-update-cli: Cannot write "), std::string::npos) << r.err;
}

TEST(CliDbImport, ReadsPointsOfInterestFilesAndNamesTheRecordsAndLinesItSkips) {
    TempDir dir;
    const std::string ov2 = buildOv2({row({"1", "151.2153", "-33.8568", "5", "80", "0", "0"})});
    // The file built for one camera has a leading record of 21 bytes and then the camera's record.
    // Adding 10 bytes from offset 21 starts a third record whose stated length is longer than what
    // is left, hence record 3 at byte 50 in the message.
    writeAll(dir / "a.ov2", ov2 + ov2.substr(21, 10));
    // This .csv has no header: the fields are longitude, latitude and a name, and the speed 50 is
    // taken from after the @. The format must therefore be told from the contents, since community
    // files have the same extension.
    writeAll(dir / "b.csv", "-75.69,45.42,\"Speed camera@50\"\r\nnorth,45.42,\"x\"\r\n");
    const auto out = dir / "out.txt";
    const auto r = runCli(importArgs({(dir / "a.ov2").string(), (dir / "b.csv").string()}, out));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "added 2, duplicates 0, skipped 2\n");
    EXPECT_EQ(r.err, (dir / "a.ov2").string() + ":3: byte 50: record runs past the end of the file\n" +
                         (dir / "b.csv").string() + ":2: longitude is not a number\n");
    // The row with Y 45.4200 comes first although its file was read second, so the result is
    // sorted by Y and not left in order of reading.
    EXPECT_EQ(readAll(out), formatDatabaseText({row({"1", "-75.6900", "45.4200", "1", "50", "0", "0"}),
                                                row({"1", "151.2153", "-33.8568", "5", "80", "0", "0"})}));
}

TEST(CliDbExport, WritesTheCamerasOfATextFileAsTheCommunityFileOrGpx) {
    Files files;
    const std::vector<DatabaseRow> cameras{row({"17", "4.8270", "45.7752", "1", "50", "0", "90"}),
                                           row({"18", "4.8300", "45.7800", "2", "70", "1", "180"})};
    struct Case {
        const char* format;
        const char* file;
        std::string bytes;
    };
    // The expected bytes come from the same library functions, so this checks which rows and which
    // format the command picks, not the formats themselves. The blank row of the input must be
    // missing from all four.
    const Case cases[] = {
        {"igo", "out.csv", formatCommunityText(cameras)},
        {"gpx", "out.gpx", buildGpxDocument(cameras)},
        {"ov2", "out.ov2", buildOv2(cameras)},
        {"garmin", "out-poi.csv", formatGarminCsv(cameras)},
    };
    for (const Case& c : cases) {
        const auto out = files.dir / c.file;
        const auto r = runCli({"db", "export", files.unit.string(), "--format", c.format, "-o", out.string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, files.unit.string() + ":4: X is empty\n");
        EXPECT_EQ(readAll(out), c.bytes) << c.format;
    }

    const auto out = files.dir / "out.kml";
    auto r = runCli({"db", "export", files.unit.string(), "--format", "kml", "-o", out.string()});
    // kml is not a format the command accepts. The exact exit status is left open, but the message
    // has to name the option.
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("--format"), std::string::npos) << r.err;
    r = runCli({"db", "export", (files.dir / "none.txt").string(), "--format", "gpx", "-o", out.string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Cannot open"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(out));
}

std::string linesSkipped(const fs::path& file, std::size_t from, std::size_t to, const char* reason) {
    std::string text;
    // Both ends are included, so 3 to 52 gives fifty lines.
    for (std::size_t line = from; line <= to; ++line)
        text += file.string() + ":" + std::to_string(line) + ": " + reason + "\n";
    return text;
}

// A file of blank lines skips every one: fifty of a file say what is wrong, the rest are
// counted, file by file.
TEST(CliDbFiles, SkippedLinesAreToldFiftyAFileThenCounted) {
    TempDir dir;
    const fs::path many = dir / "many.txt", fifty = dir / "fifty.txt", two = dir / "two.csv", lots = dir / "lots.csv";
    const std::string camera = "17,4.8270,45.7752,1,50,0,90\r\n";
    writeAll(many, std::string(DATABASE_TEXT_HEADER) + camera + std::string(51, '\n'));
    writeAll(fifty, std::string(DATABASE_TEXT_HEADER) + std::string(50, '\n') + camera);
    writeAll(two, "X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n4.9,45.8,1,50,0,90\r\nabc,1,1,0,0,0\r\n1,abc,1,0,0,0\r\n");
    // more lines than a read keeps with their reasons
    std::string lotsBytes = "X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\n4.9,45.8,1,50,0,90\n";
    for (int i = 0; i < 1500; ++i) lotsBytes += "1,2\n";
    writeAll(lots, lotsBytes);
    const std::string manyLines = linesSkipped(many, 3, 52, "X is empty");
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // The whole error output is compared, so the order of the messages matters too. In the import
    // the limit starts afresh with each file: many and fifty both get their fifty lines, after the
    // two lines of two.csv.
    const Case cases[] = {
        {{"db", "export", many.string(), "--format", "igo", "-o", (dir / "out.csv").string()},
         manyLines + "… and 1 more line skipped in " + many.string() + "\n"},
        {{"db", "export", fifty.string(), "--format", "gpx", "-o", (dir / "out.gpx").string()},
         linesSkipped(fifty, 2, 51, "X is empty")},
        {{"db", "export", lots.string(), "--format", "igo", "-o", (dir / "out.csv").string()},
         linesSkipped(lots, 3, 52, "2 fields where 6 are expected") + "… and 1450 more lines skipped in " +
             lots.string() + "\n"},
        {importArgs({two.string(), many.string(), fifty.string()}, dir / "out.txt"),
         two.string() + ":3: X is not a number\n" + two.string() + ":4: Y is not a number\n" + manyLines +
             "… and 1 more line skipped in " + many.string() + "\n" + linesSkipped(fifty, 2, 51, "X is empty")},
    };
    for (const Case& c : cases) {
        const auto r = runCli(c.args);
        // Skipped lines alone are no failure, as long as a camera is left.
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, c.err);
    }
    const auto r = runCli(importArgs({lots.string(), two.string()}, dir / "out.txt"));
    // Both files hold the camera at 4.9, 45.8, so one is added and the other is a duplicate. The
    // total of skipped lines, 1500 + 2 = 1502, includes those that were only counted.
    EXPECT_EQ(r.out, "added 1, duplicates 1, skipped 1502\n");
    EXPECT_EQ(r.err, linesSkipped(lots, 3, 52, "2 fields where 6 are expected") + "… and 1450 more lines skipped in " +
                         lots.string() + "\n" + two.string() + ":3: X is not a number\n" + two.string() +
                         ":4: Y is not a number\n");
}

TEST(CliDbFiles, AFileReadAsLatin1IsToldOnce) {
    TempDir dir;
    const fs::path gpx = dir / "pt.gpx";
    // 0xE3 would begin a three-byte UTF-8 character, but a plain o follows, so the text can't be
    // UTF-8. The a after 0xE7 is written as \x61 because a bare a would be read as one more digit
    // of the escape.
    writeAll(gpx, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx>\n<wpt lat=\"41.1\" lon=\"-8.6\"><name>S\xE3o "
                  "Jo\xE3o</name></wpt>\n<wpt lat=\"41.2\" lon=\"-8.7\"><name>Gon\xE7\x61lo</name></wpt>\n</gpx>\n");
    const std::string warning = gpx.string() + ": line 3 holds bytes that are not UTF-8, as the document says it is: "
                                               "they are read as Latin-1 (Windows-1252)\n";
    const std::vector<std::string> commands[] = {
        importArgs({gpx.string()}, dir / "out.txt"),
        {"db", "export", gpx.string(), "--format", "igo", "-o", (dir / "out.csv").string()},
    };
    for (const auto& args : commands) {
        const auto r = runCli(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, warning);
    }
    // Reading the names as Latin-1 costs no cameras: both waypoints arrive.
    EXPECT_EQ(importDatabaseText(dir / "out.txt").rows.size(), 2u);
}

// A track or a route is no list of cameras: an export of it would replace a list with nothing.
TEST(CliDbExport, AFileWithoutCameraRowsWritesNothingAndLeavesTheOutputAsItWas) {
    TempDir dir;
    const fs::path out = dir / "out.gpx";
    // The output already has contents, so the test can tell whether the program opened it for
    // writing before it knew that there were rows to write.
    writeAll(out, "the list before");
    writeAll(dir / "track.gpx", "<gpx><trk><trkseg><trkpt lat=\"1\" lon=\"2\"/></trkseg></trk></gpx>");
    writeAll(dir / "empty.txt", "");
    writeAll(dir / "header.txt", std::string(DATABASE_TEXT_HEADER));
    // Three ways to have no cameras: a GPX file with only a track, a file of no bytes, and a text
    // file with nothing after its header.
    for (const char* name : {"track.gpx", "empty.txt", "header.txt"}) {
        const fs::path file = dir / name;
        const auto r = runCli({"db", "export", file.string(), "--format", "gpx", "-o", out.string()});
        EXPECT_EQ(r.exitCode, 1) << name;
        EXPECT_EQ(r.err,
                  "gps-update-cli: " + file.string() + " holds no camera rows; " + out.string() + " was not written\n");
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(readAll(out), "the list before") << name;
    }
}

// What would take gigabytes ends at once in the limit's message, in 256 MiB: a file of
// blank lines where every line is a row, and a file larger than any camera file is read.
TEST(CliDbFiles, HugeFilesEndInTheLimitsMessageInLittleMemory) {
    TempDir dir;
    const fs::path blank = dir / "blank.txt", huge = dir / "huge.gpx", out = dir / "out.txt";
    // About 5 MB, which is below the size limit, so this file is read and then refused for its
    // number of rows. The header is not counted among the 5000000.
    writeAll(blank, std::string(DATABASE_TEXT_HEADER) + std::string(5'000'000, '\n'));
    writeAll(huge, "");
    // The cast comes before the shift because 8 << 30 does not fit in an int. The file has a size
    // of 8 GiB but no contents to parse, so it can only be refused for its size.
    fs::resize_file(huge, std::uintmax_t(8) << 30); // sparse: no disk is taken
    const std::string tooMany = blank.string() + ": it holds 5000000 rows; at most 23098 are taken.";
    // 23098 * 4096 = 94609408, so this text must change along with the row limit.
    const std::string tooLarge = huge.string() + " is not read: it is larger than 94609408 bytes (4096 for each of the "
                                                 "23098 rows the unit's database holds).";
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // Import, export and convert are all run on the oversized file, since each of them has to
    // check the size before reading.
    const Case cases[] = {
        {importArgs({blank.string()}, out), tooMany},
        {{"db", "export", blank.string(), "--format", "igo", "-o", out.string()}, tooMany},
        {importArgs({huge.string()}, out), tooLarge},
        {{"db", "export", huge.string(), "--format", "gpx", "-o", out.string()}, tooLarge},
        {{"db", "convert", huge.string(), "--kml", (dir / "huge.kml").string()}, tooLarge},
    };
    for (const Case& c : cases) {
        const auto r = runCliInLittleMemory(c.args, 256 << 20);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_EQ(r.err, "gps-update-cli: " + c.says + "\n");
        EXPECT_EQ(r.out, "");
    }
    // No case may leave an output behind, not even an empty one, so these checks run once after
    // all of them.
    for (const char* name : {"out.txt", "huge.kml", "huge.dfu"}) EXPECT_FALSE(fs::exists(dir / name)) << name;
}

} // namespace
