// Garmin POI Loader CSV files (and TomTom's .asc text files of the same lines): the field
// forms they come in, the values in the name and the comment, lines that are skipped with
// their reason, how their content is told from the camera text file's, our own lines, and
// files that gpsbabel writes and reads.

#include <gtest/gtest.h>

#include <filesystem>

#include "database/camera_file.h"
#include "database/community_text.h"
#include "database/garmin_csv.h"
#include "support/camera_read_checks.h"
#include "support/file_bytes.h"
#include "support/run_process.h"
#include "support/temp_dir.h"
#include "support/unicsv_points.h"

using namespace gpsu::db;
using gpsu::test::Cells;
using gpsu::test::cellsOf;
using gpsu::test::readAll;
using gpsu::test::TempDir;
using gpsu::test::writeAll;

namespace {

// One parse to check: bytes go to parseGarminCsv, and rows, lines and skipped are what it must
// give back. The name only labels a failure.
struct CsvCase {
    const char* name;
    std::string bytes;
    std::vector<Cells> rows;
    std::vector<std::size_t> lines;
    // Cases without bad lines leave this out, and the empty default then demands that nothing was
    // skipped.
    std::vector<SkippedLine> skipped = {};
};

TEST(GarminCsv, LinesGiveCamerasWithTheirValuesFromTheNameAndTheComment) {
    // A name without a TYPE gives 1, and other values not found give 0. Coordinates are rounded to
    // four decimals, so 1.23455 becomes 1.2346. A speed counts only after an @: "Camera@30" gives
    // 30, "Camera 50 km/h" gives 0.
    const CsvCase cases[] = {
        {"quoted and bare fields, blanks around them, CR LF and LF",
         "-75.69,45.42,\"Speed camera@50\"\r\n 4.827 , 45.7752 ,Camera@30\n\"1\",\"2\",\"x\"",
         {{"1", "-75.6900", "45.4200", "1", "50", "0", "0"},
          {"2", "4.8270", "45.7752", "1", "30", "0", "0"},
          {"3", "1.0000", "2.0000", "1", "0", "0", "0"}},
         {1, 2, 3}},
        {"doubled quotes are one, commas inside quotes are text",
         "1,2,\"The \"\"A14\"\", km 7, camera@40\",\"Direction Type : 1, Direction : 90\"\r\n"
         "1,2,\"\"\"\"\r\n",
         {{"1", "1.0000", "2.0000", "1", "40", "1", "90"}, {"2", "1.0000", "2.0000", "1", "0", "0", "0"}},
         {1, 2}},
        {"our own lines; a name's TYPE, not the comment's",
         "4.8270,45.7752,\"TYPE 3@50\",\"Direction Type : 2, Direction : 180\"\r\n"
         "4.8270,45.7752,\"Camera\",\"Type : 5\"\r\n",
         {{"1", "4.8270", "45.7752", "3", "50", "2", "180"}, {"2", "4.8270", "45.7752", "1", "0", "0", "0"}},
         {1, 2}},
        {"comments: bare with commas, semicolons, without commas, without keys, a quoted field after",
         "1,2,Camera@50,Direction Type : 1, Direction : 270\n"
         "1,2,x,\"direction : 45; DIRECTION TYPE : 2\"\n"
         "1,2,x,Direction Type : 1 Direction : 30\n"
         "1,2,x,\"fixed camera, both ways\"\n"
         "1,2,x,\"Direction : 7\",\"Direction : 8\"\n"
         "1,2,x,,Direction : 5;\n",
         {{"1", "1.0000", "2.0000", "1", "50", "1", "270"},
          {"2", "1.0000", "2.0000", "1", "0", "2", "45"},
          {"3", "1.0000", "2.0000", "1", "0", "1", "30"},
          {"4", "1.0000", "2.0000", "1", "0", "0", "0"},
          {"5", "1.0000", "2.0000", "1", "0", "0", "7"},
          {"6", "1.0000", "2.0000", "1", "0", "0", "5"}},
         {1, 2, 3, 4, 5, 6}},
        {"byte-order mark, blank and comment lines passed over, lone CR",
         "\xEF\xBB\xBF; TomTom points\r\n\r\n  \r\n  ; more\r1,2,a\r\n",
         {{"1", "1.0000", "2.0000", "1", "0", "0", "0"}},
         {5}},
        {"a bad line is skipped with its reason, the lines after it are read",
         "abc,1,x\n1,95,x\n1,2\n1\n1,2,\"open\n1,2,\"a\"b,c\n1,2,TYPE 300\n1,2,x@256\n1,2,x,Direction : 70000\n"
         ",2,x\n1.23455,-1.23455,\"Camera 50 km/h\"\n",
         {{"1", "1.2346", "-1.2346", "1", "0", "0", "0"}},
         {11},
         {{1, "longitude is not a number"},
          {2, "latitude is out of range (-90 to 90)"},
          {3, "2 fields where 3 or 4 are expected"},
          {4, "1 field where 3 or 4 are expected"},
          {5, "a quote is not closed"},
          {6, "text follows a closing quote"},
          {7, "TYPE is out of range (0 to 255)"},
          {8, "SPEED is out of range (0 to 255)"},
          {9, "Direction in the description is out of range (0 to 65535)"},
          {10, "longitude is empty"}}},
        {"nothing but comments", "; none\r\n", {}, {}},
    };
    for (const CsvCase& c : cases) {
        const CameraFileRead read = parseGarminCsv(c.bytes);
        // Bad lines are not an error of the whole read: neither ten skipped lines nor a text of
        // comments alone may set it.
        EXPECT_EQ(read.error, "") << c.name;
        EXPECT_EQ(read.format, CameraFormat::GarminCsv) << c.name;
        EXPECT_EQ(cellsOf(read.rows), c.rows) << c.name;
        EXPECT_EQ(read.rowLines, c.lines) << c.name;
        // The reasons are compared word for word along with their line numbers, so a change to a
        // message's wording has to be made here as well.
        EXPECT_EQ(read.skipped, c.skipped) << c.name;
    }
}

TEST(GarminCsv, TheContentTellsItFromTheCameraTextFileAndTheNameDecidesTheRest) {
    // The same data line comes again below without this header, and there it gives no row even
    // though the format is still recognised.
    const std::string community = std::string(COMMUNITY_TEXT_HEADER) + "4.8270,45.7752,1,50,0,90\r\n";
    struct Case {
        std::string bytes;
        const char* name;
        CameraFormat format;
        std::size_t rows;
        // Lines passed over silently are not counted here, but the two heading lines of the
        // gpsbabel case are, since they do not start with a semicolon.
        std::size_t skipped = 0;
    };
    // Text in the third field makes it Garmin CSV under .csv, .txt or no extension. Bare 1,2,3
    // says too little by itself: named cams.csv it is taken for the camera text file, named cams
    // it stays Unknown.
    const Case cases[] = {
        {"-75.69,45.42,\"Speed camera@50\"\r\n", "cams.csv", CameraFormat::GarminCsv, 1},
        {"-75.69,45.42,Speed camera@50\r\n", "cams.txt", CameraFormat::GarminCsv, 1},
        {"\r\n; made by hand\r\n1,2,\"3\"\r\n", "cams", CameraFormat::GarminCsv, 1},
        {community, "cams.asc", CameraFormat::CommunityText, 1},
        // Six numbers, or three, are the camera text file without its header.
        {"4.8270,45.7752,1,50,0,90\r\n", "cams.csv", CameraFormat::CommunityText, 0},
        {"1,2,3\r\n", "cams.csv", CameraFormat::CommunityText, 0},
        {"1,2,3\r\n", "cams", CameraFormat::Unknown, 0},
        {"1,200,x\r\n", "cams", CameraFormat::Unknown, 0},
        // What gpsbabel writes as TomTom text: a heading of its own first.
        {"TomTom Navigator Places of Interest\r\nPoints\r\n4.827000,45.775250,\"Speed camera@50\"\r\n", "cams.ASC",
         CameraFormat::GarminCsv, 1, 2},
    };
    for (const Case& c : cases) {
        const CameraFileRead read = readCameraBytes(c.bytes, c.name);
        EXPECT_EQ(read.format, c.format) << c.name << ": " << c.bytes;
        EXPECT_EQ(read.rows.size(), c.rows) << c.name << ": " << c.bytes;
        EXPECT_EQ(read.skipped.size(), c.skipped) << c.name << ": " << c.bytes;
    }
    // The names are C strings, so their characters are compared; EXPECT_EQ would compare the
    // pointers.
    EXPECT_STREQ(cameraFormatName(CameraFormat::GarminCsv), "Garmin CSV");
    EXPECT_STREQ(cameraFormatName(CameraFormat::Ov2), "OV2");
}

TEST(GarminCsvWriter, EachCameraIsALineOfItsValuesAsTheUnitShowsThem) {
    // The second row has an X that is no number and the third is empty; both are left out without
    // a line. The last shows that cells are normalised before writing: " +7.1 " becomes 7.1000,
    // "+5" becomes 5 and "050" becomes 50.
    const std::vector<DatabaseRow> rows{
        {{"17", "4.8270", "45.7752", "1", "50", "2", "90"}, RowOrigin::Camera},
        {{"x", "abc", "1", "1", "0", "0", "0"}, RowOrigin::Camera},
        {{"", "", "", "", "", "", ""}, RowOrigin::Camera},
        {{"9", " +7.1 ", "-3", "+5", "050", "0", "65535"}, RowOrigin::Imported},
    };
    EXPECT_EQ(formatGarminCsv(rows), "4.8270,45.7752,\"TYPE 1@50\",\"Direction Type : 2, Direction : 90\"\r\n"
                                     "7.1000,-3.0000,\"TYPE 5@50\",\"Direction Type : 0, Direction : 65535\"\r\n");
    // There is no heading line, so no rows means no bytes at all.
    EXPECT_EQ(formatGarminCsv({}), "");
}

// Rows as the unit gives them, the extremes of every value among them.
const std::vector<DatabaseRow> UNIT_ROWS{
    {{"17", "4.8270", "45.7752", "1", "50", "0", "90"}, RowOrigin::Camera},
    {{"31", "4.8297", "45.7790", "1", "0", "1", "90"}, RowOrigin::UserPoint},
    {{"5", "-180.0000", "-90.0000", "255", "255", "2", "65535"}, RowOrigin::Camera},
    {{"6", "180.0000", "90.0000", "0", "0", "255", "0"}, RowOrigin::Camera},
    {{"7", "-0.0005", "0.0000", "13", "110", "1", "359"}, RowOrigin::Imported},
};

TEST(GarminCsv, RowsWrittenAndReadBackAreTheSameRowsWhateverTheFileIsCalled) {
    TempDir dir;
    for (const char* name : {"cams.csv", "cams.asc", "cams.txt"}) {
        // An empty string means the file was written. Without it the checks below would have
        // nothing to read, so the test stops here.
        ASSERT_EQ(writeGarminCsvFile(dir / name, UNIT_ROWS), "") << name;
        const CameraFileRead back = readCameraFile(dir / name);
        EXPECT_EQ(back.format, CameraFormat::GarminCsv) << name;
        EXPECT_TRUE(back.skipped.empty()) << name;
        // The lines carry no IDX, so 17, 31, 5, 6 and 7 cannot come back; the originals are
        // renumbered before they are compared.
        EXPECT_EQ(back.rows, gpsu::test::renumbered(UNIT_ROWS)) << name;
    }
}

TEST(GarminCsvGpsbabel, ItsPoiFilesReadAndOursGiveItEveryPoint) {
    const std::string gpsbabel = gpsu::test::findProgram("gpsbabel");
    // This ends the test as skipped, not failed, on a machine without the program.
    if (gpsbabel.empty()) GTEST_SKIP() << "gpsbabel is not on PATH (scripts/setup installs it)";
    TempDir dir;
    auto run = [&](std::vector<std::string> args) {
        const auto r = gpsu::test::runProcess(gpsbabel, args);
        // An ASSERT here would leave only the lambda, not the test, so a failed run is recorded
        // with gpsbabel's error output and the test goes on.
        EXPECT_EQ(r.exitCode, 0) << r.err;
    };

    // Its POI Loader lines (bare fields, the commas of texts dropped) and its TomTom text.
    writeAll(
        dir / "in.gpx",
        "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"t\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
        "<wpt lat=\"45.7752\" lon=\"4.827\"><name>Speed camera@50</name>"
        "<desc>Direction Type : 1, Direction : 90</desc></wpt>\n"
        "<wpt lat=\"-33.85681\" lon=\"151.21532\"><name>TYPE 2@60</name></wpt>\n"
        "<wpt lat=\"0.25\" lon=\"-0.5\"><name>Camera</name></wpt>\n</gpx>\n");
    // X is the longitude, so each pair is the other way round from the lat and lon of the GPX. The
    // first description loses its comma on the way and must still give 1 and 90.
    const std::vector<Cells> expected{{"1", "4.8270", "45.7752", "1", "50", "1", "90"},
                                      {"2", "151.2153", "-33.8568", "2", "60", "0", "0"},
                                      {"3", "-0.5000", "0.2500", "1", "0", "0", "0"}};
    run({"-i", "gpx", "-f", (dir / "in.gpx").string(), "-o", "garmin_poi", "-F", (dir / "babel.csv").string()});
    const CameraFileRead poi = readCameraFile(dir / "babel.csv");
    EXPECT_EQ(poi.format, CameraFormat::GarminCsv);
    EXPECT_TRUE(poi.skipped.empty());
    EXPECT_EQ(cellsOf(poi.rows), expected);

    run({"-i", "gpx", "-f", (dir / "in.gpx").string(), "-o", "tomtom_asc", "-F", (dir / "babel.asc").string()});
    // Skipped lines are not checked for this file, because the heading gpsbabel puts first is
    // counted among them.
    const CameraFileRead asc = readCameraFile(dir / "babel.asc");
    EXPECT_EQ(asc.format, CameraFormat::GarminCsv);
    std::vector<Cells> withoutDirection = expected;
    // Only the first point had a description; the other two already hold 0 in both cells.
    withoutDirection[0][COL_DIRTYPE] = withoutDirection[0][COL_DIRECTION] = "0"; // no comment in .asc
    EXPECT_EQ(cellsOf(asc.rows), withoutDirection);

    // Ours read by it: every point at its place, under its name.
    ASSERT_EQ(writeGarminCsvFile(dir / "ours.csv", UNIT_ROWS), "");
    run({"-i", "garmin_poi", "-f", (dir / "ours.csv").string(), "-o", "unicsv", "-F", (dir / "back.csv").string()});
    const std::vector<gpsu::test::UnicsvPoint> points = gpsu::test::unicsvPoints(dir / "back.csv");
    // The loop indexes UNIT_ROWS by the position of each point, so a longer list would read past
    // its end.
    ASSERT_EQ(points.size(), UNIT_ROWS.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Points are matched by position, which relies on gpsbabel keeping the order of the file.
        const DatabaseRow& row = UNIT_ROWS[i];
        EXPECT_DOUBLE_EQ(points[i].latitude, std::stod(row[COL_Y])) << points[i].line;
        EXPECT_DOUBLE_EQ(points[i].longitude, std::stod(row[COL_X])) << points[i].line;
        // It keeps the quotes in the text, and ends a field at the comma inside the comment.
        EXPECT_NE(points[i].name.find("TYPE " + row[COL_TYPE] + "@" + row[COL_SPEED]), std::string::npos)
            << points[i].line;
    }
}

} // namespace
