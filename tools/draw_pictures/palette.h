#pragma once
// One palette and one typeface for every picture, so the window reads as one product.

#include <QColor>
#include <QFont>

namespace gpsu::pictures {

namespace colour {
inline const QColor blue{0x2F, 0x6F, 0xB3};      // the calm main colour
inline const QColor blueDark{0x1F, 0x4E, 0x82};  // headings, shaded sides
inline const QColor blueLight{0xCF, 0xE0, 0xF2}; // light parts of the pictograms
inline const QColor orange{242, 149, 48};        // the tool's data colour: the accent
inline const QColor ink{0x23, 0x3B, 0x55};       // captions
inline const QColor inkSoft{0x5A, 0x6B, 0x7D};   // secondary text
inline const QColor edge{0xC8, 0xD4, 0xE2};      // thin borders
inline const QColor paper{0xFF, 0xFF, 0xFF};
inline const QColor paperShade{0xED, 0xF2, 0xF8}; // the lower end of light gradients
} // namespace colour

inline constexpr const char* kFamily = "Liberation Sans";

// Hinting is switched off so the 1x and 2x pictures have the same letter shapes and the
// output does not depend on the machine's font settings.
inline QFont pictureFont(int pixelSize, QFont::Weight weight) {
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace gpsu::pictures
