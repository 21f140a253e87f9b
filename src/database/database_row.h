#pragma once
// The database row every part of the database page works on: seven cell texts, as the
// list shows them, the text files store them and the image builder reads them back.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace gpsu::db {

enum DatabaseColumn : std::size_t {
    COL_IDX = 0,
    COL_X = 1, // longitude, degrees
    COL_Y = 2, // latitude, degrees
    COL_TYPE = 3,
    COL_SPEED = 4,
    COL_DIRTYPE = 5,
    COL_DIRECTION = 6,
    COLUMN_COUNT = 7,
};

inline constexpr std::array<const char*, COLUMN_COUNT> COLUMN_HEADERS{"IDX",   "X",       "Y",        "TYPE",
                                                                      "SPEED", "DIRTYPE", "DIRECTION"};

// Where a row came from. Files, KML and the image treat every row alike; the window shows
// each origin in its own colour and the map draws user points apart.
enum class RowOrigin {
    Camera,    // the unit's camera database, or the unit's text file
    UserPoint, // the unit's user points
    Imported,  // another camera file: community text, GPX or KML
};

struct DatabaseRow {
    std::array<std::string, COLUMN_COUNT> cells;
    RowOrigin origin = RowOrigin::Camera;

    const std::string& operator[](std::size_t column) const { return cells[column]; }
    std::string& operator[](std::size_t column) { return cells[column]; }
    bool operator==(const DatabaseRow&) const = default;
};

} // namespace gpsu::db
