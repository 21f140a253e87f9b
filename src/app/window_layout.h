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
