// One row of the map's points made anew after an edit: whatever the edit does to the row
// (moves it, takes its place away, gives it one, changes its TYPE), the points, counts and
// legend come out as if every point had been made from the edited rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/map_points.h"

using namespace gpsu::map;
using gpsu::db::COL_TYPE;
using gpsu::db::COL_X;
using gpsu::db::COL_Y;
using gpsu::db::DatabaseRow;
using gpsu::db::RowOrigin;

namespace {

DatabaseRow row(const std::string& x, const std::string& y, const std::string& type,
                RowOrigin origin = RowOrigin::Camera) {
    return {{"1", x, y, type, "50", "1", "90"}, origin};
}

void expectSamePoints(const MapPoints& updated, const MapPoints& fresh) {
    ASSERT_EQ(updated.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        const MapPoint &a = updated.points()[i], &b = fresh.points()[i];
        EXPECT_EQ(a.row, b.row) << i;
        EXPECT_EQ(a.geo, b.geo) << i;
        EXPECT_EQ(a.world, b.world) << i;
        EXPECT_EQ(a.type, b.type) << i;
        EXPECT_EQ(a.direction, b.direction) << i;
        EXPECT_EQ(a.origin, b.origin) << i;
    }
    EXPECT_EQ(updated.leftOut(), fresh.leftOut());
    EXPECT_EQ(updated.typeCounts(), fresh.typeCounts());
    EXPECT_EQ(updated.userPointCount(), fresh.userPointCount());
}

TEST(MapPointUpdate, AnEditedRowGivesThePointsAFreshMakeWouldGive) {
    const std::vector<DatabaseRow> rows{
        row("4.8357", "45.7640", "1"),  row("2.3522", "48.8566", "2", RowOrigin::UserPoint), row("abc", "43.2965", "3"),
        row("-0.1276", "51.5072", "1"), row("12.4964", "41.9028", "2", RowOrigin::Imported),
    };
    const struct {
        const char* name;
        std::size_t row, column;
        const char* text;
    } cases[] = {
        {"moved", 0, COL_X, "5.0000"},
        {"its place taken away", 1, COL_Y, "95.0"},
        {"a place given", 2, COL_X, "5.3698"},
        {"a TYPE of its own", 3, COL_TYPE, "9"},
        {"the last of its TYPE", 4, COL_TYPE, "1"},
        {"the last row off the map", 4, COL_X, ""},
        {"the same text", 0, COL_Y, "45.7640"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapPoints points(rows);
        std::vector<DatabaseRow> edited = rows;
        edited[c.row][c.column] = c.text;
        points.updateRow(c.row, edited[c.row]);
        expectSamePoints(points, MapPoints(edited));
    }

    // Edits one after another, each building on the last.
    MapPoints points(rows);
    std::vector<DatabaseRow> edited = rows;
    for (const auto& c : cases) {
        edited[c.row][c.column] = c.text;
        points.updateRow(c.row, edited[c.row]);
    }
    expectSamePoints(points, MapPoints(edited));
}

} // namespace
