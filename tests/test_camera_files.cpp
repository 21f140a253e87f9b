// Camera files of other formats: which reader a file gets, what each reader takes and
// what it skips (with the line and the reason), the writers' bytes, files that go out
// and come back as the same rows, and GPX that another program writes and reads.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "database/camera_file.h"
#include "database/community_text.h"
#include "database/gpx_file.h"
#include "database/kml_export.h"
#include "database/kml_import.h"
#include "database/text_file.h"
#include "support/camera_read_checks.h"
#include "support/file_bytes.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

using namespace gpsu::db;
using gpsu::test::readAll;
using gpsu::test::TempDir;
using gpsu::test::writeAll;
using Cells = std::array<std::string, COLUMN_COUNT>;
namespace fs = std::filesystem;

namespace {

// The tests hand whole files, as byte strings or as files in a temporary folder, to the camera
// readers and compare the rows, the skipped lines and the line numbers with tables written out by
// hand. Rows are compared through their cells, so a table need not name an origin; expectRead
// looks at the origin on its own. The community text and GPX writers are compared with exact
// bytes, and then UNIT_ROWS goes out through each writer and back through readCameraFile, with
// sameRowsRenumbered giving what must return. The last test passes files through the gpsbabel
// program and is skipped where that program is not found.
std::vector<Cells> cellsOf(const std::vector<DatabaseRow>& rows) {
    std::vector<Cells> cells;
    for (const auto& r : rows) cells.push_back(r.cells);
    return cells;
}

// What a camera file gives back for rows written into it: the same value cells in the
// same order, numbered 1, 2, …, all camera rows; KML carries no DIRTYPE, which comes back 0.
std::vector<DatabaseRow> sameRowsRenumbered(std::vector<DatabaseRow> rows, bool withoutDirType = false) {
    // The old IDX is dropped for the place in the file: UNIT_ROWS with 17, 31, 5, 6, 7 must come
    // back as 1, 2, 3, 4, 5.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i][COL_IDX] = std::to_string(i + 1);
        // The row that went out as a UserPoint is expected back as a Camera too, because the
        // origin is not among the cells that are written.
        rows[i].origin = RowOrigin::Camera;
        if (withoutDirType) rows[i][COL_DIRTYPE] = "0";
    }
    return rows;
}

// One input and what a reader must make of it. The tables fill it by position, so the order of the
// fields matters, and the fields with a default may be left off at the end.
struct ReaderCase {
    const char* name;
    std::string bytes;
    std::vector<Cells> rows;
    // A case that leaves this out still demands something: no line may have been skipped.
    std::vector<SkippedLine> skipped = {};
    // Left empty, the line numbers are not compared at all, unlike skipped, where empty means
    // none.
    std::vector<std::size_t> lines = {}; // of the rows, when given
};

// Shared by the community text, GPX and KML tables. The checks are EXPECTs labelled with the name
// of the case, so one bad case does not hide the ones after it.
void expectRead(const CameraFileRead& read, const ReaderCase& c) {
    EXPECT_EQ(read.error, "") << c.name;
    EXPECT_EQ(cellsOf(read.rows), c.rows) << c.name;
    EXPECT_EQ(read.skipped, c.skipped) << c.name;
    // rowLines runs parallel to rows, one line number for each row, and this is checked even when
    // a case gives no lines.
    EXPECT_EQ(read.rowLines.size(), read.rows.size()) << c.name;
    if (!c.lines.empty()) {
        EXPECT_EQ(read.rowLines, c.lines) << c.name;
    }
    for (const auto& row : read.rows) EXPECT_EQ(row.origin, RowOrigin::Camera) << c.name;
}

const std::string HEADER = "X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n";

