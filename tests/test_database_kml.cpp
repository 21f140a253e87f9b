// The KML file of a Convert: its name in the text file's folder, the document tree
// (checked byte for byte once, then by parsing it back), and a map tool reading it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>

#include "database/kml_export.h"
#include "support/run_process.h"
#include "support/temp_dir.h"
#include "support/unicsv_points.h"

using namespace gpsu::db;
using gpsu::test::TempDir;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps line ends as they are on disk, so the result can be compared byte for byte
// with a document in memory. A file that cannot be opened gives an empty string, not an error.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The cells stand in column order: number, longitude, latitude, type, speed limit, direction type,
// direction. Rows built here count as cameras.
DatabaseRow row(std::array<std::string, COLUMN_COUNT> cells) {
    return DatabaseRow{std::move(cells), RowOrigin::Camera};
}

TEST(DatabaseKmlName, TakesTheFirstFreeNameOfTheDay) {
    TempDir dir;
    const DbDate date{2014, 3, 5};
    EXPECT_EQ(kmlNameForDate(dir.path(), date), dir / "TARNO_DB_20140305.kml");
    std::ofstream(dir / "TARNO_DB_20140305.kml") << "x";
    EXPECT_EQ(kmlNameForDate(dir.path(), date), dir / "TARNO_DB_20140305(1).kml");
    // a folder of that name, or a link to nowhere, takes the name as well as a file
    fs::create_directory(dir / "TARNO_DB_20140305(1).kml");
    std::error_code noLinks; // Windows lets few users make links: a file takes the name there
    // The target is never created, so a check that follows links, as fs::exists does, would call
    // this name free. With the error_code a refusal does not throw, and the fallback file keeps
    // (3) the next free name.
    fs::create_symlink(dir / "nowhere", dir / "TARNO_DB_20140305(2).kml", noLinks);
    if (noLinks) std::ofstream(dir / "TARNO_DB_20140305(2).kml") << "x";
    EXPECT_EQ(kmlNameForDate(dir.path(), date), dir / "TARNO_DB_20140305(3).kml");
    // another day is free again; all parts are zero-padded
    EXPECT_EQ(kmlNameForDate(dir.path(), DbDate{987, 12, 31}), dir / "TARNO_DB_09871231.kml");
    // a folder given with its trailing separator gives the same paths
    EXPECT_EQ(kmlNameForDate(dir.path().string() + "/", date).lexically_normal(),
              (dir / "TARNO_DB_20140305(3).kml").lexically_normal());
}

TEST(DatabaseKmlName, WhenAllHundredAreTakenTheNinetyNinthIsReplaced) {
    TempDir dir;
    const DbDate date{2013, 7, 1};
    std::ofstream(dir / "TARNO_DB_20130701.kml") << "x";
    // With the plain name, (1) to (98) make 99 names taken, leaving (99) as the last free one of
    // the hundred.
    for (int n = 1; n <= 98; ++n) std::ofstream(dir / ("TARNO_DB_20130701(" + std::to_string(n) + ").kml")) << "x";
    EXPECT_EQ(kmlNameForDate(dir.path(), date), dir / "TARNO_DB_20130701(99).kml");
    std::ofstream(dir / "TARNO_DB_20130701(99).kml") << "x";
    // The count does not go on to (100): the same path comes back although it is taken, so writing
    // to it replaces that file.
    EXPECT_EQ(kmlNameForDate(dir.path(), date), dir / "TARNO_DB_20130701(99).kml");
}

TEST(DatabaseKmlDocument, OneRowGivesExactlyTheseBytes) {
    // The sixth cell, the direction type "0", has no place in the expected text; the 0 after the
    // latitude is a third coordinate, the altitude. The path becomes the document's own name,
    // placed after the placemarks.
    const std::string kml = buildKmlDocument({row({"17", "127.1234", "37.5", "1", "50", "0", "90"})}, "/maps/db.kml");
    EXPECT_EQ(kml, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                   "<kml xmlns=\"http://earth.google.com/kml/2.1\"><Document>"
                   "<Placemark><name>17</name><Point><coordinates>127.1234,37.5,0</coordinates></Point>"
                   "<description>longitude : 127.1234\nlatitude : 37.5\nType : 1\nSpeed Limit : 50\nDirection : 90"
                   "</description></Placemark>"
                   "<name>/maps/db.kml</name></Document></kml>");
}

TEST(DatabaseKmlDocument, AnEmptyListGivesADocumentHoldingOnlyItsName) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(buildKmlDocument({}, "/a/b.kml").c_str()));
    const pugi::xml_node document = doc.child("kml").child("Document");
    ASSERT_TRUE(document);
    EXPECT_EQ(std::distance(document.begin(), document.end()), 1);
    EXPECT_STREQ(document.first_child().name(), "name");
    EXPECT_STREQ(document.first_child().child_value(), "/a/b.kml");
}

