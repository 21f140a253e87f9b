#pragma once
// The skin kit's shared resources: the pictures of the skin folder, the two fonts and the
// kit's colours, loaded once at start-up and read directly by the skinned window, its
// buttons and the list headers. A picture that is missing leaves its slot empty, and the
// parts drawn from it are simply not painted.

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

#include "ui/window_colours.h"

namespace gpsu {

// Bitmap slots, in the order of the skin's files.
enum SkinBitmapIndex {
    BMP_CAPTION_LEFT = 0,
    BMP_CAPTION_CENTER,
    BMP_CAPTION_RIGHT,
    BMP_FRAME_LEFT,
    BMP_FRAME_LEFTBOTTOM,
    BMP_FRAME_BOTTOM,
    BMP_FRAME_RIGHTBOTTOM,
    BMP_FRAME_RIGHT,
    BMP_BOX_MINIMIZE,
    BMP_BOX_MAXIMIZE,
    BMP_BOX_RESTORE,
    BMP_BOX_EXIT,
    BMP_BOX_MINIMIZE_ON,
    BMP_BOX_MAXIMIZE_ON,
    BMP_BOX_RESTORE_ON,
    BMP_BOX_EXIT_ON,
    BMP_BOX_MINIMIZE_OVER,
    BMP_BOX_MAXIMIZE_OVER,
    BMP_BOX_RESTORE_OVER,
    BMP_BOX_EXIT_OVER,
    BMP_BTN_BASE,
    BMP_LIST_HEADER_SHADOW,
    BMP_LIST_HEADER_DIVISION,
    BMP_COUNT
};

// Icon slots, and the three sizes each icon is loaded at.
enum SkinIconIndex {
    ICO_SKIN = 0,
    ICO_SKIN_INACTIVE,
    ICO_OK,
    ICO_CLOSE,
    ICO_SETTING,
    ICO_OPEN,
    ICO_SAVE,
    ICO_CONVERT,
    ICO_IMPORT,
    ICO_COUNT
};
enum SkinIconSize { ICON_16 = 0, ICON_24, ICON_32, ICON_SIZES };

// The skin's file names, relative to the skin folder.
extern const char* const kSkinBitmapFiles[BMP_COUNT];
extern const char* const kSkinIconFiles[ICO_COUNT];
inline constexpr int kSkinIconPixels[ICON_SIZES] = {16, 24, 32};

// One picture of the skin at its own size, and the copy drawn at twice that size when the
// skin has one ("name@2x.bmp", or the double size inside an icon file), so high-density
// screens show it sharp at the same place and size.
struct SkinImage {
    QImage image;
    QImage sharp;

    bool isNull() const { return image.isNull(); }
    QSize size() const { return image.size(); }
    // The copy that suits a device with this many pixels per point.
    const QImage& forRatio(qreal ratio) const { return ratio > 1.0 && !sharp.isNull() ? sharp : image; }
    void clear() { image = QImage(), sharp = QImage(); }
};

// What the kit knows of a loaded bitmap: all zero for an empty slot.
struct BITMAP {
    int bmType = 0;
    int bmWidth = 0;
    int bmHeight = 0;
    int bmWidthBytes = 0;
    int bmPlanes = 0;
    int bmBitsPixel = 0;
};

struct SkinBitmap {
    SkinImage hBitmap;
    BITMAP bm;
    QSize size() const { return {bm.bmWidth, bm.bmHeight}; }
};

class CGlobal {
public:
    CGlobal();
    virtual ~CGlobal();
    CGlobal(const CGlobal&) = delete;
    CGlobal& operator=(const CGlobal&) = delete;

    // Each load frees its kind first, so loading again starts afresh.
    void LoadSkinBitmaps();
    void LoadSkinIcons();
    // Makes the font of slot nIndex (0 or 1) and returns it; null for another slot or
    // before the application exists.
    QFont* MakeFont(int nIndex, const QString& strFace, int nPointSize, bool bBold);
    // The executable's folder, without a trailing separator.
    static QString GetModuleDir();
    // The skin folder: "skin" beside the executable, else the installed one. When neither
    // exists, the one beside the executable (whose files are then all missing).
    QString GetSkinDir() const;
    // Tests point the kit at a folder of their own; an empty name restores the look-up.
    void SetSkinDirForTesting(const QString& dir) { m_strSkinDirOverride = dir; }

    void FreeBitmaps();
    void FreeIcons();
    void FreeFonts();

    std::unique_ptr<QFont> m_pFont[2];
    SkinBitmap m_Bitmap[BMP_COUNT];
    SkinImage m_hIcon[ICO_COUNT][ICON_SIZES];
    // The skin's colours, the same with or without start-up (the tests make windows
    // without it).
    Rgb m_crTransparent = colours::SKIN_TRANSPARENT_KEY;
    Rgb m_crBackground = colours::WHITE;
    Rgb m_crCaptionActive = colours::BLACK;
    Rgb m_crCaptionInactive = colours::CAPTION_INACTIVE;
    Rgb m_crListBorder = colours::LIST_BORDER;

private:
    QString m_strSkinDirOverride;
};

extern CGlobal theGlobal;

} // namespace gpsu
