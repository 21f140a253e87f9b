#pragma once
// The skin's icons: the caption icon (the window's own icon, and a greyed copy for the
// inactive window) and the small pictograms of the push buttons. Each is drawn at any
// size in pixels from one 16-point design.

#include <QImage>

namespace gpsu::skin_art {

enum class Icon { Skin, SkinInactive, Ok, Close, Setting, Open, Save, Convert, Import };

QImage icon(Icon which, int size);

} // namespace gpsu::skin_art