TEST(CommunityText, RowsAreNumberedAndTheirCellsLookLikeTheUnitsRows) {
    // The range is checked on the number as written, before it is rounded to four decimals:
    // -180.00001 would round to -180.0000 and is still refused, while 179.99996 is in range and
    // becomes 180.0000. A value that rounds to zero loses its minus sign, so -0.00004 gives
    // 0.0000. A half goes away from zero on both sides: 1.23455 gives 1.2346 and -1.23455 gives
    // -1.2346, but 1.234549999 gives 1.2345.
    const ReaderCase cases[] = {
        {"CR LF lines",
         HEADER + "4.827,45.7752,1,50,0,90\r\n-0.0005,-37.5,2,0,1,65535\r\n",
         {{"1", "4.8270", "45.7752", "1", "50", "0", "90"}, {"2", "-0.0005", "-37.5000", "2", "0", "1", "65535"}}},
        {"byte-order mark, names in any case with blanks, further columns, LF and lone CR",
         "\xEF\xBB\xBF x , Y,type,Speed,DirType,DIRECTION,NAME\n1,2,3,4,5,6,extra\r7,8,9,10,11,12",
         {{"1", "1.0000", "2.0000", "3", "4", "5", "6"}, {"2", "7.0000", "8.0000", "9", "10", "11", "12"}}},
        {"four decimals, rounded to the nearest, halves away from zero",
         HEADER + "1.23455,-1.23455,1,0,0,0\n1.234549999,45,1,0,0,0\n+0.00004,-0.00004,1,0,0,0\n"
                  ".5,-.5,1,0,0,0\n1e1,-2.5E-1,1,0,0,0\n179.99996,-89.99995,1,0,0,0\n 007.10 , 3 ,+5, 050 ,0,359\n",
         {{"1", "1.2346", "-1.2346", "1", "0", "0", "0"},
          {"2", "1.2345", "45.0000", "1", "0", "0", "0"},
          {"3", "0.0000", "0.0000", "1", "0", "0", "0"},
          {"4", "0.5000", "-0.5000", "1", "0", "0", "0"},
          {"5", "10.0000", "-0.2500", "1", "0", "0", "0"},
          {"6", "180.0000", "-90.0000", "1", "0", "0", "0"},
          {"7", "7.1000", "3.0000", "5", "50", "0", "359"}}},
        {"the extremes are in range, anything beyond is not",
         HEADER + "180,90,1,0,0,0\n-180.000,-90.0000000,1,0,0,0\n180.0001,0,1,0,0,0\n-180.00001,0,1,0,0,0\n"
                  "0,90.00001,1,0,0,0\n0,-91,1,0,0,0\n1e3,0,1,0,0,0\n1000000000000,0,1,0,0,0\n1e-400,-1e400,1,0,0,0\n",
         {{"1", "180.0000", "90.0000", "1", "0", "0", "0"}, {"2", "-180.0000", "-90.0000", "1", "0", "0", "0"}},
         {{4, "X is out of range (-180 to 180)"},
          {5, "X is out of range (-180 to 180)"},
          {6, "Y is out of range (-90 to 90)"},
          {7, "Y is out of range (-90 to 90)"},
          {8, "X is out of range (-180 to 180)"},
          {9, "X is out of range (-180 to 180)"},
          {10, "Y is out of range (-90 to 90)"}}},
        {"a bad line is skipped with its reason, the lines after it are read",
         HEADER + "abc,1,1,0,0,0\n1,,1,0,0,0\n1,2,3\n1,2,256,0,0,0\n1,2,1,-5,0,0\n1,2,1,50,x,0\n1,2,1,50,0,90.5\n"
                  "nan,1,1,0,0,0\n0x10,1,1,0,0,0\n1.2.3,1,1,0,0,0\n-,1,1,0,0,0\n1e,1,1,0,0,0\n1,2,1,50,0,65536\n"
                  "4.8,45.7,1,50,0,90\n",
         {{"1", "4.8000", "45.7000", "1", "50", "0", "90"}},
         {{2, "X is not a number"},
          {3, "Y is empty"},
          {4, "3 fields where 6 are expected"},
          {5, "TYPE is out of range (0 to 255)"},
          {6, "SPEED is out of range (0 to 255)"},
          {7, "DIRTYPE is not a whole number"},
          {8, "DIRECTION is not a whole number"},
          {9, "X is not a number"},
          {10, "X is not a number"},
          {11, "X is not a number"},
          {12, "X is not a number"},
          {13, "X is not a number"},
          {14, "DIRECTION is out of range (0 to 65535)"}}},
        {"blank lines and repeated headers give no row and no complaint",
         "\r\n  \r\nx,y,type,speed,dirtype,direction\r\n1,2,1,0,0,0\r\n\r\n" + HEADER + "3,4,1,0,0,0",
         {{"1", "1.0000", "2.0000", "1", "0", "0", "0"}, {"2", "3.0000", "4.0000", "1", "0", "0", "0"}},
         {},
         {4, 7}},
        {"a header alone", HEADER, {}},
    };
    for (const ReaderCase& c : cases) expectRead(parseCommunityText(c.bytes), c);
}

