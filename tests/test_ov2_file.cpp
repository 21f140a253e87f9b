// TomTom OV2 files: the records a reader meets (deleted, skippers with their block, simple
// and extended points), records that end the reading and why, the values a name carries,
// the rounding of OV2's fifth decimal onto the unit's fourth, the blocks the writer makes,
// and files that gpsbabel writes and reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>

#include "database/camera_file.h"
#include "database/ov2_file.h"
#include "database/poi_name.h"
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

// Lays the value out least significant byte first, whatever the machine's own byte order: 29
// becomes 1D 00 00 00.
std::string u32(std::uint32_t value) {
    std::string bytes;
    for (int k = 0; k < 4; ++k) bytes += char((value >> (8 * k)) & 0xFF);
    return bytes;
}

// The cast to unsigned wraps modulo 2^32, so a negative coordinate goes out in two's complement:
// -1 becomes FF FF FF FF.
std::string i32(std::int32_t value) { return u32(static_cast<std::uint32_t>(value)); }

// A point record of type 2 (or 3, with its further strings after the name).
std::string poi(std::int32_t lon, std::int32_t lat, const std::string& name, const std::string& extra = {},
                char type = 2) {
    // Eight bytes of coordinates, longitude first, then the name with its NUL. The NUL is added as
    // a char because a string literal holding only a NUL would append nothing.
    const std::string body = i32(lon) + i32(lat) + name + '\0' + extra;
    // The length counts the whole record, its type byte and the length field included. The name
    // "TYPE 3 SPEED 50" gives 5 + 8 + 15 + 1 = 29.
    return type + u32(std::uint32_t(5 + body.size())) + body;
}

// The explicit length 10 keeps both NULs of the further strings; without it the literal would end
// after "id-7".
std::string extended(std::int32_t lon, std::int32_t lat, const std::string& name) {
    return poi(lon, lat, name, std::string("id-7\0more\0", 10), 3);
}

// The header alone is 21 bytes: type, length and four box edges. blockLength is written as given
// and must count those 21 itself, so skipper(21) is an empty block and a test can pass a length
// that is wrong on purpose.
std::string skipper(std::uint32_t blockLength, std::int32_t east = 0, std::int32_t north = 0, std::int32_t west = 0,
                    std::int32_t south = 0) {
    return '\1' + u32(blockLength) + i32(east) + i32(north) + i32(west) + i32(south);
}

// size is the whole record, five header bytes included. It must be at least 5, since size - 5 is
// unsigned and would wrap; the case of length 4 further down is put together by hand for that
// reason.
std::string deleted(std::size_t size) { return '\0' + u32(std::uint32_t(size)) + std::string(size - 5, 'x'); }

// records holds, for each expected row, the number of the record it came from, counting skippers
// and deleted records too. skipped pairs a record number with the reason its point was left out.
struct Ov2Case {
    const char* name;
    std::string bytes;
    std::vector<Cells> rows;
    std::vector<std::size_t> records;
    std::vector<SkippedLine> skipped = {};
};

