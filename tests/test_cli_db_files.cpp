// gps-update-cli db import / db export: camera files of every format merged into the
// unit's text file, and the unit's text file written as other formats.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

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
    EXPECT_EQ(r.out, "added 5, duplicates 1, skipped 3\n");
    EXPECT_EQ(r.err, files.unit.string() + ":4: X is empty\n" + files.community.string() + ":3: X is not a number\n" +
                         files.gpx.string() + ":7: lon is missing\n");
    std::vector<DatabaseRow> expected{
        row({"17", "4.8270", "45.7752", "1", "50", "0", "90"}),
        row({"18", "4.8300", "45.7800", "2", "70", "1", "180"}),
        row({"2", "-71.0500", "42.3600", "3", "40", "0", "0"}),
        row({"1", "151.2153", "-33.8568", "5", "80", "2", "45"}),
        row({"1", "10.0000", "26.0000", "4", "30", "0", "270"}),
    };
    sortRowsByY(expected);
    EXPECT_EQ(readAll(out), formatDatabaseText(expected));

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
    const std::string noRows = "gps-update-cli: no camera rows were read; " + out.string() + " was not written\n";
    const Case cases[] = {
        {{(files.dir / "empty.gpx").string()}, noRows},
        {{(files.dir / "empty.gpx").string(), (files.dir / "bad.csv").string()},
         (files.dir / "bad.csv").string() + ":2: X is not a number\n" + noRows},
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
        EXPECT_FALSE(fs::exists(out)) << c.says;
    }
    const auto r = runCli(importArgs({files.unit.string()}, files.dir / "none" / "out.txt"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("gps-update-cli: Cannot write "), std::string::npos) << r.err;
}

TEST(CliDbImport, ReadsPointsOfInterestFilesAndNamesTheRecordsAndLinesItSkips) {
    TempDir dir;
    const std::string ov2 = buildOv2({row({"1", "151.2153", "-33.8568", "5", "80", "0", "0"})});
    writeAll(dir / "a.ov2", ov2 + ov2.substr(21, 10));
    writeAll(dir / "b.csv", "-75.69,45.42,\"Speed camera@50\"\r\nnorth,45.42,\"x\"\r\n");
    const auto out = dir / "out.txt";
    const auto r = runCli(importArgs({(dir / "a.ov2").string(), (dir / "b.csv").string()}, out));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "added 2, duplicates 0, skipped 2\n");
    EXPECT_EQ(r.err, (dir / "a.ov2").string() + ":3: byte 50: record runs past the end of the file\n" +
                         (dir / "b.csv").string() + ":2: longitude is not a number\n");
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
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("--format"), std::string::npos) << r.err;
    r = runCli({"db", "export", (files.dir / "none.txt").string(), "--format", "gpx", "-o", out.string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Cannot open"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(out));
}

} // namespace