TEST(CommunityText, AFileThatDoesNotStartWithTheHeaderIsRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {"4.8,45.7,1,50,0,90\r\n", "line 1 is not the header X,Y,TYPE,SPEED,DIRTYPE,DIRECTION"},
        {"\r\nX,Y,TYPE,SPEED,DIRTYPE\r\n1,2,1,0,0,0\r\n", "line 2 is not the header X,Y,TYPE,SPEED,DIRTYPE,DIRECTION"},
        {"Y,X,TYPE,SPEED,DIRTYPE,DIRECTION\r\n", "line 1 is not the header X,Y,TYPE,SPEED,DIRTYPE,DIRECTION"},
    };
    for (const auto& [bytes, error] : cases) {
        const auto read = parseCommunityText(bytes);
        EXPECT_EQ(read.error, error) << bytes;
        // A refused file must give no rows, even where lines that would be good follow, as
        // 1,2,1,0,0,0 does in the second case.
        EXPECT_TRUE(read.rows.empty()) << bytes;
    }
}

// ASCII text as UTF-16LE.
std::string utf16(std::string_view ascii) {
    std::string bytes;
    // Low byte first, then a zero byte. The braces append two characters as a list, so the zero is
    // kept and does not end a string. This holds for ASCII, whose high byte is zero.
    for (char c : ascii) bytes += {c, '\0'};
    return bytes;
}

const std::string GPX11 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<gpx version=\"1.1\" creator=\"hand\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n";

// The place comes from the lat and lon attributes, and the other cells from lines of "key :
// value". Keys not given leave TYPE 1 and SPEED, DIRTYPE and DIRECTION 0. One text is used, not a
// mix: a desc with Speed Limit : 70 wins over a cmt with Type : 9, so the row has TYPE 1 and SPEED
// 70, while a desc without a key gives way to the cmt.
TEST(GpxFile, WaypointsTakeTheirValuesFromTheDescriptionOrTheDefaults) {
    // In the Latin-1 case each of the 40 accented letters takes one byte in the file and two in
    // UTF-8. A position in the converted text, looked up in the original bytes, would lie 40 bytes
    // too far, beyond the blank lines at the end, and would give a later line than the 3 expected
    // here.
    const ReaderCase cases[] = {
        {"1.1, the KML export's description",
         GPX11 + "<wpt lat=\"45.7752\" lon=\"4.827\"><name>17</name><desc>longitude : 4.8270\nlatitude : 45.7752\n"
                 "Type : 2\nSpeed Limit : 60\nDirection : 180</desc></wpt>\n</gpx>\n",
         {{"1", "4.8270", "45.7752", "2", "60", "0", "180"}}},
        {"1.0, keys in any case in the comment; a waypoint without a description; routes and tracks",
         "<?xml version=\"1.0\"?>\n<gpx version=\"1.0\" xmlns=\"http://www.topografix.com/GPX/1/0\">\n"
         "<wpt lat=\"-33.8568\" lon=\"151.2153\"><cmt>type : 5\nspeed limit: 80\nDIRECTION : 45\ndirection type : "
         "2</cmt></wpt>\n"
         "<wpt lat=\"0\" lon=\"-0.00004\"><name>plain</name><desc>a camera</desc></wpt>\n"
         "<rte><rtept lat=\"1\" lon=\"1\"/></rte><trk><trkseg><trkpt lat=\"2\" lon=\"2\"/></trkseg></trk>\n</gpx>\n",
         {{"1", "151.2153", "-33.8568", "5", "80", "2", "45"}, {"2", "0.0000", "0.0000", "1", "0", "0", "0"}}},
        {"the description counts once it holds a key; missing keys keep their defaults",
         GPX11 + "<wpt lat=\"1\" lon=\"2\"><desc>Speed camera</desc><cmt>Type : 3</cmt></wpt>\n"
                 "<wpt lat=\"1\" lon=\"2\"><desc>Speed Limit : 70</desc><cmt>Type : 9</cmt></wpt>\n</gpx>",
         {{"1", "2.0000", "1.0000", "3", "0", "0", "0"}, {"2", "2.0000", "1.0000", "1", "70", "0", "0"}}},
        {"prefixed elements",
         "<g:gpx xmlns:g=\"http://www.topografix.com/GPX/1/1\"><g:wpt lat=\"10\" lon=\"20\"><g:desc>Type : 4</g:desc>"
         "</g:wpt></g:gpx>",
         {{"1", "20.0000", "10.0000", "4", "0", "0", "0"}}},
        {"bad waypoints are skipped with the line of their wpt",
         GPX11 + "<wpt lon=\"1\"/>\n<wpt lat=\"1\" lon=\"east\"/>\n<wpt lat=\"90.0001\" lon=\"1\"/>\n"
                 "<wpt lat=\"1\" lon=\"-180.5\"/>\n<wpt lat=\"1\" lon=\"1\"><desc>Speed Limit : fast</desc></wpt>\n"
                 "<wpt lat=\"1\" lon=\"1\"><desc>Type : 300</desc></wpt>\n<wpt lat=\" 90 \" lon=\"-180\"/>\n</gpx>\n",
         {{"1", "-180.0000", "90.0000", "1", "0", "0", "0"}},
         {{3, "lat is missing"},
          {4, "lon is not a number"},
          {5, "lat is out of range (-90 to 90)"},
          {6, "lon is out of range (-180 to 180)"},
          {7, "Speed Limit in the description is not a whole number"},
          {8, "Type in the description is out of range (0 to 255)"}},
         {9}},
        {"UTF-16 with its byte-order mark: the lines are those of its characters",
         "\xFF\xFE" + utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<gpx>\n<wpt lat=\"1\" lon=\"2\"/>\n"
                            "<wpt lat=\"x\" lon=\"2\"/></gpx>"),
         {{"1", "2.0000", "1.0000", "1", "0", "0", "0"}},
         {{4, "lat is not a number"}},
         {3}},
        {"Latin-1: the lines are those of its characters",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<gpx><wpt lat=\"1\" lon=\"2\"><name>" +
             std::string(40, '\xE9') + "</name></wpt>\n<wpt lat=\"x\" lon=\"2\"/>\n\n\n\n</gpx>",
         {{"1", "2.0000", "1.0000", "1", "0", "0", "0"}},
         {{3, "lat is not a number"}},
         {2}},
        {"no waypoints", GPX11 + "</gpx>", {}},
    };
    for (const ReaderCase& c : cases) expectRead(parseGpx(c.bytes), c);
}