// Each case goes through parseOv2 whole. Rows are numbered from 1 in their first cell,
// independently of the record numbers, which also count the records that give no row.
TEST(Ov2File, PointsInsideAndOutsideBlocksAreCamerasDeletedRecordsAndSkippersAreNot) {
    // Coordinates are in hundred-thousandths of a degree: 482700 is 4.82700 and comes back as the
    // cell "4.8270".
    const std::string a = poi(482700, 4577520, "TYPE 3 SPEED 50");
    const std::string b = extended(-7105000, 4236000, "Speed camera@70");
    const std::string c = poi(15121530, -3385680, "Camera");
    // In the first case the skipper is record 1, a is 2, the deleted one 3, b 4 and c 5, so the
    // rows come from 2, 4 and 5; c lies behind the block's end and is still read. In the last case
    // the byte offsets add up from record sizes: two of 15 bytes with one-letter names put the
    // third at 30, and its 24 bytes put the fourth at 54.
    const Ov2Case cases[] = {
        {"a skipper's block is read, not passed over; every record is numbered",
         skipper(21 + a.size() + 14 + b.size(), 482700, 4577520, -7105000, 4236000) + a + deleted(14) + b + c,
         {{"1", "4.8270", "45.7752", "3", "50", "0", "0"},
          {"2", "-71.0500", "42.3600", "1", "70", "0", "0"},
          {"3", "151.2153", "-33.8568", "1", "0", "0", "0"}},
         {2, 4, 5}},
        {"nested blocks and a block of nothing",
         skipper(21 + 21 + a.size()) + skipper(21 + a.size()) + a + skipper(21) + c,
         {{"1", "4.8270", "45.7752", "3", "50", "0", "0"}, {"2", "151.2153", "-33.8568", "1", "0", "0", "0"}},
         {3, 5}},
        {"a name without its NUL ends with the record",
         '\2' + u32(13 + 7) + i32(0) + i32(0) + "SPEED 9",
         {{"1", "0.0000", "0.0000", "1", "9", "0", "0"}},
         {1}},
        {"the name stops at its NUL",
         poi(0, 0, std::string("x\0SPEED 90", 10)),
         {{"1", "0.0000", "0.0000", "1", "0", "0", "0"}},
         {1}},
        {"a point with a place beyond the earth or a speed beyond the unit is skipped, the next one read",
         poi(18000001, 0, "a") + poi(0, -9000001, "b") + poi(0, 0, "Camera 280") + poi(0, 0, "TYPE 256") + c,
         {{"1", "151.2153", "-33.8568", "1", "0", "0", "0"}},
         {5},
         {{1, "byte 0: longitude is out of range (-180 to 180)"},
          {2, "byte 15: latitude is out of range (-90 to 90)"},
          {3, "byte 30: SPEED is out of range (0 to 255)"},
          {4, "byte 54: TYPE is out of range (0 to 255)"}}},
    };
    for (const Ov2Case& c : cases) {
        const CameraFileRead read = parseOv2(c.bytes);
        EXPECT_EQ(read.error, "") << c.name;
        EXPECT_EQ(read.format, CameraFormat::Ov2) << c.name;
        EXPECT_EQ(cellsOf(read.rows), c.rows) << c.name;
        // For OV2, rowLines carries record numbers instead of text lines.
        EXPECT_EQ(read.rowLines, c.records) << c.name;
        EXPECT_EQ(read.skipped, c.skipped) << c.name;
    }
}

// A damaged record after a good one is no error of the file: the first row stays, and one skipped
// entry names record 2 at byte 29, right behind the 29 bytes of a.
TEST(Ov2File, ARecordThatCannotBeReadEndsTheReadingAndTheRowsBeforeItStay) {
    const std::string a = poi(482700, 4577520, "TYPE 3 SPEED 50"); // 29 bytes
    const std::vector<Cells> first{{"1", "4.8270", "45.7752", "3", "50", "0", "0"}};
    // The least lengths are 13 for a point (five header bytes and eight of coordinates) and 21 for
    // a skipper; the deleted record of length 4 is held to 13 as well. skipper(21 + 30) claims one
    // byte more than the 29 that follow it. The "\r\n" case is too short for a header, yet its
    // type, 13 for the carriage return, is what gets reported.
    const std::pair<std::string, SkippedLine> cases[] = {
        {a + a.substr(0, 20), {2, "byte 29: record runs past the end of the file"}},
        {a + a.substr(0, 3), {2, "byte 29: record runs past the end of the file"}},
        {a + '\2' + u32(12) + std::string(20, '\0') + a,
         {2, "byte 29: record length 12 is below 13; the rest of the file is not read"}},
        {a + deleted(14).substr(0, 1) + u32(4) + a,
         {2, "byte 29: record length 4 is below 13; the rest of the file is not read"}},
        {a + skipper(20) + a, {2, "byte 29: record length 20 is below 21; the rest of the file is not read"}},
        {a + skipper(21 + 30) + a, {2, "byte 29: block runs past the end of the file"}},
        {a + '\7' + u32(29) + a.substr(5), {2, "byte 29: record of unknown type 7; the rest of the file is not read"}},
        {a + "\r\n", {2, "byte 29: record of unknown type 13; the rest of the file is not read"}},
    };
    for (const auto& [bytes, skipped] : cases) {
        const CameraFileRead read = parseOv2(bytes);
        EXPECT_EQ(read.error, "") << skipped.reason;
        EXPECT_EQ(cellsOf(read.rows), first) << skipped.reason;
        // Exactly one entry: a whole record behind the bad one is neither read nor reported.
        EXPECT_EQ(read.skipped, std::vector<SkippedLine>{skipped});
    }
}

