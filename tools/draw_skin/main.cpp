// gps-update-draw-skin OUTDIR: draws the default skin (window frame, caption boxes, button
// plate, list header, icons) with QPainter and writes it into OUTDIR under the file names
// the window loads: each bitmap as NAME.bmp with a NAME@2x.bmp copy for high-DPI screens,
// each icon as one .ico file holding it at 16, 24, 32, 48 and 64 pixels. The output is
// the same on every run, so the committed files only change when the drawing does.

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <functional>
#include <vector>

#include "controls.h"
#include "frame.h"
#include "ico_file.h"
#include "icons.h"

using namespace gpsu::skin_art;

namespace {

struct Bitmap {
    const char* name; // without ".bmp"
    std::function<QImage(qreal scale)> draw;
};

struct IconFile {
    const char* name; // without ".ico"
    Icon icon;
};

bool writeBmp(const QDir& dir, const QString& name, const QImage& image) {
    const QString path = dir.filePath(name + QStringLiteral(".bmp"));
    // Plain 24-bit bitmaps: the frame has no transparency; the button plate has its key colour.
    if (!image.convertToFormat(QImage::Format_RGB32).save(path, "BMP")) {
        std::fprintf(stderr, "gps-update-draw-skin: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s.bmp %dx%d\n", qPrintable(name), image.width(), image.height());
    return true;
}

bool writeIco(const QDir& dir, const QString& name, Icon which) {
    std::vector<QImage> sizes;
    for (const int size : {16, 24, 32, 48, 64}) sizes.push_back(icon(which, size));
    QFile file(dir.filePath(name + QStringLiteral(".ico")));
    if (!file.open(QIODevice::WriteOnly) || file.write(icoFile(sizes)) < 0) {
        std::fprintf(stderr, "gps-update-draw-skin: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    std::printf("%s.ico\n", qPrintable(name));
    return true;
}

auto box(BoxKind kind, BoxState state) {
    return [kind, state](qreal s) { return captionBox(kind, state, s); };
}

} // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen; this lets the tool run on a build machine without one.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gps-update-draw-skin OUTDIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "gps-update-draw-skin: cannot create %s\n", argv[1]);
        return 1;
    }

    const std::vector<Bitmap> bitmaps{
        {"caption_left", [](qreal s) { return captionPart(CaptionPart::Left, s); }},
        {"caption_center", [](qreal s) { return captionPart(CaptionPart::Center, s); }},
        {"caption_right", [](qreal s) { return captionPart(CaptionPart::Right, s); }},
        {"frame_left", [](qreal s) { return framePart(FramePart::Left, s); }},
        {"frame_leftbottom", [](qreal s) { return framePart(FramePart::LeftBottom, s); }},
        {"frame_bottom", [](qreal s) { return framePart(FramePart::Bottom, s); }},
        {"frame_rightbottom", [](qreal s) { return framePart(FramePart::RightBottom, s); }},
        {"frame_right", [](qreal s) { return framePart(FramePart::Right, s); }},
        {"box_minimize", box(BoxKind::Minimize, BoxState::Normal)},
        {"box_maximize", box(BoxKind::Maximize, BoxState::Normal)},
        {"box_restore", box(BoxKind::Restore, BoxState::Normal)},
        {"box_exit", box(BoxKind::Exit, BoxState::Normal)},
        {"box_minimize_on", box(BoxKind::Minimize, BoxState::Pressed)},
        {"box_maximize_on", box(BoxKind::Maximize, BoxState::Pressed)},
        {"box_restore_on", box(BoxKind::Restore, BoxState::Pressed)},
        {"box_exit_on", box(BoxKind::Exit, BoxState::Pressed)},
        {"box_minimize_over", box(BoxKind::Minimize, BoxState::Over)},
        {"box_maximize_over", box(BoxKind::Maximize, BoxState::Over)},
        {"box_restore_over", box(BoxKind::Restore, BoxState::Over)},
        {"box_exit_over", box(BoxKind::Exit, BoxState::Over)},
        {"btn_base", buttonBase},
        {"list_header_shadow", headerBand},
        {"list_header_division", headerDivision},
    };
    const std::vector<IconFile> icons{
        {"skin", Icon::Skin},       {"skin_inactive", Icon::SkinInactive},
        {"ok", Icon::Ok},           {"close", Icon::Close},
        {"setting", Icon::Setting}, {"open", Icon::Open},
        {"save", Icon::Save},       {"convert", Icon::Convert},
        {"import", Icon::Import},
    };

    bool ok = true;
    for (const Bitmap& bitmap : bitmaps) {
        const QString name = QString::fromLatin1(bitmap.name);
        ok = writeBmp(dir, name, bitmap.draw(1)) && ok;
        ok = writeBmp(dir, name + QStringLiteral("@2x"), bitmap.draw(2)) && ok;
    }
    for (const IconFile& file : icons) ok = writeIco(dir, QString::fromLatin1(file.name), file.icon) && ok;
    return ok ? 0 : 1;
}