TEST(DatabaseKmlDocument, PlacemarksFollowTheListWithTheirTextsEscaped) {
    // The second row puts markup characters and quotes into several cells. The third is empty
    // throughout and still gives a placemark, with the coordinates ",,0".
    const std::vector<DatabaseRow> rows{
        row({"3", "4.8270", "45.7752", "1", "50", "0", "90"}),
        row({"A&B", "<1>", "-0.0005", "T&", "\"q\"", "dirtype not exported", "'d'"}),
        row({"", "", "", "", "", "", ""}),
    };
    const std::string kml = buildKmlDocument(rows, "/tmp/R&D <1>.kml");
    // pugixml reads a bare ampersand without complaint, so the escaping is checked on the raw text
    // before it is parsed back.
    EXPECT_EQ(kml.find("A&B"), std::string::npos);
    EXPECT_NE(kml.find("A&amp;B"), std::string::npos);
    EXPECT_NE(kml.find("&lt;1&gt;"), std::string::npos);
    EXPECT_EQ(kml.find("dirtype"), std::string::npos);

    pugi::xml_document doc;
    // parse_default drops the XML declaration, so the flag is added to get it as the first child.
    ASSERT_TRUE(doc.load_string(kml.c_str(), pugi::parse_default | pugi::parse_declaration));
    const pugi::xml_node declaration = doc.first_child();
    EXPECT_EQ(declaration.type(), pugi::node_declaration);
    EXPECT_STREQ(declaration.attribute("version").value(), "1.0");
    EXPECT_STREQ(declaration.attribute("encoding").value(), "UTF-8");
    const pugi::xml_node root = doc.child("kml");
    EXPECT_STREQ(root.attribute("xmlns").value(), "http://earth.google.com/kml/2.1");
    EXPECT_EQ(std::distance(root.attributes_begin(), root.attributes_end()), 1);

    std::vector<pugi::xml_node> children(root.child("Document").begin(), root.child("Document").end());
    // One placemark for each row plus the trailing name. The ASSERT also keeps children[i] in
    // range in the loop.
    ASSERT_EQ(children.size(), rows.size() + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const pugi::xml_node p = children[i];
        const DatabaseRow& r = rows[i];
        ASSERT_STREQ(p.name(), "Placemark");
        std::vector<std::string> names;
        for (const auto& child : p) names.push_back(child.name());
        EXPECT_EQ(names, (std::vector<std::string>{"name", "Point", "description"}));
        // child_value gives an empty string, not null, for an element without text, so the row of
        // empty cells needs no case of its own.
        EXPECT_EQ(p.child("name").child_value(), r[COL_IDX]);
        EXPECT_EQ(p.child("Point").child("coordinates").child_value(), r[COL_X] + "," + r[COL_Y] + ",0");
        EXPECT_EQ(std::string(p.child("description").child_value()),
                  "longitude : " + r[COL_X] + "\nlatitude : " + r[COL_Y] + "\nType : " + r[COL_TYPE] +
                      "\nSpeed Limit : " + r[COL_SPEED] + "\nDirection : " + r[COL_DIRECTION]);
    }
    EXPECT_STREQ(children.back().name(), "name");
    EXPECT_STREQ(children.back().child_value(), "/tmp/R&D <1>.kml");
}

TEST(DatabaseKmlDocument, TextsBecomeWellFormedUtf8) {
    struct Case {
        std::string cell, shown;
    };
    // Bytes that form a valid sequence stay; the others here are read one at a time as
    // Windows-1252. ED A0 80 would be the surrogate U+D800, so it becomes three characters: ED
    // gives C3 AD, A0 gives C2 A0, 80 gives E2 82 AC. The last literal is split because the hex
    // escape would otherwise take in the b that follows.
    const Case cases[] = {
        {"caf\xC3\xA9", "caf\xC3\xA9"},                   // UTF-8 already
        {"caf\xE9", "caf\xC3\xA9"},                       // Windows-1252 é
        {"\x80 \x9F", "\xE2\x82\xAC \xC5\xB8"},           // € and Ÿ
        {"\xC3(", "\xC3\x83("},                           // a broken sequence: its byte as 1252
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"}, // an encoded surrogate is no UTF-8
        {"a\x01"
         "b\tc",
         "ab\tc"}, // controls XML cannot carry are left out
    };
    for (const Case& c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(buildKmlDocument({row({c.cell, "", "", "", "", "", ""})}, "n").c_str())) << c.cell;
        EXPECT_EQ(std::string(doc.child("kml").child("Document").child("Placemark").child("name").child_value()),
                  c.shown);
    }
}