// With nothing read before the bad record, the same reasons become the error of the whole file,
// and both rows and skipped stay empty. Type 49 is the character '1' of a text file.
TEST(Ov2File, AFileWhoseFirstRecordCannotBeReadIsRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {"17,4.8270,45.7752\r\n", "not an OV2 file (byte 0: record of unknown type 49)"},
        {'\2' + u32(100) + "short", "not an OV2 file (byte 0: record runs past the end of the file)"},
        {std::string("\2\0", 2), "not an OV2 file (byte 0: record runs past the end of the file)"},
    };
    for (const auto& [bytes, error] : cases) {
        const CameraFileRead read = parseOv2(bytes);
        EXPECT_EQ(read.error, error);
        EXPECT_TRUE(read.rows.empty());
        EXPECT_TRUE(read.skipped.empty());
    }
    // The content is no OV2 ('I' is 73), yet with the name cams.ov2 the format is still Ov2, and
    // the error gains the file name in front and a full stop behind.
    const CameraFileRead named = readCameraBytes("IDX is not here\r\n", "cams.ov2");
    EXPECT_EQ(named.format, CameraFormat::Ov2);
    EXPECT_EQ(named.error, "cams.ov2: not an OV2 file (byte 0: record of unknown type 73).");
}

// A fifth decimal of 5 moves away from zero on both sides: 123455 is 1.23455 and gives 1.2346,
// -123455 gives -1.2346. A value that rounds to zero loses its sign, so -4 gives "0.0000".
TEST(Ov2File, TheFifthDecimalRoundsOntoTheUnitsFourthHalvesAwayFromZero) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "0.0000"},        {4, "0.0000"},          {5, "0.0001"},        {-4, "0.0000"},
        {-5, "-0.0001"},      {15, "0.0002"},         {-15, "-0.0002"},     {123454, "1.2345"},
        {123455, "1.2346"},   {-123455, "-1.2346"},   {9000000, "90.0000"}, {-9000000, "-90.0000"},
        {8999995, "90.0000"}, {-8999995, "-90.0000"}, {8999994, "89.9999"},
    };
    for (const auto& [units, text] : cases) {
        // The same number serves as longitude and latitude, which is why the table stays within
        // 9000000, the latitude limit.
        const CameraFileRead read = parseOv2(poi(units, units, "x"));
        // Must be an ASSERT, as the next lines index the first row.
        ASSERT_EQ(read.rows.size(), 1u) << units;
        EXPECT_EQ(read.rows[0][COL_X], text) << units;
        EXPECT_EQ(read.rows[0][COL_Y], text) << units;
    }
    // 180 degrees itself is in range and one unit more is not. The smallest 32-bit value is worth
    // its own case because it has no positive counterpart, so a check that negated it would
    // overflow.
    const std::pair<std::int32_t, bool> limits[] = {
        {18000000, true},
        {-18000000, true},
        {18000001, false},
        {-18000001, false},
        {std::numeric_limits<std::int32_t>::min(), false},
        {std::numeric_limits<std::int32_t>::max(), false},
    };
    for (const auto& [units, inRange] : limits)
        EXPECT_EQ(parseOv2(poi(units, 0, "x")).rows.size(), inRange ? 1u : 0u) << units;
}

