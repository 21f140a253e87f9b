#pragma once
// The colours the pages draw their data in, chosen from what the data say: a database
// row's origin, an option's value as Default set it.

#include "database/database_row.h"
#include "ui/window_colours.h"

namespace gpsu::app {

// Columns 1 to 6 of a database row, on DATABASE_ROW_BACK; column 0 keeps the list's own.
constexpr Rgb databaseRowTextColour(db::RowOrigin origin) {
    return origin == db::RowOrigin::UserPoint ? colours::USER_POINT_RED : colours::ORANGE;
}
inline constexpr Rgb DATABASE_ROW_BACK = colours::WHITE;

// The settings list's values as Default writes them, on white.
inline constexpr Rgb DEFAULT_VALUE_COLOUR = colours::ORANGE;
inline constexpr Rgb DEFAULT_VALUE_BACKGROUND = colours::WHITE;

} // namespace gpsu::app
