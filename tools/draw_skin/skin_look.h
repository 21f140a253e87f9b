#pragma once
// The default skin's measures and colours. The window reads every size from the pictures,
// so these live here only. The colours follow the window's own pictures: white paper,
// blue-grey edges, the calm blue of the banner.

#include <QColor>
#include <QImage>
#include <QSize>

namespace gpsu::skin_art {

// Caption bar: its height, and the widths of its two ends (rounded corner, border).
inline constexpr int kCaptionHeight = 34;
inline constexpr int kCaptionEndWidth = 12;
// Left, right and bottom border.
inline constexpr int kBorder = 4;
// A caption box: square, as high as the caption.
inline constexpr int kBox = 34;
// The plate under a push button's icon.
inline constexpr int kPlate = 26;
// List header: the band along the bottom and the separator above it.
inline constexpr QSize kBandSize{1, 8};
inline constexpr QSize kDivisionSize{2, 16};

namespace colour {
inline const QColor outline{0x8D, 0xA2, 0xB8};  // the window's outer edge
inline const QColor band{0xE9, 0xEF, 0xF6};     // the border and the caption's lower end
inline const QColor hairline{0xD2, 0xDC, 0xE8}; // between the frame and the white inside
inline const QColor captionTop{0xFF, 0xFF, 0xFF};
inline const QColor glyph{0x3B, 0x4F, 0x63}; // caption box symbols
inline const QColor hover{0xDC, 0xE6, 0xF1};
inline const QColor pressed{0xC3, 0xD3, 0xE5};
inline const QColor closeHover{0xE0, 0x4F, 0x47};
inline const QColor closePressed{0xBA, 0x37, 0x30};
inline const QColor key{255, 0, 255}; // left out of the button picture
inline const QColor paper{0xFF, 0xFF, 0xFF};
} // namespace colour

// A picture of `size` points at `scale` pixels per point, filled with `fill`.
QImage canvas(QSize size, qreal scale, const QColor& fill = Qt::transparent);

} // namespace gpsu::skin_art