// Each name is read twice, once with a lone number taken as the speed and once without. Where the
// name gives no type the type is 1, and where it gives no speed the speed is 0.
TEST(PoiName, TheTypeAndTheSpeedComeFromTheNameInTheFormsListsUse) {
    struct Case {
        const char* name;
        std::uint32_t type, speed;
        std::string problem = {};
        std::uint32_t speedWithoutLone = 0; // the speed when a lone number is not taken
    };
    // The table fixes the finer rules. A number after '@' wins over a lone one (90@50 gives 50),
    // and of two lone numbers the first counts. Digits joined to letters in front (A14, M25) or to
    // a decimal point do not count. A lone 4 is passed over but 9 is taken; 300 is taken and then
    // refused, while 301 is passed over. SUBTYPE is not TYPE, and mph is not converted.
    const Case cases[] = {
        {"TYPE 3 SPEED 50", 3, 50, {}, 50},
        {"type 4 speed 30", 4, 30, {}, 30},
        {"TYPE 2@60", 2, 60, {}, 60},
        {"Speed camera@50", 1, 50, {}, 50},
        {"Blitzer @ 50", 1, 50, {}, 0}, // not right after '@': only a lone number
        {"Camera 50 km/h", 1, 50},
        {"Camera 50km/h", 1, 50},
        {"Radar (30 mph)", 1, 30},
        {"A14 camera", 1, 0},
        {"Camera on the M25", 1, 0},
        {"Camera 2.50", 1, 0},
        {"Camera 4, 300", 1, 300, "SPEED is out of range (0 to 255)"},
        {"Camera 4 and 301", 1, 0},
        {"Camera 70 then 90", 1, 70},
        {"TYPE 5 Camera 80", 5, 80},
        {"SUBTYPE 9 camera", 1, 9},
        {"Camera 90@50", 1, 50, {}, 50},
        {"TYPE 3 SPEED 256", 3, 0, "SPEED is out of range (0 to 255)", 0},
        {"TYPE 256 SPEED 50", 1, 0, "TYPE is out of range (0 to 255)", 0},
        {"Camera@999999999999999999999", 1, 0, "SPEED is out of range (0 to 255)", 0},
        {"Caméra 60", 1, 60},
        {"", 1, 0},
    };
    for (const Case& c : cases) {
        CameraValues lone;
        EXPECT_EQ(readPoiName(c.name, LoneSpeed::Taken, lone), c.problem) << c.name;
        // For a name with a problem only the message is checked; the type and speed in its table
        // row are not compared.
        if (c.problem.empty()) {
            EXPECT_EQ(lone.type, c.type) << c.name;
            EXPECT_EQ(lone.speed, c.speed) << c.name;
        }
        CameraValues named;
        const std::string problem = readPoiName(c.name, LoneSpeed::Ignored, named);
        // The second reading has its own outcome: "Camera 4, 300" is refused when lone numbers are
        // taken, but reads without a problem and with speed 0 when they are ignored.
        if (problem.empty()) {
            EXPECT_EQ(named.speed, c.speedWithoutLone) << c.name;
        }
        // A name carries no direction, so both direction values stay 0 even when the reading
        // reports a problem.
        EXPECT_EQ(lone.dirType, 0u);
        EXPECT_EQ(lone.direction, 0u);
    }
}

// The records of an OV2 file as the writer lays them out, and each skipper's block
// checked against the points inside it.
struct Layout {
    std::size_t skippers = 0, points = 0;
    std::vector<std::string> names;
};

