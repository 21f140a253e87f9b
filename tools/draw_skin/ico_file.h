#pragma once
// Writes an icon file holding several sizes of one picture, each as a 32-bit image with
// its alpha channel and the classic transparency mask, which every icon reader takes.

#include <QByteArray>
#include <QImage>
#include <vector>

namespace gpsu::skin_art {

QByteArray icoFile(const std::vector<QImage>& images);

} // namespace gpsu::skin_art
