// The window with texts much longer than the English ones it was laid out for, as other
// languages have them: every button shows its whole text, the controls of a page's line
// never overlap, the window's minimum size grows to hold them, and the page buttons show
// their captions in place of the pictures' English ones.

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QTranslator>
#include <gtest/gtest.h>

#include "app/control_ids.h"
#include "app/oskelt_dlg.h"
#include "gui_support/window_driver.h"
#include "skin/skin_button.h"

using namespace gpsu;
using namespace gpsu::app;

namespace {

// Every button's and box's text three times as long.
class LongTexts final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "WindowButtons") != 0 && qstrcmp(context, "PageButtons") != 0) return {};
        const QString text = QString::fromUtf8(source);
        return text + QLatin1Char(' ') + text + QLatin1Char(' ') + text;
    }
};

// The controls of each page's lines of buttons, left to right.
const std::vector<std::vector<int>> LINES = {
    {IDC_MODE, IDC_UNIT_CHOOSER, IDC_LAMP, IDC_UPDATE, IDC_EXIT},
    {IDC_BACKUP, IDC_RESTORE},
    {IDC_OPEN, IDC_IMPORT, IDC_CONVERT, IDC_SAVE, IDC_UPLOAD, IDC_EXIT},
    {IDC_MAP, IDC_TILES},
    {IDC_DEFAULT, IDC_APPLY, IDC_EXIT},
};

struct English {
    QSize minimum;
    QImage pageButton; // the update page's, whose picture has its caption in English
};

English english() {
    COskeltDlg w;
    return {w.minimumSize(), w.control(IDC_PAGE_UPDATE)->grab().toImage()};
}

void expectLinesFit(COskeltDlg& w) {
    for (const std::vector<int>& line : LINES) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            QWidget* control = w.control(line[i]);
            if (const auto* button = qobject_cast<CSkinButton*>(control)) {
                EXPECT_GE(button->width(), button->WidthForText()) << line[i];
            }
            if (const auto* box = qobject_cast<QCheckBox*>(control)) {
                EXPECT_GE(box->width(), box->sizeHint().width()) << line[i];
            }
            if (i > 0) {
                EXPECT_LT(w.control(line[i - 1])->geometry().right(), control->x()) << line[i];
            }
        }
        EXPECT_LE(w.control(line.back())->geometry().right(), w.ClientRect().right()) << line.back();
    }
}

TEST(LongTexts, ButtonsGrowAndTheWindowWithThem) {
    const English english = ::english();
    LongTexts longTexts;
    QCoreApplication::installTranslator(&longTexts);
    {
        COskeltDlg w;
        // The page buttons' captions are painted over the pictures' English ones.
        EXPECT_NE(w.control(IDC_PAGE_UPDATE)->grab().toImage(), english.pageButton);
        ASSERT_TRUE(test::showWindowWithUnit(w));
        EXPECT_GT(w.minimumWidth(), english.minimum.width());
        EXPECT_EQ(w.minimumHeight(), english.minimum.height());
        expectLinesFit(w);
        // Grown, the window keeps them apart too.
        w.resize(w.minimumSize() + QSize(200, 100));
        expectLinesFit(w);
    }
    QCoreApplication::removeTranslator(&longTexts);
}

TEST(LongTexts, EnglishTextsFitAsLaidOut) {
    COskeltDlg w;
    ASSERT_TRUE(test::showWindowWithUnit(w));
    expectLinesFit(w);
}

} // namespace