// Walks the file block by block and, inside each, record by record, using only the stored lengths.
// It expects the writer's form, in which every point lies in a block and no block holds another.
Layout checkBlocks(const std::string& bytes) {
    auto u32At = [&](std::size_t at) {
        std::uint32_t v = 0;
        // Going through unsigned char keeps bytes from 0x80 up from being sign-extended, which
        // would set all the higher bits of the result.
        for (int k = 0; k < 4; ++k) v |= std::uint32_t(static_cast<unsigned char>(bytes[at + k])) << (8 * k);
        return v;
    };
    auto i32At = [&](std::size_t at) { return static_cast<std::int32_t>(u32At(at)); };
    Layout layout;
    std::size_t at = 0;
    while (at < bytes.size()) {
        EXPECT_EQ(bytes[at], '\1') << "a block at byte " << at;
        // Without a skipper there is no block length to find the next block by.
        if (bytes[at] != '\1') break;
        ++layout.skippers;
        // The block length counts from the skipper's own first byte, so it leads straight to the
        // next skipper.
        const std::size_t end = at + u32At(at + 1);
        EXPECT_LE(end, bytes.size());
        // Each edge starts at the opposite extreme, so the first point of the block replaces all
        // four.
        std::int32_t east = std::numeric_limits<std::int32_t>::min(), north = east;
        std::int32_t west = std::numeric_limits<std::int32_t>::max(), south = west;
        std::size_t inBlock = 0;
        // The points start behind the 21-byte header, and each one's length leads to the next.
        for (std::size_t p = at + 21; p < end; p += u32At(p + 1), ++inBlock) {
            EXPECT_EQ(bytes[p], '\2');
            // Longitude lies 5 bytes into a record, behind type and length, and latitude at 9.
            east = std::max(east, i32At(p + 5));
            west = std::min(west, i32At(p + 5));
            north = std::max(north, i32At(p + 9));
            south = std::min(south, i32At(p + 9));
            layout.names.emplace_back(bytes.c_str() + p + 13);
            // The name was read up to its first NUL, so this length shows that the NUL is there
            // and is the record's last byte.
            EXPECT_EQ(u32At(p + 1), 13 + layout.names.back().size() + 1);
        }
        EXPECT_GE(inBlock, 1u);
        EXPECT_LE(inBlock, OV2_BLOCK_RECORDS);
        // Equality, not mere containment: the box must be the tightest one around its points.
        EXPECT_EQ(i32At(at + 5), east);
        EXPECT_EQ(i32At(at + 9), north);
        EXPECT_EQ(i32At(at + 13), west);
        EXPECT_EQ(i32At(at + 17), south);
        layout.points += inBlock;
        at = end;
    }
    return layout;
}

// Only the place, type and speed reach the file; the row's number 17 and its direction values 2
// and 90 do not. With a single point the box has no extent, so east equals west and north equals
// south.
TEST(Ov2Writer, OneRowIsASkipperAndASimpleRecordNamedByTypeAndSpeed) {
    const std::vector<DatabaseRow> rows{{{"17", "-4.8270", "45.7752", "1", "50", "2", "90"}, RowOrigin::Camera}};
    const std::string point = '\2' + u32(13 + 16) + i32(-482700) + i32(4577520) + std::string("TYPE 1 SPEED 50\0", 16);
    EXPECT_EQ(buildOv2(rows), skipper(21 + 29, -482700, 4577520, -482700, 4577520) + point);
    // No rows give no bytes at all, not an empty block.
    EXPECT_EQ(buildOv2({}), "");
}

