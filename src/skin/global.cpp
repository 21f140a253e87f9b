/*
 * Fills the tables of one process-wide object with the skin folder's bitmaps and icons, and makes
 * its two fonts. GetSkinDir picks the folder; each load method empties its table and then walks a
 * file-name array whose positions match the slot enum, so slot i comes from name i. A picture may
 * get a second copy at double size with a device pixel ratio of 2, which SkinImage::forRatio hands
 * out for dense screens. Pointers into the tables stay valid over a reload, but sizes copied out
 * earlier do not follow it.
 */
#include "skin/global.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <vector>

namespace gpsu {

CGlobal theGlobal;

// The order must follow SkinBitmapIndex entry for entry. The array bound rejects a name too many,
// but a missing one leaves a null pointer at the end, and a swapped pair loads into the wrong
// slots without notice.
const char* const kSkinBitmapFiles[BMP_COUNT] = {
    "caption_left.bmp",      "caption_center.bmp",     "caption_right.bmp",        "frame_left.bmp",
    "frame_leftbottom.bmp",  "frame_bottom.bmp",       "frame_rightbottom.bmp",    "frame_right.bmp",
    "box_minimize.bmp",      "box_maximize.bmp",       "box_restore.bmp",          "box_exit.bmp",
    "box_minimize_on.bmp",   "box_maximize_on.bmp",    "box_restore_on.bmp",       "box_exit_on.bmp",
    "box_minimize_over.bmp", "box_maximize_over.bmp",  "box_restore_over.bmp",     "box_exit_over.bmp",
    "btn_base.bmp",          "list_header_shadow.bmp", "list_header_division.bmp",
};

const char* const kSkinIconFiles[ICO_COUNT] = {
    "skin.ico", "skin_inactive.ico", "ok.ico",      "close.ico",  "setting.ico",
    "open.ico", "save.ico",          "convert.ico", "import.ico",
};

namespace {

// Only 32-bit layouts leave here, so a row takes 4 bytes a pixel: a 24-bit file 10 pixels wide
// ends up with bmWidthBytes 40 and bmBitsPixel 32.
QImage readBitmap(const QString& path) {
    QImage image(path, "BMP");
    if (image.isNull()) return {};
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

// Every picture of an icon file; an unreadable file gives none.
std::vector<QImage> readIconImages(const QString& path) {
    std::vector<QImage> images;
    QImageReader reader(path, "ico");
    const int count = reader.imageCount();
    for (int i = 0; i < count; ++i) {
        if (!reader.jumpToImage(i)) break;
        QImage image = reader.read();
        if (!image.isNull()) images.push_back(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    return images;
}

// The file's picture of this size; else the nearest larger one scaled down, else the
// largest scaled up, as the platform picks an icon's image.
QImage pickIcon(const std::vector<QImage>& images, int pixels) {
    // With pictures of 16, 32 and 48, a request for 24 ends with the 32 in larger and scales it
    // down; with a 16 alone, larger stays null and the 16 is scaled up.
    const QImage* larger = nullptr; // the smallest of those at least this size
    const QImage* largest = nullptr;
    for (const QImage& image : images) {
        if (image.width() == pixels && image.height() == pixels) return image;
        if (image.width() >= pixels && (!larger || image.width() < larger->width())) larger = &image;
        if (!largest || image.width() > largest->width()) largest = &image;
    }
    const QImage* best = larger ? larger : largest;
    return best ? best->scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : QImage();
}

// Unlike pickIcon this does not scale: a null result tells LoadSkinIcons that the file has no
// picture of that size, and the slot goes without a sharp copy.
QImage exactIcon(const std::vector<QImage>& images, int pixels) {
    for (const QImage& image : images)
        if (image.width() == pixels && image.height() == pixels) return image;
    return {};
}

} // namespace

CGlobal::CGlobal() = default;

CGlobal::~CGlobal() {
    FreeBitmaps();
    FreeFonts();
    FreeIcons();
}

QString CGlobal::GetModuleDir() {
    if (!QCoreApplication::instance()) return {};
    return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

// Looked up afresh on each call. An override is returned as it is, without a check that the folder
// exists.
QString CGlobal::GetSkinDir() const {
    if (!m_strSkinDirOverride.isEmpty()) return m_strSkinDirOverride;
    const QString beside = GetModuleDir() + QStringLiteral("/skin");
    if (QFileInfo(beside).isDir()) return beside;
#ifdef GPSU_SKIN_INSTALL_DIR
    const QString installed = QStringLiteral(GPSU_SKIN_INSTALL_DIR);
    if (QFileInfo(installed).isDir()) return installed;
#endif
    return beside;
}

void CGlobal::LoadSkinBitmaps() {
    FreeBitmaps();
    const QDir dir(GetSkinDir());
    for (int i = 0; i < BMP_COUNT; ++i) {
        const QString name = QString::fromLatin1(kSkinBitmapFiles[i]);
        SkinBitmap& slot = m_Bitmap[i];
        slot.hBitmap.image = readBitmap(dir.filePath(name));
        // FreeBitmaps has already emptied the slot, so a missing file leaves bm at zero and size()
        // at 0 x 0.
        if (slot.hBitmap.isNull()) continue;
        QString sharpName = name;
        sharpName.insert(sharpName.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
        // A missing sharp file needs no test of its own: its size is 0 x 0, which cannot be twice
        // that of a loaded picture. A 20 x 30 picture takes a 40 x 60 copy.
        QImage sharp = readBitmap(dir.filePath(sharpName));
        // A sharp copy of another shape would land elsewhere than the picture: it is left out.
        if (sharp.size() == slot.hBitmap.image.size() * 2) {
            sharp.setDevicePixelRatio(2.0);
            slot.hBitmap.sharp = sharp;
        }
        const QImage& image = slot.hBitmap.image;
        slot.bm.bmWidth = image.width();
        slot.bm.bmHeight = image.height();
        slot.bm.bmWidthBytes = int(image.bytesPerLine());
        slot.bm.bmPlanes = 1;
        slot.bm.bmBitsPixel = image.depth();
    }
}

void CGlobal::LoadSkinIcons() {
    FreeIcons();
    const QDir dir(GetSkinDir());
    for (int i = 0; i < ICO_COUNT; ++i) {
        const std::vector<QImage> images = readIconImages(dir.filePath(QString::fromLatin1(kSkinIconFiles[i])));
        for (int size = 0; size < ICON_SIZES; ++size) {
            const int pixels = kSkinIconPixels[size];
            SkinImage& slot = m_hIcon[i][size];
            slot.image = pickIcon(images, pixels);
            // The slots for 16, 24 and 32 get a sharp copy only from pictures of exactly 32, 48
            // and 64.
            QImage sharp = exactIcon(images, 2 * pixels);
            if (!slot.isNull() && !sharp.isNull()) {
                sharp.setDevicePixelRatio(2.0);
                slot.sharp = sharp;
            }
        }
    }
}

QFont* CGlobal::MakeFont(int nIndex, const QString& strFace, int nPointSize, bool bBold) {
    if (nIndex < 0 || nIndex >= 2 || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
    // Fonts belong to the application's font system: they go with it, not at process end.
    static bool s_bFreedWithApplication = false;
    // Each qAddPostRoutine call would add the routine once more, so the flag lets only the first
    // font register it.
    if (!s_bFreedWithApplication) {
        qAddPostRoutine([] { theGlobal.FreeFonts(); });
        s_bFreedWithApplication = true;
    }
    auto font = std::make_unique<QFont>(strFace.left(31));
    // Points, as the screen's logical resolution turns them into pixels.
    font->setPointSize(nPointSize > 0 ? nPointSize : 1);
    font->setWeight(bBold ? QFont::Bold : QFont::Normal);
    font->setItalic(false);
    // This deletes the slot's previous font, so a pointer returned earlier for the same index must
    // not be used any more.
    m_pFont[nIndex] = std::move(font);
    return m_pFont[nIndex].get();
}

void CGlobal::FreeBitmaps() {
    for (SkinBitmap& slot : m_Bitmap) slot = SkinBitmap{};
}

void CGlobal::FreeIcons() {
    for (auto& icon : m_hIcon)
        for (SkinImage& slot : icon) slot.clear();
}

void CGlobal::FreeFonts() {
    for (auto& font : m_pFont) font.reset();
}

} // namespace gpsu
