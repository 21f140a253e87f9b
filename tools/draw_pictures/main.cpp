// gps-update-draw-pictures OUTDIR: draws the window's pictures (banner, page buttons,
// decoration, lamp, icon) with QPainter and writes them into OUTDIR as PNG files, the icon
// also as SVG. The output is the same on every run, so the committed files only change
// when the drawing does.

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <functional>
#include <vector>

#include "glyphs.h"
#include "palette.h"
#include "pictures.h"

using namespace gpsu::pictures;

namespace {

struct Picture {
    QString name; // without ".png"
    std::function<QImage(qreal scale)> draw;
};

bool writePng(const QDir& dir, const QString& name, const QImage& image) {
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "gps-update-draw-pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(name + QStringLiteral(".png")), image.width(), image.height());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen; this lets the tool run on a build machine without one.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gps-update-draw-pictures OUTDIR\n");
        return 2;
    }
    // A stand-in font would silently change every caption.
    if (!QFontDatabase::families().contains(QString::fromLatin1(kFamily))) {
        std::fprintf(stderr, "gps-update-draw-pictures: font \"%s\" not found (install fonts-liberation)\n", kFamily);
        return 1;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "gps-update-draw-pictures: cannot create %s\n", argv[1]);
        return 1;
    }

    const std::vector<Picture> pictures{
        {QStringLiteral("banner"), banner},
        {QStringLiteral("page_update"), [](qreal s) { return pageTile(Page::Update, true, s); }},
        {QStringLiteral("page_update_disabled"), [](qreal s) { return pageTile(Page::Update, false, s); }},
        {QStringLiteral("page_database"), [](qreal s) { return pageTile(Page::Database, true, s); }},
        {QStringLiteral("page_database_disabled"), [](qreal s) { return pageTile(Page::Database, false, s); }},
        {QStringLiteral("page_settings"), [](qreal s) { return pageTile(Page::Settings, true, s); }},
        {QStringLiteral("page_settings_disabled"), [](qreal s) { return pageTile(Page::Settings, false, s); }},
        {QStringLiteral("decoration"), decoration},
        {QStringLiteral("lamp_on"), [](qreal s) { return lamp(true, s); }},
        {QStringLiteral("lamp_off"), [](qreal s) { return lamp(false, s); }},
    };
    bool ok = true;
    for (const Picture& picture : pictures) {
        // "@2x" is the name Qt looks for beside a picture on a high-DPI screen.
        ok = writePng(dir, picture.name, picture.draw(1)) && ok;
        ok = writePng(dir, picture.name + QStringLiteral("@2x"), picture.draw(2)) && ok;
    }
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        ok = writePng(dir, QStringLiteral("app_icon_%1").arg(size), appIcon(size)) && ok;
    }
    QFile svg(dir.filePath(QStringLiteral("app_icon.svg")));
    if (svg.open(QIODevice::WriteOnly) && svg.write(appIconSvg()) >= 0) {
        std::printf("app_icon.svg\n");
    } else {
        std::fprintf(stderr, "gps-update-draw-pictures: cannot write %s\n", qPrintable(svg.fileName()));
        ok = false;
    }
    return ok ? 0 : 1;
}
