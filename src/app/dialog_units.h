#pragma once
// Dialog units to pixels, from the dialog font's metrics as the window system defines
// them: a horizontal unit is a quarter of the average character width, a vertical unit an
// eighth of the character height.

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QSize>

namespace gpsu::app {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font) {
        QFontMetrics metrics(font);
        // The average width of the 52 Latin letters, as the window system measures it.
        baseX_ =
            (metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 +
             1) /
            2;
        baseY_ = metrics.height();
    }
    int x(int units) const { return units * baseX_ / 4; }
    int y(int units) const { return units * baseY_ / 8; }
    QSize size(int w, int h) const { return {x(w), y(h)}; }
    QRect rect(int left, int top, int w, int h) const { return {x(left), y(top), x(w), y(h)}; }

private:
    int baseX_ = 6;
    int baseY_ = 13;
};

} // namespace gpsu::app
