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
    struct Item {
        QWidget* widget;
        QRect seed;
        Anchor anchor;
        QRect laidOut; // the seed as laid out, before fitWidths
    };

public:
    void add(QWidget* widget, const QRect& seed, Anchor anchor) { items_.push_back({widget, seed, anchor, seed}); }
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

    // Widens the controls of each group (a page's controls) whose texts want more room
    // than their seed, by needed(widget): a control on the left pushes those right of it
    // on its line further right, one on the right pushes those left of it further left.
    // When a line's two sides then meet, every seed becomes that of a window wider by the
    // shortfall, which is returned (0: the seed size still holds everything).
    template <class Needed>
    int fitWidths(const std::vector<std::vector<QWidget*>>& groups, Needed needed) {
        int shortfall = 0;
        for (const std::vector<QWidget*>& group : groups) {
            std::vector<Item*> items;
            for (Item& item : items_)
                if (std::find(group.begin(), group.end(), item.widget) != group.end() && item.anchor.growW == 0 &&
                    (item.anchor.moveX == 0 || item.anchor.moveX == 1))
                    items.push_back(&item);
            std::sort(items.begin(), items.end(),
                      [](const Item* a, const Item* b) { return a->laidOut.x() < b->laidOut.x(); });
            std::vector<bool> done(items.size(), false);
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (done[i]) continue;
                std::vector<Item*> line;
                for (std::size_t j = i; j < items.size(); ++j)
                    if (!done[j] && items[j]->laidOut.top() <= items[i]->laidOut.bottom() &&
                        items[i]->laidOut.top() <= items[j]->laidOut.bottom()) {
                        line.push_back(items[j]);
                        done[j] = true;
                    }
                shortfall = std::max(shortfall, fitLine(line, needed));
            }
        }
        if (shortfall > 0)
            for (Item& item : items_)
                item.seed = QRect(item.seed.x() + int(item.anchor.moveX * shortfall), item.seed.y(),
                                  item.seed.width() + int(item.anchor.growW * shortfall), item.seed.height());
        return shortfall;
    }

private:
    // One line's controls, left to right; how much wider the window must be for its two
    // sides not to meet.
    template <class Needed>
    static int fitLine(const std::vector<Item*>& line, Needed needed) {
        // From the laid-out places each time: a control of several groups (Exit) comes out
        // the same in each.
        int shift = 0, leftEnd = -1, leftEndSeed = -1;
        for (Item* item : line) {
            if (item->anchor.moveX != 0) continue;
            const QRect& was = item->laidOut;
            const int grow = std::max(0, needed(item->widget) - was.width());
            leftEndSeed = was.right();
            item->seed = QRect(was.x() + shift, was.y(), was.width() + grow, was.height());
            shift += grow;
            leftEnd = item->seed.right();
        }
        shift = 0;
        int rightStart = -1, rightStartSeed = -1;
        for (auto it = line.rbegin(); it != line.rend(); ++it) {
            Item* item = *it;
            if (item->anchor.moveX != 1) continue;
            const QRect& was = item->laidOut;
            const int grow = std::max(0, needed(item->widget) - was.width());
            rightStartSeed = was.left();
            item->seed = QRect(was.x() - shift - grow, was.y(), was.width() + grow, was.height());
            shift += grow;
            rightStart = item->seed.left();
        }
        if (leftEnd < 0 || rightStart < 0) return 0;
        // The two sides keep at least the gap they had, or a few pixels.
        const int gap = std::clamp(rightStartSeed - leftEndSeed, 4, 12);
        return std::max(0, leftEnd + gap - rightStart);
    }

    std::vector<Item> items_;
};

} // namespace gpsu::app
