#pragma once
// The mark every self-drawn control shows while it has the keyboard focus: the skin's
// pictures hide the style's own, and without a mark Tab moves through the window unseen.

#include <QPainter>
#include <QRect>

namespace gpsu::ui {

// Draws the mark just inside rect.
void drawFocusFrame(QPainter& painter, const QRect& rect);

} // namespace gpsu::ui
