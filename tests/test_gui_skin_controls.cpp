// The skin kit's resources and its controls on the offscreen platform, with the default
// skin built beside the tests: what the loader fills in, the list header drawn from the
// skin at its fixed height, and the skinned push button in its states.

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "app/oskelt_app.h"
#include "listctrl/xheaderctrl.h"
#include "listctrl/xlistctrl.h"
#include "skin/global.h"
#include "skin/skin_button.h"

using namespace gpsu;

namespace {

struct Skin : ::testing::Test {
    static void SetUpTestSuite() {
        theGlobal.SetSkinDirForTesting(QCoreApplication::applicationDirPath() + QStringLiteral("/../skin"));
        app::COskeltApp::PrepareLook();
    }
    static const SkinBitmap& Bitmap(int index) { return theGlobal.m_Bitmap[index]; }
};

QImage Shot(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

TEST_F(Skin, EverySlotIsFilledWithSharpCopiesAndTheFontsFollowTheirRules) {
    for (const SkinBitmap& slot : theGlobal.m_Bitmap) {
        EXPECT_FALSE(slot.hBitmap.isNull());
        EXPECT_EQ(slot.size(), slot.hBitmap.size());
        EXPECT_EQ(slot.hBitmap.sharp.size(), slot.hBitmap.size() * 2);
    }
    for (const auto& icon : theGlobal.m_hIcon)
        for (int size = 0; size < ICON_SIZES; ++size) {
            EXPECT_EQ(icon[size].size(), QSize(kSkinIconPixels[size], kSkinIconPixels[size]));
            EXPECT_EQ(icon[size].sharp.size(), icon[size].size() * 2);
        }
    QFont* header = theGlobal.m_pFont[0].get();
    QFont* cells = theGlobal.m_pFont[1].get();
    ASSERT_TRUE(header && cells);
    EXPECT_EQ(header->pointSize(), 8);
    EXPECT_EQ(cells->pointSize(), 9);
    EXPECT_EQ(theGlobal.MakeFont(2, QStringLiteral("Arial"), 12, true), nullptr);
    EXPECT_EQ(theGlobal.m_pFont[0].get(), header);
    EXPECT_EQ(theGlobal.m_pFont[1].get(), cells);
    QFont* bold = theGlobal.MakeFont(1, QStringLiteral("Arial"), 12, true);
    ASSERT_EQ(theGlobal.m_pFont[1].get(), bold);
    EXPECT_TRUE(bold->bold());
    theGlobal.MakeFont(1, QStringLiteral("Arial"), 9, false);
}

TEST_F(Skin, HeaderIsThirtyHighWithBandSeparatorsAndFiller) {
    CXListCtrl list;
    list.resize(400, 150);
    for (int c = 0; c < 2; ++c) list.InsertColumn(c, QStringLiteral("Column %1").arg(c), Qt::AlignLeft, 100);
    auto* header = new CXHeaderCtrl(&list);
    list.SetHeaderCtrl(header);
    QFont big = list.font();
    big.setPointSize(30); // the height stays whatever the font
    header->m_pFont = &big;
    list.show();
    ASSERT_EQ(list.horizontalHeader(), header);
    EXPECT_EQ(header->height(), 30);

    const QImage shot = Shot(*header->viewport());
    const QImage& band = Bitmap(BMP_LIST_HEADER_SHADOW).hBitmap.image;
    const QImage& division = Bitmap(BMP_LIST_HEADER_DIVISION).hBitmap.image;
    const int bandTop = 30 - band.height(), divisionTop = bandTop - division.height();
    const int end = 200; // two columns of 100
    for (const int x : {10, 150, end + 50, shot.width() - 1}) {
        EXPECT_EQ(shot.pixel(x, 29), band.pixel(0, band.height() - 1)) << x;
        EXPECT_EQ(shot.pixel(x, bandTop), band.pixel(0, 0)) << x;
        EXPECT_EQ(shot.pixel(x, 1), qRgb(255, 255, 255)) << x;
    }
    // A separator at the right edge of each column, none at the end of the filler.
    for (const int x : {100, end}) {
        EXPECT_EQ(shot.pixel(x, divisionTop + division.height() / 2), division.pixel(0, division.height() / 2)) << x;
        EXPECT_EQ(shot.pixel(x + 1, divisionTop + division.height() / 2), division.pixel(1, division.height() / 2))
            << x;
    }
    EXPECT_EQ(shot.pixel(shot.width() - 1, divisionTop + division.height() / 2), qRgb(255, 255, 255));
}

// A captioned button and a bare one, as the window sets them up.
struct Button : Skin {
    CSkinButton button;
    Button() {
        button.resize(90, 30);
        button.setText(QStringLiteral("Update"));
        button.SetBitmaps(&Bitmap(BMP_BTN_BASE).hBitmap, theGlobal.m_crTransparent);
        button.SetIcon(&theGlobal.m_hIcon[ICO_OK][ICON_16]);
        button.show();
    }
    static int Count(const QImage& image, QRgb colour) {
        return CountIf(image, [colour](QRgb c) { return c == colour; });
    }
    // Pixels of the caption's part of the button (right of the plate) that pass the test.
    template <class Test>
    static int CountIf(const QImage& image, Test test, int fromX = 0) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = fromX; x < image.width(); ++x) n += test(image.pixel(x, y));
        return n;
    }
    static bool Dark(QRgb c) { return qGray(c) < 100; }
    // A grey of the disabled caption, or its edge blended into the white.
    static bool Grey(QRgb c) {
        return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) >= 150 && qRed(c) < 230;
    }
};

