/*
 * Packs several pictures into the bytes of one icon file. Each picture is encoded first, because
 * the directory at the front states every block's length and position before the blocks follow in
 * the same order.
 */
#include "ico_file.h"

#include <QBuffer>
#include <QDataStream>

namespace gpsu::skin_art {

namespace {

// One entry's picture: a bitmap header (height counted twice, for the mask), the colours
// bottom-up, then the mask bottom-up, each row padded to four bytes.
QByteArray dib(const QImage& source) {
    // The file takes straight, not premultiplied, colours, and the QRgb reads below need this
    // 32-bit layout.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    // One bit per pixel in whole 32-bit groups: 24 wide gives 4 bytes, 48 wide gives 8.
    const int maskRow = ((w + 31) / 32) * 4;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(32) << quint32(0)
        << quint32(w * h * 4 + maskRow * h) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            out << quint8(qBlue(line[x])) << quint8(qGreen(line[x])) << quint8(qRed(line[x]))
                << quint8(qAlpha(line[x]));
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // The leftmost pixel takes the highest bit, so x = 10 sets 0x20 in byte 1. Partly
        // transparent pixels stay unset.
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) == 0) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), row.size());
    }
    return data;
}

} // namespace

QByteArray icoFile(const std::vector<QImage>& images) {
    std::vector<QByteArray> pictures;
    for (const QImage& image : images) pictures.push_back(dib(image));
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    // The first block follows the 6-byte header and 16 bytes per entry: with five pictures it
    // starts at 86.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int w = images[i].width(), h = images[i].height();
        // A byte cannot hold 256, which the format writes as 0.
        out << quint8(w >= 256 ? 0 : w) << quint8(h >= 256 ? 0 : h) << quint8(0) << quint8(0) << quint16(1)
            << quint16(32) << quint32(pictures[i].size()) << offset;
        offset += quint32(pictures[i].size());
    }
    for (const QByteArray& picture : pictures) out.writeRawData(picture.constData(), picture.size());
    return file;
}

} // namespace gpsu::skin_art