// KML writes longitude first, the other way round from the lat and lon of a GPX waypoint here. A
// blank after the comma still belongs to the same point, as in "-71.05, 42.36", but a blank
// between two complete groups starts a second point, and the placemark is skipped. A third number,
// the altitude, is ignored.
TEST(KmlImport, PlacemarksWithAPointAreCamerasWhereverTheyLie) {
    // A bad value in the description drops the whole placemark instead of falling back to the
    // default: Direction : -1 loses a camera whose coordinates are good.
    const ReaderCase cases[] = {
        {"folders, blanks and line breaks around the numbers, no altitude",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document>\n"
         "<Placemark><name>a</name><Point><coordinates>\n  4.8270,45.7752,0\n  </coordinates></Point></Placemark>\n"
         "<Folder><Folder><Placemark><Point><coordinates>-71.05, 42.36</coordinates></Point>"
         "<description>Type : 7\nSpeed Limit : 40</description></Placemark></Folder></Folder>\n"
         "</Document></kml>\n",
         {{"1", "4.8270", "45.7752", "1", "0", "0", "0"}, {"2", "-71.0500", "42.3600", "7", "40", "0", "0"}},
         {},
         {3, 6}},
        {"placemarks that are no camera point are skipped with the line of their Placemark",
         "<kml xmlns=\"http://earth.google.com/kml/2.1\"><Document>\n"
         "<Placemark><LineString><coordinates>1,1 2,2</coordinates></LineString></Placemark>\n"
         "<Placemark><Point><coordinates>1,1,0 2,2,0</coordinates></Point></Placemark>\n"
         "<Placemark><Point><coordinates>abc,1</coordinates></Point></Placemark>\n"
         "<Placemark><Point><coordinates>1,-90.5</coordinates></Point></Placemark>\n"
         "<Placemark><Point/></Placemark>\n"
         "<Placemark><Point><coordinates>5</coordinates></Point></Placemark>\n"
         "<Placemark><Point><coordinates>1,1</coordinates></Point><description>Direction : "
         "-1</description></Placemark>\n"
         "<Placemark><Point><coordinates>180,-90,12.5</coordinates></Point></Placemark>\n"
         "</Document></kml>",
         {{"1", "180.0000", "-90.0000", "1", "0", "0", "0"}},
         {{2, "not a point"},
          {3, "the coordinates hold more than one point"},
          {4, "longitude is not a number"},
          {5, "latitude is out of range (-90 to 90)"},
          {6, "the point has no coordinates"},
          {7, "the coordinates are not longitude,latitude"},
          {8, "Direction in the description is out of range (0 to 65535)"}}},
    };
    for (const ReaderCase& c : cases) expectRead(parseKml(c.bytes), c);
}

