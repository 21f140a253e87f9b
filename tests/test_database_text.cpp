// The database text file: exact bytes out, lenient reading in, and clear failures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "database/text_file.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

using namespace gpsu::db;
using gpsu::test::TempDir;
using Cells = std::array<std::string, COLUMN_COUNT>;

namespace {

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

DatabaseRow row(Cells cells, RowOrigin origin = RowOrigin::Camera) { return DatabaseRow{std::move(cells), origin}; }

std::vector<Cells> cellsOf(const std::vector<DatabaseRow>& rows) {
    std::vector<Cells> cells;
    for (const auto& r : rows) cells.push_back(r.cells);
    return cells;
}

std::size_t filesIn(const std::filesystem::path& folder) {
    return std::size_t(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(DatabaseText, ExportWritesTheHeaderThenOneLinePerRowAsTheCellsStand) {
    EXPECT_EQ(formatDatabaseText({}), "IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n");
    const std::vector<DatabaseRow> rows{
        row({"17", "4.8270", "45.7752", "1", "50", "0", "90"}),
        row({"31", "4.8297", "45.7790", "1", "0", "1", "90"}, RowOrigin::UserPoint),
        row({"", "a,b", "", "x y", "\xE9t\xE9", "", "-"}),
    };
    EXPECT_EQ(formatDatabaseText(rows), "IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n"
                                        "17,4.8270,45.7752,1,50,0,90\r\n"
                                        "31,4.8297,45.7790,1,0,1,90\r\n"
                                        ",a,b,,x y,\xE9t\xE9,,-\r\n");

    TempDir dir;
    ASSERT_EQ(exportDatabaseText(dir / "db.txt", rows), "");
    EXPECT_EQ(readAll(dir / "db.txt"), formatDatabaseText(rows));
    EXPECT_EQ(filesIn(dir.path()), 1u); // no temporary file left beside it
}

TEST(DatabaseText, LinesAndFieldsAreReadLeniently) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<Cells> rows;
    };
    const Cells blank{};
    const Case cases[] = {
        {"empty file", "", {}},
        {"header only", "IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n", {}},
        {"short line", "5,1.0,2.0\r\n", {{"5", "1.0", "2.0", "", "", "", ""}}},
        {"blank line", "IDX,X,Y\r\n\r\n", {blank}},
        {"bare line feed", "\n", {blank}},
        {"line feeds only",
         "1,2,3,4,5,6,7\n8,9,10,11,12,13,14\n",
         {{"1", "2", "3", "4", "5", "6", "7"}, {"8", "9", "10", "11", "12", "13", "14"}}},
        {"last line without line feed",
         "1,2,3,4,5,6,7\r\n8,9",
         {{"1", "2", "3", "4", "5", "6", "7"}, {"8", "9", "", "", "", "", ""}}},
        {"cut after the carriage return", "1,2,3,4,5,6,7\r", {{"1", "2", "3", "4", "5", "6", "7"}}},
        {"header in the middle",
         "1,2\r\nIDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n3,4\r\n",
         {{"1", "2", "", "", "", "", ""}, {"3", "4", "", "", "", "", ""}}},
        {"a bare IDX is a header too", "IDX\r\nIDX,whatever\r\n", {}},
        {"lower-case idx is a row", "idx,X,Y\r\n", {{"idx", "X", "Y", "", "", "", ""}}},
        {"IDX with a blank is a row", "IDX ,1\r\n", {{"IDX ", "1", "", "", "", "", ""}}},
        {"fields after the seventh are dropped", "1,2,3,4,5,6,7,8,9\r\n", {{"1", "2", "3", "4", "5", "6", "7"}}},
        {"a comma in a cell shifts the rest", "1,a,b,3,4,5,6,7\r\n", {{"1", "a", "b", "3", "4", "5", "6"}}},
        {"empty fields", ",,,,,,\r\n", {blank}},
        {"a carriage return inside a line stays", "1,a\rb,3\r\n", {{"1", "a\rb", "3", "", "", "", ""}}},
        {"two carriage returns: only one goes", "1,2,3,4,5,6,7\r\r\n", {{"1", "2", "3", "4", "5", "6", "7\r"}}},
        {"bytes pass through", "\xE9,\xFF\x01\r\n", {{"\xE9", "\xFF\x01", "", "", "", "", ""}}},
    };
    for (const Case& c : cases) {
        const auto rows = parseDatabaseText(c.bytes);
        EXPECT_EQ(cellsOf(rows), c.rows) << c.name;
        EXPECT_EQ(countDatabaseTextRows(c.bytes), c.rows.size()) << c.name;
        for (const auto& r : rows) EXPECT_EQ(r.origin, RowOrigin::Camera) << c.name;
    }
}

TEST(DatabaseText, LineFeedsAloneGiveTheSameRowsAsCarriageReturnLineFeed) {
    const std::string crlf = "IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n1,2,3,4,5,6,7\r\n\r\n8,9,10,11,12,13,14\r\n";
    std::string lf = crlf;
    std::erase(lf, '\r');
    EXPECT_EQ(parseDatabaseText(crlf), parseDatabaseText(lf));
    for (const auto& r : parseDatabaseText(crlf))
        EXPECT_TRUE(r[COL_DIRECTION].empty() || r[COL_DIRECTION].back() != '\r');
}

TEST(DatabaseText, ImportSortsByDescendingLatitude) {
    TempDir dir;
    writeAll(dir / "db.txt", "IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n"
                             "1,4.8,45.1,1,50,0,90\r\n"
                             "\r\n"
                             "2,4.8,46.0,1,50,0,90\r\n"
                             "3,4.8,-37.5,1,50,0,90\r\n"
                             "4,4.8,45.1,1,50,0,90\r\n"
                             "5,4.8,south,1,50,0,90\r\n");
    const TextImportResult result = importDatabaseText(dir / "db.txt");
    ASSERT_EQ(result.status, TextImportResult::Status::Ok);
    std::string order;
    for (const auto& r : result.rows) order += r[COL_IDX].empty() ? "_" : r[COL_IDX];
    EXPECT_EQ(order, "214_53"); // blank and non-numeric rows sort with key 0
}

TEST(DatabaseText, ExportThenImportGivesTheSameCellsSorted) {
    std::vector<DatabaseRow> rows;
    for (int i = 0; i < 300; ++i) {
        const int y = (i * 7919) % 1800000 - 900000;
        char text[16];
        std::snprintf(text, sizeof text, "%d.%04d", y / 10000, std::abs(y % 10000));
        rows.push_back(row({std::to_string(i), "1.2345", y < 0 && y > -10000 ? std::string("-") + text : text,
                            std::to_string(i % 7), "50", "1", std::to_string(i % 360)},
                           i % 5 ? RowOrigin::Camera : RowOrigin::UserPoint));
    }
    TempDir dir;
    ASSERT_EQ(exportDatabaseText(dir / "db.txt", rows), "");
    const TextImportResult back = importDatabaseText(dir / "db.txt");
    ASSERT_EQ(back.status, TextImportResult::Status::Ok);
    ASSERT_EQ(back.rows.size(), rows.size());
    // the same cells, in the order a sort of the originals gives; every row is a camera row now
    auto expected = rows;
    std::stable_sort(expected.begin(), expected.end(), [](const DatabaseRow& a, const DatabaseRow& b) {
        return std::stod(a[COL_Y]) > std::stod(b[COL_Y]);
    });
    EXPECT_EQ(cellsOf(back.rows), cellsOf(expected));
    for (const auto& r : back.rows) EXPECT_EQ(r.origin, RowOrigin::Camera);
}

// A caller that takes at most so many rows gets them counted, not built, beyond that.
TEST(DatabaseText, ImportBuildsNoRowsBeyondTheLimitItIsGiven) {
    TempDir dir;
    writeAll(dir / "db.txt", "IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n1,2\r\n\r\nIDX\r\n3\r\n");
    const std::pair<std::size_t, TextImportResult::Status> cases[] = {
        {2, TextImportResult::Status::TooManyRows},
        {3, TextImportResult::Status::Ok},
    };
    for (auto [limit, status] : cases) {
        const TextImportResult result = importDatabaseText(dir / "db.txt", limit);
        EXPECT_EQ(result.status, status) << limit;
        EXPECT_EQ(result.rowCount, 3u) << limit;
        EXPECT_EQ(result.rows.size(), status == TextImportResult::Status::Ok ? 3u : 0u) << limit;
        EXPECT_EQ(result.error.empty(), status == TextImportResult::Status::Ok) << result.error;
    }
}

TEST(DatabaseText, AFileThatCannotBeOpenedIsToldApartFromOneThatCannotBeRead) {
    TempDir dir;
    const TextImportResult missing = importDatabaseText(dir / "missing.txt");
    EXPECT_EQ(missing.status, TextImportResult::Status::CannotOpen);
    EXPECT_NE(missing.error.find("missing.txt"), std::string::npos) << missing.error;
    EXPECT_TRUE(missing.rows.empty());

    // a folder opens on POSIX systems, but reading it fails at once
    std::filesystem::create_directory(dir / "folder.txt");
    if (!std::ifstream(dir / "folder.txt").is_open()) GTEST_SKIP() << "this system opens no folder as a file";
    const TextImportResult unreadable = importDatabaseText(dir / "folder.txt");
    EXPECT_EQ(unreadable.status, TextImportResult::Status::ReadError);
    EXPECT_NE(unreadable.error.find("Cannot read"), std::string::npos) << unreadable.error;
    EXPECT_TRUE(unreadable.rows.empty());
}

TEST(DatabaseText, AnExportThatCannotCreateItsFileSaysSo) {
    TempDir dir;
    const std::string error = exportDatabaseText(dir / "no such folder" / "db.txt", {row({"1"})});
    EXPECT_NE(error.find((std::filesystem::path("no such folder") / "db.txt").string()), std::string::npos) << error;
}

// The write fails part way (the file size limit is reached): the message says so and the
// earlier file is left as it was, not replaced by half a database.
TEST(DatabaseText, AnExportWhoseWriteFailsLeavesTheEarlierFileWhole) {
    if (!gpsu::test::fileSizeCanBeLimited()) GTEST_SKIP() << "no file size limit on this system";
    TempDir dir;
    const auto path = dir / "db.txt";
    writeAll(path, "earlier\r\n");
    std::vector<DatabaseRow> rows(2000, row({"123", "4.5678", "45.6789", "1", "50", "0", "90"}));
    auto attempt = [&] {
        gpsu::test::limitFileSize(4096);
        const std::string error = exportDatabaseText(path, rows);
        const bool ok = error.find("Cannot write") != std::string::npos && readAll(path) == "earlier\r\n" &&
                        filesIn(dir.path()) == 1;
        std::fprintf(stderr, "%s\n", error.c_str());
        std::_Exit(ok ? 0 : 1);
    };
    EXPECT_EXIT(attempt(), ::testing::ExitedWithCode(0), "File too large");
}

} // namespace
