#pragma once
// The pictures of the controls inside the window: the plate under a push button's icon
// (its surroundings in the key colour) and the list header's band and separator.

#include <QImage>

namespace gpsu::skin_art {

QImage buttonBase(qreal scale);
QImage headerBand(qreal scale);
QImage headerDivision(qreal scale);

} // namespace gpsu::skin_art