// Files saved by older programs say UTF-8 (or nothing, which means the same) and hold
// Latin-1: read all the same, and the user told where.
TEST(XmlEncoding, ADocumentSaidToBeUtf8ThatHoldsOtherBytesIsReadAsLatin1WithOneWarning) {
    const std::string latin1 = "line 2 holds bytes that are not UTF-8, as the document says it is: they are read as "
                               "Latin-1 (Windows-1252)";
    // These 200 bytes become 400 in UTF-8, enough to move the line of the bad waypoint after them
    // if positions in the two texts were mixed up.
    const std::string name = "<name>" + std::string(200, '\xE9') + "</name>";
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> warnings;
        // The line of the waypoint with lat="x", placed after the odd bytes so that its number
        // shows whether the lines are still counted rightly.
        std::size_t skippedLine;
    };
    const Case cases[] = {
        {"declared UTF-8",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx><wpt lat=\"1\" lon=\"2\">" + name +
             "</wpt>\n\n<wpt lat=\"x\" lon=\"2\"/>\n</gpx>",
         {latin1},
         4},
        {"no declaration, Windows-1252 quotes, a second bad line",
         "<gpx>\n<wpt lat=\"1\" lon=\"2\"><desc>\x93Radar\x94</desc></wpt>\n<wpt lat=\"x\" lon=\"2\">"
         "<name>\xE9</name></wpt>\n</gpx>",
         {latin1},
         3},
        {"a byte-order mark, then a cut sequence",
         "\xEF\xBB\xBF<gpx>\n<wpt lat=\"1\" lon=\"2\"><name>\xC3</name></wpt>"
         "\n<wpt lat=\"x\" lon=\"2\"/>\n</gpx>",
         {latin1},
         3},
        {"UTF-8 as declared",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx><wpt lat=\"1\" lon=\"2\"><name>\xC3\xA9"
         "</name></wpt>\n<wpt lat=\"x\" lon=\"2\"/>\n</gpx>",
         {},
         3},
        {"Latin-1 as declared",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<gpx><wpt lat=\"1\" lon=\"2\">" + name +
             "</wpt>\n<wpt lat=\"x\" lon=\"2\"/>\n</gpx>",
         {},
         3},
    };
    for (const Case& c : cases) {
        const CameraFileRead read = readCameraBytes(c.bytes, "cams.gpx");
        EXPECT_EQ(read.error, "") << c.what;
        EXPECT_EQ(read.warnings, c.warnings) << c.what;
        EXPECT_EQ(cellsOf(read.rows), (std::vector<Cells>{{"1", "2.0000", "1.0000", "1", "0", "0", "0"}})) << c.what;
        // The lines are counted in the text as read, whose characters take more bytes.
        EXPECT_EQ(read.skipped, (std::vector<SkippedLine>{{c.skippedLine, "lat is not a number"}})) << c.what;
    }

    const CameraFileRead kml = readCameraBytes("<kml>\n<Placemark><name>S\xE3o Jo\xE3o</name><Point><coordinates>-8.6,"
                                               "41.1</coordinates></Point></Placemark></kml>",
                                               "pt.kml");
    EXPECT_EQ(kml.warnings, std::vector<std::string>{latin1});
    EXPECT_EQ(kml.rows.size(), 1u);
    // A file that is not read says nothing more than why.
    EXPECT_TRUE(readCameraBytes("<gpx>\n<wpt \xE9>", "bad.gpx").warnings.empty());
}

