#include "controls.h"

#include <QLinearGradient>
#include <QPainter>

#include "skin_look.h"

namespace gpsu::skin_art {

namespace {

// The button shows its picture on white with the key colour left out: soft edges are
// laid on white here, and only the points the shape does not touch get the key colour.
QImage keyedOnPaper(const QImage& art) {
    QImage image(art.size(), QImage::Format_RGB32);
    image.fill(colour::paper);
    {
        QPainter p(&image);
        p.drawImage(0, 0, art);
    }
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            if (qAlpha(art.pixel(x, y)) == 0) image.setPixelColor(x, y, colour::key);
    return image;
}

} // namespace

QImage buttonBase(qreal scale) {
    QImage art = canvas({kPlate, kPlate}, scale);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QLinearGradient fill(0, 0, 0, kPlate);
    fill.setColorAt(0, QColor(0xF6, 0xF9, 0xFD));
    fill.setColorAt(1, QColor(0xDD, 0xE8, 0xF4));
    p.setPen(QPen(QColor(0xB4, 0xC7, 0xDC), 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0.5, 0.5, kPlate - 1, kPlate - 1), 6, 6);
    p.end();
    return keyedOnPaper(art);
}

QImage headerBand(qreal scale) {
    QImage image = canvas(kBandSize, scale, colour::paper);
    QPainter p(&image);
    p.scale(scale, scale);
    QLinearGradient fill(0, 0, 0, kBandSize.height() - 1);
    fill.setColorAt(0, colour::paper);
    fill.setColorAt(1, QColor(0xE2, 0xEA, 0xF3));
    p.fillRect(QRectF(0, 0, kBandSize.width(), kBandSize.height() - 1), fill);
    p.fillRect(QRectF(0, kBandSize.height() - 1, kBandSize.width(), 1), QColor(0xB9, 0xCA, 0xDD));
    return image;
}

QImage headerDivision(qreal scale) {
    QImage image = canvas(kDivisionSize, scale, colour::paper);
    QPainter p(&image);
    p.scale(scale, scale);
    // A groove that fades out at both ends, with a white line beside it.
    QLinearGradient line(0, 0, 0, kDivisionSize.height());
    const QColor groove(0xC4, 0xD1, 0xDF);
    line.setColorAt(0, colour::paper);
    line.setColorAt(0.3, groove);
    line.setColorAt(0.7, groove);
    line.setColorAt(1, colour::paper);
    p.fillRect(QRectF(0, 0, 1, kDivisionSize.height()), line);
    return image;
}

} // namespace gpsu::skin_art
