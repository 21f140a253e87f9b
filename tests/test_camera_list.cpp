// The database page's rows without a window: each row keeps where it came from through
// every sort, merge, load and save; an edit changes one cell of one row; the count past
// the unit's room.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "database/camera_list.h"
#include "database/text_file.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

using namespace gpsu::db;
using gpsu::test::readAll;
using gpsu::test::TempDir;
using gpsu::test::writeAll;

namespace {

DatabaseRow row(std::string idx, std::string x, std::string y, RowOrigin origin, std::string type = "1") {
    return {{std::move(idx), std::move(x), std::move(y), std::move(type), "50", "0", "90"}, origin};
}

// Y and origin of each row, in order: what a sort or merge must keep together.
std::vector<std::pair<std::string, RowOrigin>> placesOf(const CameraList& list) {
    std::vector<std::pair<std::string, RowOrigin>> places;
    for (const DatabaseRow& r : list.rows()) places.emplace_back(r[COL_Y], r.origin);
    return places;
}

const std::vector<DatabaseRow> MIXED{
    row("1", "4.8357", "45.7640", RowOrigin::Camera),     row("2", "2.3522", "48.8566", RowOrigin::UserPoint),
    row("3", "5.3698", "43.2965", RowOrigin::Imported),   row("4", "-0.1276", "51.5072", RowOrigin::Camera),
    row("5", "12.4964", "41.9028", RowOrigin::UserPoint),
};

TEST(CameraList, EveryLoadSortsNorthernmostFirstAndEachRowKeepsItsOrigin) {
    CameraList list;
    list.replaceRows(MIXED);
    EXPECT_EQ(placesOf(list), (std::vector<std::pair<std::string, RowOrigin>>{{"51.5072", RowOrigin::Camera},
                                                                              {"48.8566", RowOrigin::UserPoint},
                                                                              {"45.7640", RowOrigin::Camera},
                                                                              {"43.2965", RowOrigin::Imported},
                                                                              {"41.9028", RowOrigin::UserPoint}}));
    // A sort of rows given in another order gives the same rows.
    CameraList reversed(std::vector<DatabaseRow>(MIXED.rbegin(), MIXED.rend()));
    reversed.sortByY();
    EXPECT_EQ(reversed.rows(), list.rows());
}

TEST(CameraList, AnEditChangesOneCellOfOneRow) {
    CameraList list;
    list.replaceRows(MIXED);
    const std::vector<DatabaseRow> before = list.rows();
    EXPECT_TRUE(list.setCell(2, COL_SPEED, "130"));
    for (std::size_t i = 0; i < before.size(); ++i) {
        DatabaseRow expected = before[i];
        if (i == 2) expected[COL_SPEED] = "130";
        EXPECT_EQ(list.row(i), expected) << i;
    }
    // The same text again, or no such cell: nothing changes.
    EXPECT_FALSE(list.setCell(2, COL_SPEED, "130"));
    EXPECT_FALSE(list.setCell(before.size(), COL_X, "1"));
    EXPECT_FALSE(list.setCell(0, COLUMN_COUNT, "1"));
    // An edit does not sort: the row stays where it is until the next load.
    EXPECT_TRUE(list.setCell(4, COL_Y, "89.0000"));
    EXPECT_EQ(list.row(4)[COL_Y], "89.0000");
    EXPECT_EQ(list.row(4).origin, RowOrigin::UserPoint);
}

TEST(CameraList, ImportAddsImportedRowsAndKeepsTheOriginsOfTheRowsThere) {
    TempDir dir;
    // One camera new, one within 10 m of Lyon's camera with its TYPE: a duplicate.
    writeAll(dir / "more.csv", "X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\n"
                               "9.1900,45.4642,2,50,0,0\n"
                               "4.8357,45.7640,1,50,0,0\n");
    CameraList list;
    list.replaceRows(MIXED);
    const CameraImport result = list.import(std::vector{dir / "more.csv"});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.counts, (MergeCounts{1, 1}));
    EXPECT_EQ(placesOf(list), (std::vector<std::pair<std::string, RowOrigin>>{{"51.5072", RowOrigin::Camera},
                                                                              {"48.8566", RowOrigin::UserPoint},
                                                                              {"45.7640", RowOrigin::Camera},
                                                                              {"45.4642", RowOrigin::Imported},
                                                                              {"43.2965", RowOrigin::Imported},
                                                                              {"41.9028", RowOrigin::UserPoint}}));

    // All files or none: a file that is no camera file leaves the rows as they were.
    writeAll(dir / "notes.dat", "shopping list\nmilk\n");
    const std::vector<DatabaseRow> before = list.rows();
    EXPECT_FALSE(list.import(std::vector{dir / "more.csv", dir / "notes.dat"}).ok());
    EXPECT_EQ(list.rows(), before);
}

