#pragma once
// The window frame: caption bar, borders, corners and the caption boxes. Each is drawn in
// its 1x size in points; `scale` 2 gives the high-DPI copy with the same layout.

#include <QImage>

namespace gpsu::skin_art {

enum class CaptionPart { Left, Center, Right };
enum class FramePart { Left, LeftBottom, Bottom, RightBottom, Right };
enum class BoxKind { Minimize, Maximize, Restore, Exit };
enum class BoxState { Normal, Over, Pressed };

QImage captionPart(CaptionPart part, qreal scale);
QImage framePart(FramePart part, qreal scale);
QImage captionBox(BoxKind kind, BoxState state, qreal scale);

} // namespace gpsu::skin_art