// The format is reported even when reading fails. The same HTML page is Gpx with an error under
// the name cams.gpx, since the name decides there, and Unknown as page.xml, whose ending settles
// nothing.
TEST(CameraFile, TheContentTellsTheFormatBeforeTheName) {
    const std::string unitText = std::string(DATABASE_TEXT_HEADER) + "17,4.8270,45.7752,1,50,0,90\r\n";
    const std::string community = HEADER + "4.8270,45.7752,1,50,0,90\r\n";
    const std::string gpx = GPX11 + "<wpt lat=\"45.7752\" lon=\"4.8270\"/></gpx>";
    const std::string kml =
        "<kml><Placemark><Point><coordinates>4.8270,45.7752</coordinates></Point></Placemark></kml>";
    struct Case {
        std::string bytes;
        const char* name;
        CameraFormat format;
        std::size_t rows;
        // Left empty for the cases that must be read without an error. Otherwise it is the full
        // message, which starts with the name of the file.
        std::string error = {};
    };
    // The entity in the DOCTYPE case holds a ">" inside its quotes, so a search for the root
    // element that stopped at the first ">" would end in the middle of the declaration. The
    // picture is built with its length, 10, because it ends in zero bytes, at which a plain string
    // literal would be cut off.
    const Case cases[] = {
        {unitText, "cams.gpx", CameraFormat::DatabaseText, 1},
        {unitText, "cams.csv", CameraFormat::DatabaseText, 1},
        {community, "cams.txt", CameraFormat::CommunityText, 1},
        {gpx, "cams.kml", CameraFormat::Gpx, 1},
        {kml, "cams.txt", CameraFormat::Kml, 1},
        {"\xEF\xBB\xBF <?xml version=\"1.0\"?><!-- made by hand --><!DOCTYPE gpx [<!ENTITY a \"b>\">]>\n"
         "<?style x?><gpx><wpt lat=\"1\" lon=\"1\"/></gpx>",
         "cams", CameraFormat::Gpx, 1},
        // Shown by nothing in it, the name decides.
        {"17,4.8270,45.7752,1,50,0,90\r\n", "cams.TXT", CameraFormat::DatabaseText, 1},
        {"4.8270,45.7752,1,50,0,90\r\n", "cams.csv", CameraFormat::CommunityText, 0,
         "cams.csv: line 1 is not the header X,Y,TYPE,SPEED,DIRTYPE,DIRECTION."},
        {"<html><body/></html>", "cams.gpx", CameraFormat::Gpx, 0,
         "cams.gpx: the document is not GPX: its root element is <html>."},
        {"<kml><Placemark>", "cams.kml", CameraFormat::Kml, 0,
         "cams.kml: line 1: the XML is not well-formed (Start-end tags mismatch)."},
        {"<gpx>\n<wpt lat=\"1\" lon=\"1\">\n</gpx>\n", "cams.gpx", CameraFormat::Gpx, 0,
         "cams.gpx: line 3: the XML is not well-formed (Start-end tags mismatch)."},
        {"<html><body/></html>", "page.xml", CameraFormat::Unknown, 0,
         "page.xml: not a camera file: an XML document, but neither GPX nor KML (its root element is <html>)."},
        {std::string("\x89PNG\r\n\x1a\n\0\0", 10), "picture.png", CameraFormat::Unknown, 0,
         "picture.png: not a camera file: its first line is neither the header IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION "
         "nor X,Y,TYPE,SPEED,DIRTYPE,DIRECTION nor a point as longitude,latitude,name, and it is no GPX, KML or "
         "OV2 file."},
        // An empty file holds no camera, which is no error.
        {"", "cams.gpx", CameraFormat::Gpx, 0},
        {"\xEF\xBB\xBF \r\n\t\n", "cams.csv", CameraFormat::CommunityText, 0},
        {"", "cams", CameraFormat::Unknown, 0},
    };
    for (const Case& c : cases) {
        const CameraFileRead read = readCameraBytes(c.bytes, c.name);
        EXPECT_EQ(read.format, c.format) << c.name << ": " << c.bytes;
        EXPECT_EQ(read.error, c.error) << c.bytes;
        EXPECT_EQ(read.rows.size(), c.rows) << c.name << ": " << c.bytes;
    }
}

TEST(CameraFile, TheUnitsOwnFileReadsAsTheOpenCommandReadsItWithTheLineOfEachRow) {
    const std::string bytes =
        "\xEF\xBB\xBF" + std::string(DATABASE_TEXT_HEADER) + "17,4.8270,45.7752,1,50,0,90\r\n\r\nIDX\r\n5,a,b\n";
    const CameraFileRead read = readCameraBytes(bytes, "db.txt");
    EXPECT_EQ(read.error, "");
    // The first three bytes are the byte-order mark, left out here because parseDatabaseText is
    // given the text alone.
    EXPECT_EQ(read.rows, parseDatabaseText(bytes.substr(3)));
    EXPECT_EQ(read.rowLines, (std::vector<std::size_t>{2, 3, 5}));
    EXPECT_TRUE(read.skipped.empty());
}

TEST(CameraFile, ASkippedLineReadsAsTheUserSeesIt) {
    EXPECT_EQ(skippedLineText({12, "X is not a number"}), "line 12: X is not a number");
}