TEST(CameraList, LoadGivesTheUnitsFileAsCamerasAndOtherFormatsAsImported) {
    TempDir dir;
    const struct {
        const char* name;
        std::string bytes;
        RowOrigin origin;
    } cases[] = {
        {"unit.txt",
         "IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n1,4.8357,45.7640,1,50,0,90\r\n2,2.3522,48.8566,2,30,1,0\r\n",
         RowOrigin::Camera},
        {"community.csv", "X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\n4.8357,45.7640,1,50,0,90\n2.3522,48.8566,2,30,1,0\n",
         RowOrigin::Imported},
        {"places.gpx",
         R"(<?xml version="1.0"?><gpx version="1.1" xmlns="http://www.topografix.com/GPX/1/1">)"
         R"(<wpt lat="45.7640" lon="4.8357"><name>1</name></wpt><wpt lat="48.8566" lon="2.3522"><name>2</name></wpt>)"
         "</gpx>",
         RowOrigin::Imported},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(dir / c.name, c.bytes);
        CameraList list;
        list.replaceRows(MIXED);
        const CameraFileRead read = list.load(dir / c.name);
        ASSERT_TRUE(read.ok()) << read.error;
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list.row(0)[COL_Y], "48.8566");
        EXPECT_EQ(list.row(1)[COL_Y], "45.7640");
        for (const DatabaseRow& r : list.rows()) EXPECT_EQ(r.origin, c.origin);
    }

    // A file that cannot be read, or is no camera file, leaves the rows as they were.
    writeAll(dir / "notes.dat", "shopping list\nmilk\n");
    for (const char* name : {"none.txt", "notes.dat"}) {
        CameraList list;
        list.replaceRows(MIXED);
        const std::vector<DatabaseRow> before = list.rows();
        EXPECT_FALSE(list.load(dir / name).ok()) << name;
        EXPECT_EQ(list.rows(), before) << name;
    }
}

// Spreadsheets put a byte-order mark first: Open and Convert both take the file as if it
// were not there, neither as a row of its own nor inside the first cell.
TEST(CameraList, AByteOrderMarkBeforeTheUnitsTextFileIsDropped) {
    TempDir dir;
    const std::vector<std::array<std::string, COLUMN_COUNT>> expected{
        {"17", "4.8270", "45.7752", "1", "50", "0", "90"}};
    for (const char* rows : {"IDX,X,Y,TYPE,SPEED,DIRTYPE,DIRECTION\r\n17,4.8270,45.7752,1,50,0,90\r\n",
                             "17,4.8270,45.7752,1,50,0,90\r\n"}) {
        SCOPED_TRACE(rows);
        writeAll(dir / "db.txt", "\xEF\xBB\xBF" + std::string(rows));
        CameraList list;
        ASSERT_TRUE(list.load(dir / "db.txt").ok());
        std::vector<std::array<std::string, COLUMN_COUNT>> opened, converted;
        for (const DatabaseRow& r : list.rows()) opened.push_back(r.cells);
        for (const DatabaseRow& r : importDatabaseText(dir / "db.txt").rows) converted.push_back(r.cells);
        EXPECT_EQ(opened, expected);
        EXPECT_EQ(converted, expected);
    }
}

TEST(CameraList, SaveWritesTheRowsAsShownAndKeepsTheirOrigins) {
    TempDir dir;
    CameraList list;
    list.replaceRows(MIXED);
    ASSERT_TRUE(list.setCell(0, COL_SPEED, "130"));
    const std::vector<DatabaseRow> before = list.rows();
    ASSERT_EQ(list.save(dir / "db.txt"), "");
    EXPECT_EQ(readAll(dir / "db.txt"), formatDatabaseText(before));
    EXPECT_EQ(list.rows(), before);

    // The file holds no origins: read back, every row is a camera with the same cells.
    CameraList back;
    ASSERT_TRUE(back.load(dir / "db.txt").ok());
    ASSERT_EQ(back.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(back.row(i).cells, before[i].cells) << i;
        EXPECT_EQ(back.row(i).origin, RowOrigin::Camera) << i;
    }
}

TEST(CameraList, CellsAreKeptAsTheyAreShown) {
    // "Café" in Windows-1252, as a file from another system may hold it.
    CameraList list;
    list.replaceRows({{{"1", "4.8357", "45.7640", "1", "Caf\xE9", "0", "90"}, RowOrigin::Camera}});
    EXPECT_EQ(list.row(0)[COL_SPEED], "Caf\xC3\xA9");
}

TEST(CameraList, TheRowsPastTheUnitsRoomAreCounted) {
    const std::size_t room = CameraList::capacity();
    EXPECT_EQ(room, 23098u); // "of 23,098 rows" under the list
    const struct {
        std::size_t rows, over;
    } cases[] = {{0, 0}, {1, 0}, {room - 1, 0}, {room, 0}, {room + 1, 1}, {room + 25, 25}};
    for (const auto& c : cases) {
        CameraList list(std::vector<DatabaseRow>(c.rows, row("1", "4.8357", "45.7640", RowOrigin::Camera)));
        EXPECT_EQ(list.overCapacity(), c.over) << c.rows;
        EXPECT_EQ(list.size(), c.rows);
    }
}

} // namespace
