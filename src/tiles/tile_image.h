#pragma once
// A tile's picture from the bytes a server sent. Only PNG and JPEG are taken, told by
// their first bytes and decoded by that format's reader alone: the other formats Qt may
// have installed (SVG, which can refer to local files; TIFF; the rest) never see a
// server's bytes.

#include <QByteArray>
#include <QImage>

namespace gpsu::tiles {

// Servers for high-density screens send 512 pixels a side; nothing sends more.
inline constexpr int MAX_TILE_SIDE = 1024;

// A null image for anything else, a damaged file, or a picture larger than
// MAX_TILE_SIDE a side (refused before anything is allocated for it).
QImage decodeTileImage(const QByteArray& data);

} // namespace gpsu::tiles
