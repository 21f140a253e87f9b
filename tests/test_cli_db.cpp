// gps-update-cli db: reading the unit's tables into a text file, converting a text file
// into its KML file and .dfu image, and saying clearly what went wrong.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "database/db_date.h"
#include "database/db_image.h"
#include "database/db_records.h"
#include "database/kml_export.h"
#include "database/row_sort.h"
#include "database/text_file.h"
#include "device/dfu_file.h"
#include "sim/sim_unit.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

using namespace gpsu::db;
using gpsu::test::runCli;
using gpsu::test::TempDir;
namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& path) {
    // Binary mode keeps the \r\n line ends that the comparisons depend on. A file that cannot be
    // opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The rows the sample unit of a new folder holds, worked out from its flash file.
std::vector<DatabaseRow> rowsOfFolder(const fs::path& folder, bool cameras, bool users) {
    const std::string flash = readAll(folder / "alt1.bin");
    // The span points into flash and is not checked against its size, so the loops below rely on
    // each table being closed by an end mark. It must not be used after flash is gone.
    auto bytes = [&](std::size_t at, std::size_t n) {
        return std::span(reinterpret_cast<const std::uint8_t*>(flash.data()) + at, n);
    };
    std::vector<DatabaseRow> rows;
    // Camera records are 17 bytes apart and user records 11. Record i of a table therefore starts
    // at the table's address plus 17 or 11 times i, and the end mark is tested before a record is
    // decoded.
    for (std::size_t i = 0; cameras && !DB_RECORD::isEndMark(bytes(DB_RECORDS_ADDRESS + 17 * i, 17)); ++i)
        rows.push_back(DB_RECORD::decode(bytes(DB_RECORDS_ADDRESS + 17 * i, 17)).toRow());
    // User rows are numbered from the rows collected so far, so they continue after the cameras.
    // Without cameras the first one is given 0 and appears as number 1 in the text.
    for (std::size_t i = 0; users && !USER_RECORD::isEndMark(bytes(USER_RECORDS_ADDRESS + 11 * i, 11)); ++i)
        rows.push_back(USER_RECORD::decode(bytes(USER_RECORDS_ADDRESS + 11 * i, 11)).toRow(rows.size()));
    // Sorting comes last because numbers are given in flash order. A row keeps its number when it
    // moves.
    sortRowsByY(rows);
    return rows;
}

TEST(CliDb, ReadWritesTheSortedRowsAsTheSaveCommandDoes) {
    TempDir dir;
    const auto unit = dir / "unit";
    const auto out = dir / "db.txt";
    auto r = runCli({"--sim", unit.string(), "db", "read", "--db", "--user", "-o", out.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const auto rows = rowsOfFolder(unit, true, true);
    // A fixed count guards against an empty or cut-off sample unit, for which both sides of the
    // next comparison could agree on too little.
    ASSERT_EQ(rows.size(), 35u);
    EXPECT_EQ(readAll(out), formatDatabaseText(rows));
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the file begins with the header.
    EXPECT_EQ(readAll(out).rfind("IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n", 0), 0u);

    // All three reads write to the same file. Equality with the smaller tables also shows that the
    // old contents are replaced, with nothing appended or left over.
    r = runCli({"--sim", unit.string(), "db", "read", "--user", "-o", out.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readAll(out), formatDatabaseText(rowsOfFolder(unit, false, true)));
    EXPECT_NE(readAll(out).find("\r\n1,"), std::string::npos); // numbered from 1

    r = runCli({"--sim", unit.string(), "db", "read", "--db", "-o", out.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readAll(out), formatDatabaseText(rowsOfFolder(unit, true, false)));
}

TEST(CliDb, ReadFailuresAreOneClearLineAndLeaveNoFile) {
    TempDir dir;
    const auto unit = (dir / "unit").string();
    const auto out = (dir / "db.txt").string();
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // The three failures lie at different stages: no table chosen, no unit under the given device
    // name, and an output folder that does not exist.
    const Case cases[] = {
        {{"--sim", unit, "db", "read", "-o", out}, "gps-update-cli: choose what to read: --db, --user or both\n"},
        {{"--sim", unit, "--device", "SIM:77", "db", "read", "--db", "-o", out},
         "gps-update-cli: the unit could not be read ("},
        {{"--sim", unit, "db", "read", "--db", "-o", (dir / "none" / "db.txt").string()},
         "gps-update-cli: Cannot write "},
    };
    for (const Case& c : cases) {
        auto r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.says << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(out)) << c.says;
    }
}

std::vector<DatabaseRow> someRows(std::size_t n) {
    std::vector<DatabaseRow> rows;
    // Y runs through 45.5, 46.5 and 47.5 again and again, so from four rows on the list is not in
    // order of Y and a missing sort shows up. IDX starts at 1.
    for (std::size_t i = 0; i < n; ++i)
        rows.push_back(
            {{std::to_string(i + 1), "4.8270", std::to_string(45 + int(i % 3)) + ".5000", "1", "50", "0", "90"},
             RowOrigin::Camera});
    return rows;
}

TEST(CliDb, ConvertNamesItsFilesByTheDateInTheTextFilesFolder) {
    TempDir dir;
    const auto text = dir / "mine.txt";
    ASSERT_EQ(exportDatabaseText(text, someRows(5)), "");
    // The file names and the image both depend on today's date. It is taken before and after the
    // two runs, and if midnight fell between them, the expected names can't be known and the test
    // is skipped.
    const DbDate before = localToday();
    auto first = runCli({"db", "convert", text.string()});
    // The same input again: the first run's files are still there, so this run has to pick names
    // with (1) and must not overwrite them.
    auto second = runCli({"db", "convert", text.string()});
    const DbDate after = localToday();
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(second.exitCode, 0) << second.err;
    if (before != after) GTEST_SKIP() << "the date changed during the test";

    char day[32];
    // Month and day are padded to two digits, so the date is always eight digits long. Name and
    // terminator take 18 of the 32 bytes.
    std::snprintf(day, sizeof day, "TARNO_DB_%04d%02d%02d", before.year, before.month, before.day);
    const auto folder = fs::absolute(dir.path());
    EXPECT_EQ(first.out, (folder / (std::string(day) + ".dfu")).string() + "\n");
    EXPECT_EQ(second.out, (folder / (std::string(day) + "(1).dfu")).string() + "\n");
    const auto kml = folder / (std::string(day) + ".kml");
    ASSERT_TRUE(fs::exists(kml));
    EXPECT_TRUE(fs::exists(folder / (std::string(day) + "(1).kml")));

    // the KML and the image hold the rows as Open loads them: sorted
    auto rows = someRows(5);
    sortRowsByY(rows);
    // The document is built from the rows and the file's own path, so the expected one must be
    // given the same path string the program used.
    EXPECT_EQ(readAll(kml), buildKmlDocument(rows, kml.string()));
    const auto file = gpsu::readDfuFile(folder / (std::string(day) + ".dfu"));
    ASSERT_TRUE(file);
    // The image takes the date as well as the rows. The at calls throw if the file has no image or
    // no element, which fails the test without reading past the end.
    EXPECT_EQ(file->images.at(0).elements.at(0).data, buildDatabaseImage(rows, before));
}

TEST(CliDb, ConvertWritesTheKmlFileGivenAndTheDfuBesideIt) {
    TempDir dir;
    const auto text = dir / "mine.txt";
    ASSERT_EQ(exportDatabaseText(text, someRows(3)), "");
    // The folder has to be made first, since convert reports that it cannot write into one that is
    // missing.
    fs::create_directory(dir / "out");
    auto r = runCli({"db", "convert", text.string(), "--kml", (dir / "out" / "map.kml").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, fs::absolute(dir / "out" / "map.dfu").string() + "\n");
    EXPECT_TRUE(fs::exists(dir / "out" / "map.kml"));
    EXPECT_TRUE(gpsu::readDfuFile(dir / "out" / "map.dfu"));
}

// Folder and file names in any script, as typed: the unit's folder, the text file, the KML
// file and the .dfu file named after it, and the name printed.
TEST(CliDb, NamesInAnyScriptAreKeptFromCommandLineToFiles) {
    TempDir dir;
    // Building the path from a u8string makes the library read the bytes as UTF-8 on each
    // platform, where a plain char string could be taken in the local code page.
    auto named = [&](const char* utf8) {
        return dir / std::filesystem::path(std::u8string(utf8, utf8 + std::strlen(utf8)));
    };
    // The way back: u8string gives char8_t, which is copied byte by byte into the std::string that
    // command lines and printed output use.
    auto text = [](const fs::path& path) {
        const auto t = path.u8string();
        return std::string(t.begin(), t.end());
    };
    const fs::path unit = named("Gerät ü"), db = named("カメラ.txt"), kml = named("Straße κ.kml");
    auto r = runCli({"--sim", text(unit), "db", "read", "--db", "-o", text(db)});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(unit / "alt1.bin"));
    EXPECT_EQ(readAll(db), formatDatabaseText(rowsOfFolder(unit, true, false)));
    r = runCli({"db", "convert", text(db), "--kml", text(kml)});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, text(fs::absolute(named("Straße κ.dfu"))) + "\n");
    EXPECT_TRUE(gpsu::readDfuFile(named("Straße κ.dfu")));
    EXPECT_TRUE(fs::exists(kml));
}

TEST(CliDb, ConvertFailuresAreOneClearLine) {
    TempDir dir;
    // The temporary stream closes at the end of the statement, so the header is on disk before the
    // program runs.
    std::ofstream(dir / "header.txt") << "IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n";
    // One row more than an image can hold, 23098 + 1 = 23099, so this tests the limit right at its
    // edge.
    ASSERT_EQ(exportDatabaseText(dir / "huge.txt", someRows(DB_IMAGE_MAX_ROWS + 1)), "");
    ASSERT_EQ(exportDatabaseText(dir / "ok.txt", someRows(2)), "");
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"db", "convert", (dir / "missing.txt").string()}, "gps-update-cli: Cannot open "},
        {{"db", "convert", (dir / "header.txt").string()}, "holds no database rows: nothing to convert\n"},
        {{"db", "convert", (dir / "huge.txt").string(), "--kml", (dir / "huge.kml").string()},
         "gps-update-cli: The database has 23099 rows; at most 23098 fit below the settings block at 0x00060000."},
        {{"db", "convert", (dir / "ok.txt").string(), "--kml", (dir / "no" / "x.kml").string()},
         "gps-update-cli: Cannot write "},
    };
    for (const Case& c : cases) {
        // Standard output must stay empty on failure, because on success it carries the name of
        // the .dfu file and a script may read it from there.
        auto r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.says << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // rows no image can hold are refused before anything is built: no KML file, no .dfu
    EXPECT_FALSE(fs::exists(dir / "huge.kml"));
    EXPECT_FALSE(fs::exists(dir / "huge.dfu"));
}

// Every line is a row, a blank one too: two million blank lines are two million rows, which
// are counted, never built. The program gets 256 MiB of memory where building them
// took gigabytes.
TEST(CliDb, ConvertRefusesMillionsOfBlankLinesInLittleMemory) {
    TempDir dir;
    const auto text = dir / "blank.txt";
    // The file has no header, and the first blank line counts as a row like the others: 2000000
    // line ends give 2000000 rows. Binary mode keeps each at one byte.
    std::ofstream(text, std::ios::binary) << std::string(2'000'000, '\n');
    // 256 << 20 is 268435456 bytes, or 256 MiB. If the rows were built before being counted, the
    // program would run out of memory and not reach the message compared below.
    const auto r = gpsu::test::runCliInLittleMemory(
        {"db", "convert", text.string(), "--kml", (dir / "blank.kml").string()}, 256 << 20);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(r.err, "gps-update-cli: The database has 2000000 rows; at most 23098 fit below the settings block at "
                     "0x00060000. No DFU file was made.\n");
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fs::exists(dir / "blank.kml"));
    EXPECT_FALSE(fs::exists(dir / "blank.dfu"));
}

} // namespace