TEST(Ov2Writer, RowsGoInBlocksWhoseBoxesHoldThemAndRowsThatAreNoCameraAreLeftOut) {
    std::vector<DatabaseRow> rows;
    for (int i = 0; i < 45; ++i) {
        // Alternating signs make the boxes reach across both the equator and the zero meridian.
        const int sign = i % 2 ? -1 : 1;
        rows.push_back(
            {{std::to_string(i), std::to_string(sign * (i * 3 % 170)) + ".1234",
              std::to_string(-sign * (i * 7 % 89)) + ".5", std::to_string(i % 8), std::to_string(i * 5), "0", "0"},
             RowOrigin::Camera});
    }
    // Three rows that cannot be a camera go in among the good ones: a longitude that is no number,
    // an empty row and a speed of 256. None of them may appear in the file or disturb the blocks.
    rows.insert(rows.begin() + 3, {{"x", "abc", "1", "1", "0", "0", "0"}, RowOrigin::Camera});
    rows.insert(rows.begin() + 9, {{"", "", "", "", "", "", ""}, RowOrigin::Camera});
    rows.insert(rows.begin() + 30, {{"y", "1", "1", "1", "256", "0", "0"}, RowOrigin::Camera});
    const std::string bytes = buildOv2(rows);
    const Layout layout = checkBlocks(bytes);
    EXPECT_EQ(layout.skippers, 3u);
    EXPECT_EQ(layout.points, 45u);
    const CameraFileRead back = parseOv2(bytes);
    EXPECT_TRUE(back.skipped.empty());
    ASSERT_EQ(back.rows.size(), 45u);
    // The last row is i = 44: 44 * 3 = 132, 308 % 89 = 41 with the sign turned, 44 % 8 = 4 and 44
    // * 5 = 220. Its number is 45 because reading numbers the rows afresh.
    EXPECT_EQ(cellsOf({back.rows[44]}), (std::vector<Cells>{{"45", "132.1234", "-41.5000", "4", "220", "0", "0"}}));
}

// Covers the corners of the coordinate range, the least and greatest type and speed, a small
// negative longitude and rows of three origins. The direction cells are 0 because OV2 names carry
// only type and speed, so other values would not survive the way there and back.
const std::vector<DatabaseRow> UNIT_ROWS{
    {{"17", "4.8270", "45.7752", "1", "50", "0", "0"}, RowOrigin::Camera},
    {{"31", "4.8297", "45.7790", "7", "0", "0", "0"}, RowOrigin::UserPoint},
    {{"5", "-180.0000", "-90.0000", "255", "255", "0", "0"}, RowOrigin::Camera},
    {{"6", "180.0000", "90.0000", "0", "0", "0", "0"}, RowOrigin::Camera},
    {{"7", "-0.0005", "0.0000", "13", "110", "0", "0"}, RowOrigin::Imported},
};

// The same bytes are read under two extensions, so the format of cams.txt has to come from the
// content. The rows are compared after renumbering, as the file does not hold their numbers.
TEST(Ov2File, RowsWrittenAndReadBackAreTheSameRowsAndTheContentTellsTheFormat) {
    TempDir dir;
    ASSERT_EQ(writeOv2File(dir / "cams.ov2", UNIT_ROWS), "");
    std::filesystem::copy_file(dir / "cams.ov2", dir / "cams.txt");
    for (const char* name : {"cams.ov2", "cams.txt"}) {
        const CameraFileRead back = readCameraFile(dir / name);
        EXPECT_EQ(back.format, CameraFormat::Ov2) << name;
        EXPECT_TRUE(back.skipped.empty()) << name;
        EXPECT_EQ(back.rows, gpsu::test::renumbered(UNIT_ROWS)) << name;
    }
    // An OV2 file may start with a deleted record, and its first records must all fit.
    EXPECT_EQ(detectCameraFormat(deleted(20) + poi(0, 0, "x"), "cams"), CameraFormat::Ov2);
    // The first record is whole, but the single byte 9 left behind it is enough to keep the
    // content from passing as OV2.
    EXPECT_EQ(detectCameraFormat(poi(0, 0, "x") + "\x09", "cams"), CameraFormat::Unknown);
    // UTF-16 text with the high byte first also begins with a zero byte, like a deleted record.
    // Read as OV2, the next four bytes would claim a length of 4128828, far beyond these ten
    // bytes.
    EXPECT_EQ(detectCameraFormat(std::string("\0<\0?\0x\0m\0l", 10), "cams.gpx"), CameraFormat::Gpx);
    // No file of cameras holds a row that is none: nothing is written, the file is empty.
    ASSERT_EQ(writeOv2File(dir / "none.ov2", {{{"1", "x", "y", "", "", "", ""}, RowOrigin::Camera}}), "");
    EXPECT_EQ(readAll(dir / "none.ov2"), "");
    // An empty file reads without an error, unlike one whose first record is broken.
    EXPECT_TRUE(readCameraFile(dir / "none.ov2").ok());
}

