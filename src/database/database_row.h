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

// Where a row came from; only its text colour tells them apart in the list.
enum class RowOrigin {
    Camera,    // the unit's camera database, or a text file
    UserPoint, // the unit's user points
};

// Text colours of columns 1 to 6, as COLORREF values (0x00BBGGRR), on a white background.
inline constexpr std::uint32_t CAMERA_ROW_TEXT_COLOR = 0x3095F2;     // RGB(242, 149, 48)
inline constexpr std::uint32_t USER_POINT_ROW_TEXT_COLOR = 0x3000F2; // RGB(242, 0, 48)
inline constexpr std::uint32_t ROW_BACKGROUND_COLOR = 0xFFFFFF;

constexpr std::uint32_t rowTextColor(RowOrigin origin) {
    return origin == RowOrigin::UserPoint ? USER_POINT_ROW_TEXT_COLOR : CAMERA_ROW_TEXT_COLOR;
}

struct DatabaseRow {
    std::array<std::string, COLUMN_COUNT> cells;
    RowOrigin origin = RowOrigin::Camera;

    const std::string& operator[](std::size_t column) const { return cells[column]; }
    std::string& operator[](std::size_t column) { return cells[column]; }
    bool operator==(const DatabaseRow&) const = default;
};

} // namespace gpsu::db