TEST_F(Button, DrawsPlateIconAndCaptionAndSinksWhenPressed) {
    const QImage normal = Shot(button);
    const QImage& icon = theGlobal.m_hIcon[ICO_OK][ICON_16].image;
    // The icon 5 pixels in and centred up and down, over the plate; the key colour nowhere.
    const QPoint iconCentre(5 + 8, (30 - 16) / 2 + 8);
    EXPECT_EQ(QColor(normal.pixel(iconCentre)), QColor(icon.pixel(8, 8)));
    EXPECT_EQ(Count(normal, qRgb(255, 0, 255)), 0);
    EXPECT_GT(CountIf(normal, Dark, 26), 20); // the caption

    button.setDown(true);
    const QImage pressed = Shot(button);
    EXPECT_TRUE(button.IsPressedDrawn());
    EXPECT_EQ(pressed.copy(1, 1, 89, 29), normal.copy(0, 0, 89, 29));
}

TEST_F(Button, DisabledCaptionIsEmbossedAndTheIconKeepsItsColours) {
    const QImage normal = Shot(button);
    button.setEnabled(false);
    const QImage disabled = Shot(button);
    EXPECT_TRUE(button.IsDisabledDrawn());
    EXPECT_EQ(CountIf(disabled, Dark, 26), 0);
    EXPECT_GT(CountIf(disabled, Grey, 26), 20);
    EXPECT_EQ(disabled.copy(0, 0, 26, 30), normal.copy(0, 0, 26, 30));
}

TEST_F(Button, WithoutCaptionImageAndIconAreCentred) {
    button.setText(QString());
    const QImage shot = Shot(button);
    const QImage& icon = theGlobal.m_hIcon[ICO_OK][ICON_16].image;
    EXPECT_EQ(QColor(shot.pixel(button.width() / 2, button.height() / 2)), QColor(icon.pixel(8, 8)));
    const QImage& plate = Bitmap(BMP_BTN_BASE).hBitmap.image;
    const int plateLeft = (button.width() - plate.width()) / 2;
    EXPECT_EQ(QColor(shot.pixel(plateLeft + 2, 15)), QColor(plate.pixel(2, 15 - (30 - plate.height()) / 2)));
}

TEST_F(Button, SettingTheSameAgainChangesNothingAndMissingPicturesAreRefused) {
    EXPECT_EQ(button.SetIcon(&theGlobal.m_hIcon[ICO_OK][ICON_16]), 0);
    EXPECT_EQ(button.SetBitmaps(&Bitmap(BMP_BTN_BASE).hBitmap, theGlobal.m_crTransparent), 0);
    const SkinImage missing;
    EXPECT_EQ(button.SetIcon(&missing), 1);
    EXPECT_EQ(button.SetBitmaps(&missing, theGlobal.m_crTransparent), 1);
    // The caption alone then, centred in the whole button.
    const QImage alone = Shot(button);
    EXPECT_GT(CountIf(alone, Dark, 0), 20);
    EXPECT_EQ(CountIf(alone.copy(0, 0, 20, 30), Dark, 0), 0);
}

TEST_F(Button, DoubleClickIsTwoClicksAndTheDefaultButtonTakesEnter) {
    // As the window system reports one: press, release, double click, release.
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseDClick(&button, Qt::LeftButton);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 2);

    QDialog dialog;
    CSkinButton ok(&dialog);
    ok.setText(QStringLiteral("OK"));
    ok.setDefault(true);
    QSignalSpy okClicks(&ok, &QAbstractButton::clicked);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(okClicks.count(), 1);
}

} // namespace