// Every character XML 1.0 does not allow is left out, wherever it stands; those it
// allows, up to the edges of its ranges, are kept.
TEST(DatabaseKmlDocument, HoldsOnlyCharactersXmlAllows) {
    // The nul needs the count-and-character constructor: built from a literal, the string would
    // end before it.
    const std::string dropped[] = {
        "\xEF\xBF\xBE",       "\xEF\xBF\xBF",                         // U+FFFE, U+FFFF: well-formed UTF-8, yet no XML
        std::string(1, '\0'), "\x08",         "\x0B", "\x0C", "\x1F", // C0 controls but tab, line feed, return
    };
    // The edges are U+D7FF and U+E000 on either side of the surrogates, U+FFFD just below the two
    // dropped characters, and U+10000 and U+10FFFF. DEL and U+0085 are control characters too, but
    // XML 1.0 allows them.
    const std::string kept = "\t\n\r \x7F\xC2\x85\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBD\xF0\x90\x80\x80\xF4\x8F\xBF\xBF";
    for (const std::string& bad : dropped) {
        const std::string cell = bad + "a" + bad + kept + bad;
        const std::string kml = buildKmlDocument({row({cell, "4.8" + bad, "", "", "", "", ""})}, "/a/" + bad + "b.kml");
        // The search covers the whole std::string, even past a nul. load_string below takes a C
        // string and would stop at one, so a nul has to be ruled out here first.
        EXPECT_EQ(kml.find(bad), std::string::npos) << testing::PrintToString(bad);
        pugi::xml_document doc;
        // As written: a carriage return is not made a line feed.
        ASSERT_TRUE(doc.load_string(kml.c_str(), pugi::parse_default & ~pugi::parse_eol))
            << testing::PrintToString(bad);
        const pugi::xml_node document = doc.child("kml").child("Document");
        EXPECT_EQ(std::string(document.child("Placemark").child("name").child_value()), "a" + kept);
        EXPECT_EQ(std::string(document.child("Placemark").child("Point").child("coordinates").child_value()), "4.8,,0");
        EXPECT_EQ(std::string(document.child("name").child_value()), "/a/b.kml");
    }
}

TEST(DatabaseKmlFile, IsWrittenNamedAfterItsPath) {
    TempDir dir;
    const std::vector<DatabaseRow> rows{row({"1", "4.8", "45.7", "1", "50", "0", "90"})};
    const fs::path path = dir / "TARNO_DB_20140305.kml";
    ASSERT_EQ(writeKmlFile(path, rows), "");
    EXPECT_EQ(readAll(path), buildKmlDocument(rows, path.string()));
    // written again, it is replaced
    ASSERT_EQ(writeKmlFile(path, {}), "");
    // The second document is shorter than the first, so any bytes left over from the first would
    // make this fail.
    EXPECT_EQ(readAll(path), buildKmlDocument({}, path.string()));
}

TEST(DatabaseKmlFile, AFileThatCannotBeWrittenGivesAMessage) {
    TempDir dir;
    const std::string error = writeKmlFile(dir / "missing" / "x.kml", {});
    EXPECT_NE(error.find((fs::path("missing") / "x.kml").string()), std::string::npos) << error;
}

TEST(DatabaseKmlFile, AMapToolReadsTheCoordinates) {
    const std::string gpsbabel = gpsu::test::findProgram("gpsbabel");
    // The tool is optional on a developer's machine, so its absence skips the test and does not
    // fail it.
    if (gpsbabel.empty()) GTEST_SKIP() << "gpsbabel is not on PATH (scripts/setup installs it)";
    TempDir dir;
    // The rows cover a longitude above 100, both signs, and -0.0005, whose sign would be lost if
    // only the whole degrees carried it.
    const std::vector<DatabaseRow> rows{
        row({"1", "127.1234", "37.5000", "1", "50", "0", "90"}),
        row({"2", "-0.0005", "-37.5000", "2", "0", "1", "65535"}),
        row({"3", "4.8270", "45.7752", "3", "110", "2", "0"}),
    };
    ASSERT_EQ(writeKmlFile(dir / "db.kml", rows), "");
    const auto r = gpsu::test::runProcess(
        gpsbabel, {"-i", "kml", "-f", (dir / "db.kml").string(), "-o", "unicsv", "-F", (dir / "db.csv").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<gpsu::test::UnicsvPoint> points = gpsu::test::unicsvPoints(dir / "db.csv");
    // Only the leading points are compared, so the tool may list further ones after the rows. The
    // ASSERT keeps points[i] in range.
    ASSERT_GE(points.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Both values come from decimal text, so they are compared as doubles, within a few units
        // in the last place, and not as strings: "37.5000" may come back as 37.5.
        EXPECT_DOUBLE_EQ(points[i].latitude, std::stod(rows[i][COL_Y])) << points[i].line;
        EXPECT_DOUBLE_EQ(points[i].longitude, std::stod(rows[i][COL_X])) << points[i].line;
        EXPECT_EQ(points[i].name, "\"" + rows[i][COL_IDX] + "\"");
    }
}

} // namespace
