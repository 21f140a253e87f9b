#pragma once
// The skinned window rounds its two top corners off: in the 7 x 7 square of each corner,
// the points whose centres lie outside the circle of radius 7 that touches both edges are
// cut away. Symmetric on both sides and the same at any position, so the skin's pictures
// can draw their edge along the cut exactly (tools/draw_skin uses this too).

#include <QRegion>

namespace gpsu {

inline constexpr int kNotchRadius = 7;

inline bool InTopLeftNotch(int x, int y) {
    if (x < 0 || y < 0 || x >= kNotchRadius || y >= kNotchRadius) return false;
    const double dx = x + 0.5 - kNotchRadius, dy = y + 0.5 - kNotchRadius;
    return dx * dx + dy * dy > double(kNotchRadius * kNotchRadius);
}

// The cut at the top-left corner of a window.
inline QRegion TopLeftNotch() {
    QRegion cut;
    for (int y = 0; y < kNotchRadius; ++y) {
        int run = 0;
        while (InTopLeftNotch(run, y)) ++run;
        if (run > 0) cut += QRegion(0, y, run, 1);
    }
    return cut;
}

// The cut at the top-right corner of a window `width` points wide: the left one mirrored.
inline QRegion TopRightNotch(int width) {
    QRegion cut;
    for (const QRect& r : TopLeftNotch()) cut += QRect(width - r.x() - r.width(), r.y(), r.width(), r.height());
    return cut;
}

} // namespace gpsu