TEST(CameraFile, AFileThatCannotBeOpenedSaysWhichAndWhy) {
    TempDir dir;
    const CameraFileRead missing = readCameraFile(dir / "none.gpx");
    EXPECT_EQ(missing.error, "Cannot open " + (dir / "none.gpx").string() + ": No such file or directory.");
    const CameraFileRead folder = readCameraFile(dir.path());
    // For a folder just the path is looked for in the message, and the wording of the reason is
    // left open.
    EXPECT_NE(folder.error.find(dir.path().string()), std::string::npos) << folder.error;
    EXPECT_TRUE(folder.rows.empty());
}

// IDX and origin do not go into this file: 17 and 31 appear nowhere in it, and the user point is
// written like the camera.
TEST(CameraFileWriters, TheCommunityFileIsTheHeaderAndTheValueCells) {
    const std::vector<DatabaseRow> rows{
        {{"17", "4.8270", "45.7752", "1", "50", "0", "90"}, RowOrigin::Camera},
        {{"31", "-0.0005", "-37.5000", "2", "0", "1", "65535"}, RowOrigin::UserPoint},
    };
    EXPECT_EQ(formatCommunityText(rows),
              "X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n4.8270,45.7752,1,50,0,90\r\n-0.0005,-37.5000,2,0,1,65535\r\n");
    // No rows still give the header, since a file without it would be refused by
    // parseCommunityText; the header alone reads back as no rows and no error.
    EXPECT_EQ(formatCommunityText({}), "X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n");
}

TEST(CameraFileWriters, GpxIsOneWaypointPerRowNamedByTypeAndSpeed) {
    // The cells run X, Y while the attributes run lat, lon, so the third cell lands in lat. The
    // Direction Type line in the description is what brings DIRTYPE back when the file is read.
    EXPECT_EQ(buildGpxDocument({{{"17", "127.1234", "37.5000", "1", "50", "2", "90"}, RowOrigin::Camera}}),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<gpx version=\"1.1\" creator=\"gps-update\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
              "  <wpt lat=\"37.5000\" lon=\"127.1234\">\n"
              "    <name>TYPE 1 SPEED 50</name>\n"
              "    <desc>longitude : 127.1234\nlatitude : 37.5000\nType : 1\nSpeed Limit : 50\n"
              "Direction Type : 2\nDirection : 90</desc>\n"
              "  </wpt>\n"
              "</gpx>\n");
}

// Rows as the unit gives them, the extremes of every value among them.
const std::vector<DatabaseRow> UNIT_ROWS{
    {{"17", "4.8270", "45.7752", "1", "50", "0", "90"}, RowOrigin::Camera},
    {{"31", "4.8297", "45.7790", "1", "0", "1", "90"}, RowOrigin::UserPoint},
    {{"5", "-180.0000", "-90.0000", "255", "255", "2", "65535"}, RowOrigin::Camera},
    {{"6", "180.0000", "90.0000", "0", "0", "255", "0"}, RowOrigin::Camera},
    {{"7", "-0.0005", "0.0000", "13", "110", "1", "359"}, RowOrigin::Camera},
};

// The rows first pass through the unit's text file, then through each of the other formats, and
// from there into the unit's file once more. The writes are ASSERTs, as reading back a file that
// was not written would say nothing.
TEST(CameraFileRoundTrip, TextThroughEachFormatAndBackGivesTheSameRows) {
    TempDir dir;
    ASSERT_EQ(exportDatabaseText(dir / "db.txt", UNIT_ROWS), "");
    const CameraFileRead text = readCameraFile(dir / "db.txt");
    // No renumbering here: the unit's file has an IDX column, so 17, 31, 5, 6, 7 come back as they
    // are.
    ASSERT_EQ(cellsOf(text.rows), cellsOf(UNIT_ROWS));
    struct Case {
        const char* file;
        // Lets one loop drive the three writers, which take a path and rows and return an empty
        // string on success or the error.
        std::function<std::string(const fs::path&, const std::vector<DatabaseRow>&)> write;
        CameraFormat format;
        bool withoutDirType;
    };
    const Case cases[] = {
        {"cams.csv", exportCommunityText, CameraFormat::CommunityText, false},
        {"cams.gpx", writeGpxFile, CameraFormat::Gpx, false},
        {"cams.kml", writeKmlFile, CameraFormat::Kml, true},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.write(dir / c.file, text.rows), "") << c.file;
        const CameraFileRead back = readCameraFile(dir / c.file);
        EXPECT_EQ(back.format, c.format) << c.file;
        EXPECT_TRUE(back.skipped.empty()) << c.file;
        // Built from UNIT_ROWS and not from the rows just read, so that each format is measured
        // against the original values.
        const auto expected = sameRowsRenumbered(UNIT_ROWS, c.withoutDirType);
        EXPECT_EQ(back.rows, expected) << c.file;
        // and on into the unit's file again
        ASSERT_EQ(exportDatabaseText(dir / "again.txt", back.rows), "");
        // The same expected rows serve again: the IDX cells are already 1 to 5 by now, and the
        // unit's file keeps them.
        EXPECT_EQ(readCameraFile(dir / "again.txt").rows, expected) << c.file;
    }
}

