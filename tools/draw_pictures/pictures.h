#pragma once
// The window's pictures. Each is drawn in its 1x size in pixels; `scale` 2 gives the
// high-DPI copy with the same layout.

#include <QImage>

namespace gpsu::pictures {

enum class Page { Update, Database, Settings };

// The wide banner at the bottom of the window: 705 x 104.
QImage banner(qreal scale);
// A page button: 96 x 96. A disabled button is the same tile, greyed.
QImage pageTile(Page page, bool enabled, qreal scale);
// The strip under the update page's list: 615 x 129.
QImage decoration(qreal scale);
// The connection lamp: 30 x 30.
QImage lamp(bool on, qreal scale);
// The window icon, `size` x `size`; glyphs.h has it as SVG.
QImage appIcon(int size);

} // namespace gpsu::pictures
