/*
 * Turns a server's bytes into a QImage in steps whose order matters: the signature picks the
 * format, the size is read and checked, and only then are the pixels decoded.
 */
#include "tiles/tile_image.h"

#include <QBuffer>
#include <QImageReader>

namespace gpsu::tiles {

namespace {

const char* formatOf(const QByteArray& data) {
    if (data.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n", 8))) return "png";
    if (data.startsWith(QByteArrayView("\xff\xd8\xff", 3))) return "jpeg";
    return nullptr;
}

} // namespace

QImage decodeTileImage(const QByteArray& data) {
    const char* format = formatOf(data);
    if (!format) return {};
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // With detection left on, the reader could go past the given format and try others.
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MAX_TILE_SIDE || size.height() > MAX_TILE_SIDE) return {};
    return reader.read();
}

} // namespace gpsu::tiles