TEST(CameraFileGpsbabel, ItsGpxReadsAndOursGivesItEveryWaypoint) {
    const std::string gpsbabel = gpsu::test::findProgram("gpsbabel");
    if (gpsbabel.empty()) GTEST_SKIP() << "gpsbabel is not on PATH (scripts/setup installs it)";
    TempDir dir;
    // A failed run is reported with the program's error output, but the test goes on to the checks
    // that follow.
    auto run = [&](std::vector<std::string> args) {
        const auto r = gpsu::test::runProcess(gpsbabel, args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
    };

    // Its own waypoints, without our description: the default values.
    writeAll(dir / "in.csv", "lat,lon,name\n45.7752,4.827,CAM1\n-33.85681,151.21532,CAM2\n");
    run({"-i", "unicsv", "-f", (dir / "in.csv").string(), "-o", "gpx", "-F", (dir / "babel11.gpx").string()});
    // CAM2 goes in with five decimals and must come out with four: 151.21532 gives 151.2153 and
    // -33.85681 gives -33.8568.
    const CameraFileRead babel = readCameraFile(dir / "babel11.gpx");
    EXPECT_EQ(babel.error, "");
    EXPECT_EQ(cellsOf(babel.rows), (std::vector<Cells>{{"1", "4.8270", "45.7752", "1", "0", "0", "0"},
                                                       {"2", "151.2153", "-33.8568", "1", "0", "0", "0"}}));

    // Ours through it as GPX 1.0: the descriptions come through.
    ASSERT_EQ(writeGpxFile(dir / "ours.gpx", UNIT_ROWS), "");
    run({"-i", "gpx", "-f", (dir / "ours.gpx").string(), "-o", "gpx,gpxver=1.0", "-F", (dir / "babel10.gpx").string()});
    // Makes sure the program really wrote version 1.0; otherwise the next check could pass on
    // another 1.1 file.
    EXPECT_NE(readAll(dir / "babel10.gpx").find("GPX/1/0"), std::string::npos);
    EXPECT_EQ(readCameraFile(dir / "babel10.gpx").rows, sameRowsRenumbered(UNIT_ROWS));

    // Ours read by it: every waypoint, at its place.
    run({"-i", "gpx", "-f", (dir / "ours.gpx").string(), "-o", "unicsv", "-F", (dir / "ours.csv").string()});
    std::istringstream csv(readAll(dir / "ours.csv"));
    std::string line;
    std::getline(csv, line);
    // rfind from position 0 can match at the very start and nowhere else, so this is a "starts
    // with" test. The loop below relies on this order of columns.
    EXPECT_EQ(line.rfind("No,Latitude,Longitude,Name", 0), 0u) << line;
    std::size_t waypoints = 0;
    for (; std::getline(csv, line); ++waypoints) {
        // Stops the test before a surplus line would index past the end of UNIT_ROWS.
        ASSERT_LT(waypoints, UNIT_ROWS.size()) << line;
        std::istringstream fields(line);
        std::string no, latitude, longitude;
        // The running number is read just to get past it. Splitting at plain commas will do,
        // because the three fields used here are numbers and the names come after them.
        std::getline(fields, no, ',');
        std::getline(fields, latitude, ',');
        std::getline(fields, longitude, ',');
        // Compared as numbers, since the program may write the same value with another count of
        // decimals.
        EXPECT_DOUBLE_EQ(std::stod(latitude), std::stod(UNIT_ROWS[waypoints][COL_Y])) << line;
        EXPECT_DOUBLE_EQ(std::stod(longitude), std::stod(UNIT_ROWS[waypoints][COL_X])) << line;
    }
    // The check inside the loop catches too many waypoints; this one catches too few.
    EXPECT_EQ(waypoints, UNIT_ROWS.size());
}

} // namespace
