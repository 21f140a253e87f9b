#pragma once
// Colours as the pages and the skin kit pass them around: 32-bit values laid out
// 0x00BBGGRR, so that the values written in the pages read like the unit's own tables.

#include <QColor>
#include <cstdint>

namespace gpsu {

using COLORREF = std::uint32_t;

constexpr COLORREF ColorRef(int r, int g, int b) {
    return static_cast<COLORREF>(r & 0xFF) | (static_cast<COLORREF>(g & 0xFF) << 8) |
           (static_cast<COLORREF>(b & 0xFF) << 16);
}

constexpr int RedOf(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

inline QColor ToQColor(COLORREF c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

inline COLORREF ToColorRef(const QColor& c) { return ColorRef(c.red(), c.green(), c.blue()); }

} // namespace gpsu
