#pragma once
// Every colour the window draws its lists, skin and pages in, each defined here once. The
// pages choose among them from what their data say (a row's origin, an update's phase);
// the core knows no colours.

#include "ui/rgb.h"

namespace gpsu::colours {

inline constexpr Rgb WHITE = rgb(255, 255, 255);
inline constexpr Rgb BLACK = rgb(0, 0, 0);

// Text the pages fill in: camera rows, default option values, the update page's files.
inline constexpr Rgb ORANGE = rgb(242, 149, 48);
// The text of the user's own points in the database list.
inline constexpr Rgb USER_POINT_RED = rgb(242, 0, 48);

// The skin's key colour: bitmap pixels of it are see-through.
inline constexpr Rgb SKIN_TRANSPARENT_KEY = rgb(255, 0, 255);
inline constexpr Rgb CAPTION_INACTIVE = rgb(178, 178, 178);
inline constexpr Rgb LIST_BORDER = rgb(204, 204, 204);
// The shadow of a disabled caption, drawn under its light (WHITE).
inline constexpr Rgb EMBOSS_SHADOW = rgb(160, 160, 160);

// The lists.
inline constexpr Rgb LIST_GRID = rgb(240, 240, 240);
inline constexpr Rgb SELECTED_ROW_BACK = rgb(245, 245, 245);
inline constexpr Rgb SELECTED_ROW_TEXT = rgb(140, 140, 140);
inline constexpr Rgb HOT_ROW_BACK = rgb(230, 250, 230);
inline constexpr Rgb PROGRESS_FRAME = rgb(200, 200, 200);
inline constexpr Rgb PROGRESS_BAR = rgb(0, 200, 0);
// A progress cell's caption once its bar has been set.
inline constexpr Rgb PROGRESS_CAPTION = rgb(120, 120, 120);

// The update's progress bars: red while a slot is erased, green while it is written.
inline constexpr Rgb ERASE_RED = rgb(255, 0, 0);
inline constexpr Rgb WRITE_GREEN = rgb(148, 250, 148);

// The row count under the database list: within the unit's room, and past it.
inline constexpr Rgb ROW_COUNT_TEXT = rgb(0x4B, 0x55, 0x63);
inline constexpr Rgb ROW_COUNT_OVER_TEXT = rgb(0xC0, 0x1C, 0x28);

// The frame that marks the control with the keyboard focus.
inline constexpr Rgb FOCUS_FRAME = rgb(0x1A, 0x73, 0xE8);

} // namespace gpsu::colours
