#pragma once
// A colour as the pages and the skin kit pass it around: red, green and blue in one 32-bit
// value laid out 0x00BBGGRR, cheap to copy into every cell record and to compare.

#include <QColor>
#include <cstdint>

namespace gpsu {

using Rgb = std::uint32_t;

constexpr Rgb rgb(int r, int g, int b) {
    return static_cast<Rgb>(r & 0xFF) | (static_cast<Rgb>(g & 0xFF) << 8) | (static_cast<Rgb>(b & 0xFF) << 16);
}

constexpr int redOf(Rgb c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Rgb c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Rgb c) { return static_cast<int>((c >> 16) & 0xFF); }

inline QColor toQColor(Rgb c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

inline Rgb rgbOf(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }

} // namespace gpsu
