#pragma once
// How the window's controls follow it when it grows past the size it was laid out for:
// each control moves by a share of the extra width and height and grows by a share of
// it. At the seed size every control is exactly where the layout put it.

#include <QRect>
#include <QSize>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace gpsu::app {

struct Anchor {
    double moveX = 0, moveY = 0; // share of the extra room the control moves by
    double growW = 0, growH = 0; // share of the extra room it grows by
};

// The ways a control follows the window: staying put, on the right, growing wide or both
// ways, centred, or along the bottom.
namespace anchors {
inline constexpr Anchor FIXED{}, RIGHT{1, 0, 0, 0}, GROW_WIDE{0, 0, 1, 0}, GROW{0, 0, 1, 1};
inline constexpr Anchor CENTRED{0.5, 0, 0, 0}, BOTTOM_CENTRED{0.5, 1, 0, 0}, BOTTOM_WIDE{0, 1, 1, 0},
    BOTTOM_RIGHT{1, 1, 0, 0};
} // namespace anchors

// Where a control sits at the seed size, in dialog units, its id, its text (none: null),
// and how it follows the window.
struct ControlPlace {
    QWidget* widget;
    int id;
    int x, y, w, h;
    const char* text;
    Anchor anchor;
};

class WindowLayout {
public:
    void add(QWidget* widget, const QRect& seed, Anchor anchor) { items_.push_back({widget, seed, anchor}); }
    // extra: how much bigger than the seed the room is (never negative: the window's
    // minimum size is the seed).
    void apply(QSize extra) const {
        const int dx = std::max(0, extra.width()), dy = std::max(0, extra.height());
        for (const Item& item : items_) {
            const Anchor& a = item.anchor;
            item.widget->setGeometry(item.seed.x() + int(a.moveX * dx), item.seed.y() + int(a.moveY * dy),
                                     item.seed.width() + int(a.growW * dx), item.seed.height() + int(a.growH * dy));
        }
    }

private:
    struct Item {
        QWidget* widget;
        QRect seed;
        Anchor anchor;
    };
    std::vector<Item> items_;
};

} // namespace gpsu::app