// Checks the format against an independent program in both directions, so that a mistake shared by
// parseOv2 and the writer would show.
TEST(Ov2Gpsbabel, ItsOv2ReadsAndOursGivesItEveryPoint) {
    const std::string gpsbabel = gpsu::test::findProgram("gpsbabel");
    if (gpsbabel.empty()) GTEST_SKIP() << "gpsbabel is not on PATH (scripts/setup installs it)";
    TempDir dir;
    auto run = [&](std::vector<std::string> args) {
        const auto r = gpsu::test::runProcess(gpsbabel, args);
        // Not fatal: a failed command is recorded with its error output and the test goes on to
        // the next check.
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    };

    // Its records and skippers, the values in the names as lists give them.
    writeAll(
        dir / "in.gpx",
        "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"t\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
        "<wpt lat=\"45.7752\" lon=\"4.827\"><name>Speed camera@50</name></wpt>\n"
        "<wpt lat=\"-33.8568\" lon=\"151.2153\"><name>TYPE 2 SPEED 60</name></wpt>\n"
        "<wpt lat=\"10.5\" lon=\"-71.25\"><name>Camera 80 km/h</name></wpt>\n"
        "<wpt lat=\"0.25\" lon=\"-0.5\"><name>A14 camera</name></wpt>\n</gpx>\n");
    // gpsbabel knows OV2 under the format name tomtom.
    run({"-i", "gpx", "-f", (dir / "in.gpx").string(), "-o", "tomtom", "-F", (dir / "babel.ov2").string()});
    const CameraFileRead babel = readCameraFile(dir / "babel.ov2");
    EXPECT_EQ(babel.error, "");
    EXPECT_EQ(babel.format, CameraFormat::Ov2);
    EXPECT_TRUE(babel.skipped.empty());
    // The points keep the order of the GPX file. "Camera 80 km/h" gives 80, so reading an OV2 file
    // takes lone numbers as speeds, while the 14 of "A14 camera" still does not count.
    EXPECT_EQ(cellsOf(babel.rows), (std::vector<Cells>{{"1", "4.8270", "45.7752", "1", "50", "0", "0"},
                                                       {"2", "151.2153", "-33.8568", "2", "60", "0", "0"},
                                                       {"3", "-71.2500", "10.5000", "1", "80", "0", "0"},
                                                       {"4", "-0.5000", "0.2500", "1", "0", "0", "0"}}));

    // Ours read by it: every point at its place, under its name.
    std::vector<DatabaseRow> many;
    // Nine rounds of the five rows, enough points to need more than one block, so gpsbabel has to
    // get past several skippers.
    for (int i = 0; i < 45; ++i) many.push_back(UNIT_ROWS[std::size_t(i) % UNIT_ROWS.size()]);
    ASSERT_EQ(writeOv2File(dir / "ours.ov2", many), "");
    run({"-i", "tomtom", "-f", (dir / "ours.ov2").string(), "-o", "unicsv", "-F", (dir / "ours.csv").string()});
    const std::vector<gpsu::test::UnicsvPoint> points = gpsu::test::unicsvPoints(dir / "ours.csv");
    // Fatal, because the loop indexes points and many side by side.
    ASSERT_EQ(points.size(), many.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const DatabaseRow& row = many[i];
        // The cells have four decimals and OV2 keeps five, so nothing is lost to rounding on the
        // way.
        EXPECT_DOUBLE_EQ(points[i].latitude, std::stod(row[COL_Y])) << points[i].line;
        EXPECT_DOUBLE_EQ(points[i].longitude, std::stod(row[COL_X])) << points[i].line;
        EXPECT_EQ(points[i].name, "\"TYPE " + row[COL_TYPE] + " SPEED " + row[COL_SPEED] + "\"") << points[i].line;
    }
}

} // namespace
