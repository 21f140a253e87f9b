#pragma once
// The credit a tile server asks for, in the bottom right corner of a picture of its tiles.

#include <QFont>
#include <QPainter>
#include <QSize>
#include <QString>

namespace gpsu::map {

// Inside the one-pixel frame round a picture of that size, cut at its left end when it is
// wider than the picture, in font (its family; the size is the credit's own). Nothing for
// an empty text, or where no text can be drawn (no QGuiApplication).
void paintAttribution(QPainter& painter, QSize picture, const QString& text, QFont font = QFont());

} // namespace gpsu::map
