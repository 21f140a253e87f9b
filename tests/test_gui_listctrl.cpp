// The report list as it draws and keeps its rows: the empty-list text, text and progress
// cells pixel by pixel, the frame and the header, the cell operations and their refusals,
// and bulk filling and sorting without a repaint per row.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>
#include <optional>

#include "listctrl/xlistctrl.h"

namespace gpsu {
namespace {

// Rgb values go into the list and its cells, while QColor is what image pixels are compared with;
// toQColor turns the first into the second.
constexpr Rgb PAGE_TEXT = rgb(242, 149, 48);
constexpr Rgb BAR = rgb(148, 250, 148);
constexpr Rgb GRID = rgb(240, 240, 240);
const QColor WHITE(255, 255, 255);
const QColor FRAME_GREY(200, 200, 200);

// Installed as an event filter on a list's viewport, it counts the paint events that arrive there.
// Since it sees the viewport alone, repaints of the header or the border do not count.
class PaintCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++count;
        // False passes the event on, so the viewport still paints; true would swallow it and leave
        // the cells undrawn.
        return false;
    }
};

// The update page's list: "Type", "File", "Progress", prepared as the window prepares it.
class ListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        list = std::make_unique<CXListCtrl>();
        list->resize(422, 262);
        list->InsertColumn(0, "Type", Qt::AlignLeft, 0);
        list->InsertColumn(1, "File", Qt::AlignLeft, 0);
        list->InsertColumn(2, "Progress", Qt::AlignLeft, 0);
        list->SetListFont();
        list->m_crGrid = GRID;
        // The widths add up to 400 in a list 422 wide, which leaves free room right of the last
        // column; the grid line test reads pixels 400 and 401 there.
        list->SetColumnWidth(0, 100);
        list->SetColumnWidth(1, 180);
        list->SetColumnWidth(2, 120);
        list->show();
        // Grabs and paint counts mean something once the window is on screen, so a list that is
        // not exposed ends the test here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
    }

    // Grabs the viewport, not the list, so that (0, 0) is the corner of the first cell and the
    // rectangles from Cell can be used on the image as they are.
    QImage Shot() { return list->viewport()->grab().toImage(); }

    // The check is EXPECT because ASSERT cannot be used in a function that returns a value; after
    // a failure the caller gets an empty rectangle and goes on.
    QRect Cell(int row, int column) {
        QRect rect;
        EXPECT_TRUE(list->GetCellRect(row, column, rect));
        return rect;
    }

    // Appends a row as the update page has it: the name, a file cell reading "..." and a progress
    // cell at 0 percent. The row has to come first, as the cell calls refuse a row that does not
    // exist.
    void AddSlot(const QString& name) {
        const int row = list->InsertRow(list->GetItemCount(), name, list->m_crText, list->m_crBackground);
        list->SetFileButtonCell(row, 1);
        list->SetCellText(row, 1, "...", PAGE_TEXT);
        list->SetProgressCell(row, 2);
        list->UpdateProgress(row, 2, 0, BAR);
    }

    std::unique_ptr<CXListCtrl> list;
};

// HSL lightness, the mean of the largest and the smallest channel. The bar colour gives (250 +
// 148) / 2 = 199 and PAGE_TEXT (242 + 48) / 2 = 145, so neither counts as dark, while the progress
// caption's grey of 120 does.
bool IsDark(QColor c) { return c.lightness() < 128; }

int DarkPixels(const QImage& image, const QRect& area) {
    int dark = 0;
    // Cutting the area to the image keeps pixelColor in range; an area wholly outside gives an
    // empty rectangle, and the count stays 0.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (IsDark(image.pixelColor(x, y))) ++dark;
    return dark;
}

// The box around the pixels of area that are none of the given colours: the text drawn there.
std::optional<QRect> InkBox(const QImage& image, const QRect& area, std::initializer_list<QColor> ground) {
    // Stays empty when the area holds nothing but ground colours. The match is exact, so the
    // smoothed edges of letters count as ink too.
    std::optional<QRect> box;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::find(ground.begin(), ground.end(), c) != ground.end()) continue;
            box = box ? box->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
        }
    return box;
}

// The first and last values have three different channels, so swapped red and blue would show.
// 242, 149, 48 is F2, 95, 30 in hex, and with red in the low byte that reads 0x3095F2.
TEST_F(ListCtrlTest, ColourValuesAreRedGreenBlueFromTheLowByte) {
    EXPECT_EQ(rgb(242, 149, 48), 0x3095F2u);
    EXPECT_EQ(toQColor(0x94FA94), QColor(148, 250, 148));
    EXPECT_EQ(toQColor(0xF0F0F0), QColor(240, 240, 240));
    EXPECT_EQ(rgbOf(QColor(1, 2, 3)), 0x030201u);
}

TEST_F(ListCtrlTest, EmptyListShowsItsTextUnderTheHeaderUntilARowComes) {
    EXPECT_EQ(list->horizontalHeader()->height(), CXListCtrl::HEADER_HEIGHT);
    // The added 1 is the list's border line above the header.
    EXPECT_EQ(list->viewport()->geometry().top(), 1 + CXListCtrl::HEADER_HEIGHT);

    QImage empty = Shot();
    const int width = empty.width();
    EXPECT_EQ(DarkPixels(empty, QRect(0, 0, width, 10)), 0) << "the text starts 10 pixels below the header";
    const auto text = InkBox(empty, QRect(0, 0, width, 60), {WHITE});
    ASSERT_TRUE(text);
    // More than 20 dark pixels inside the box means real lettering and not a stray line.
    EXPECT_GT(DarkPixels(empty, *text), 20);
    EXPECT_NEAR(text->center().x(), width / 2, 3) << "centred";
    EXPECT_GE(text->top(), 10);

    // The row's own name is blank, so a dark pixel found afterwards could come only from the
    // empty-list text.
    list->InsertRow(0, "", list->m_crText, list->m_crBackground);
    QImage filled = Shot();
    EXPECT_EQ(DarkPixels(filled, QRect(0, 0, width, 60)), 0);
}

TEST_F(ListCtrlTest, ListHasAOnePixelBorderInTheSkinsListColour) {
    // The border lies outside the viewport, so here the whole widget is grabbed.
    const QImage whole = list->grab().toImage();
    const QColor border(204, 204, 204);
    for (const QPoint p : {QPoint(0, 0), QPoint(whole.width() - 1, 0), QPoint(0, whole.height() - 1),
                           QPoint(whole.width() - 1, whole.height() - 1), QPoint(whole.width() / 2, whole.height() - 1),
                           QPoint(0, whole.height() / 2)})
        EXPECT_EQ(whole.pixelColor(p), border) << p.x() << "," << p.y();
    // One pixel in from the bottom left corner on both axes: a border two pixels thick would fail
    // here.
    EXPECT_NE(whole.pixelColor(1, whole.height() - 2), border);
}

// The "Progress" column is 120 pixels wide, so the bar's room R is 118 pixels and a
// percent p gives w = 117 * p / 100; the bar spans from R's left + 3 to R's left + w - 1,
// or to R's left + 5 while w is under 3 (so w of 3 or 4 leaves no bar at all).
struct ProgressCase {
    int percent;
    // Expected bar pixels along one line: w - 4 from w = 4 on, 2 while w is 1 or 2, none at w = 3
    // and none at 0 percent.
    int barWidth;
};

// ListCtrlTest is already a Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ProgressCellTest : public ListCtrlTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressCellTest, FrameBarAndCaptionSitWhereTheLayoutPutsThem) {
    const auto [percent, barWidth] = GetParam();
    AddSlot("DB");
    // AddSlot left the cell at 0 percent, so the 0 case checks a call that changes nothing and the
    // other cases a real update.
    list->UpdateProgress(0, 2, percent, BAR);
    const QImage image = Shot();
    const QRect cell = Cell(0, 2);
    ASSERT_EQ(cell.width(), 120);

    // R, then the frame F, in edge terms (right and bottom exclusive).
    const int l = cell.x() + 1, t = cell.y() + 1, r = cell.x() + cell.width() - 1, b = cell.y() + cell.height();
    // With the cell at x = 280 and 120 wide, l is 281 and r is 399, so the frame's left line is at
    // 283 and its right line at 397, fr itself being exclusive.
    const int fl = l + 2, ft = t + 1, fr = r - 1, fb = b - 2;
    // The four corners and the middle of each side, enough to catch a frame that is shifted, too
    // small or open on one side.
    for (const QPoint p :
         {QPoint(fl, ft), QPoint(fr - 1, ft), QPoint(fl, fb - 1), QPoint(fr - 1, fb - 1), QPoint((fl + fr) / 2, ft),
          QPoint((fl + fr) / 2, fb - 1), QPoint(fl, (ft + fb) / 2), QPoint(fr - 1, (ft + fb) / 2)})
        EXPECT_EQ(image.pixelColor(p), FRAME_GREY) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixelColor(fl - 1, (ft + fb) / 2), WHITE) << "nothing left of the frame";
    // The first pixel inside the frame is also the bar's first pixel. It turns white again at 3
    // percent, where the bar is empty although the percent is not 0.
    EXPECT_EQ(image.pixelColor(fl + 1, ft + 1), barWidth ? toQColor(BAR) : WHITE);

    // The bar's first line, where the caption never reaches.
    const int barTop = t + 2;
    // Counting the whole line between the frame's sides finds a bar that is too long as well as
    // one too short; first pins where it starts. At 42 percent, w = 49 and the bar covers x = 284
    // to 328, which is 45 pixels.
    int first = -1, count = 0;
    for (int x = fl; x < fr; ++x) {
        if (image.pixelColor(x, barTop) != toQColor(BAR)) continue;
        if (first < 0) first = x;
        ++count;
    }
    EXPECT_EQ(count, barWidth);
    if (barWidth > 0) {
        EXPECT_EQ(first, l + 3);
        EXPECT_EQ(image.pixelColor(first + barWidth - 1, b - 4), toQColor(BAR)) << "down to the bar's last line";
        // Line b - 3 is the frame's bottom line, directly under the bar.
        EXPECT_NE(image.pixelColor(first, b - 3), toQColor(BAR));
    }

    // The caption: ink in the caption box, centred on it, wider for more digits.
    const QRect captionBox(l - 2, t + 1, r - l + 3, b - t - 2);
    // White, frame and bar are all ground here, because the caption lies partly on the bar and
    // partly on white, depending on the percent.
    const auto ink = InkBox(image, captionBox, {WHITE, FRAME_GREY, toQColor(BAR)});
    ASSERT_TRUE(ink);
    EXPECT_NEAR(ink->center().x(), captionBox.center().x(), 3);
    EXPECT_GT(ink->width(), percent == 100 ? 20 : 10);
    EXPECT_EQ(list->GetItemData(0)[2].nPercent, percent);
}

// The cases sit on the edges of the formula: 1 and 2 percent give w = 1 and 2 and the two-pixel
// minimum, 3 gives w = 3 and nothing, 5 gives w = 5 and one pixel, 100 gives w = 117 and 113
// pixels. Test names may hold only letters, digits and underscores, hence "at42" and no percent
// sign.
INSTANTIATE_TEST_SUITE_P(Percents, ProgressCellTest,
                         ::testing::Values(ProgressCase{0, 0}, ProgressCase{1, 2}, ProgressCase{2, 2},
                                           ProgressCase{3, 0}, ProgressCase{5, 1}, ProgressCase{42, 45},
                                           ProgressCase{100, 113}),
                         [](const auto& info) { return "at" + std::to_string(info.param.percent); });

TEST_F(ListCtrlTest, UpdateProgressRepaintsAndGreysOnlyWhenAValueChanges) {
    AddSlot("DB");
    // Lets the repaints that AddSlot asked for happen before counting starts; otherwise they would
    // be added to the first count.
    QApplication::processEvents();
    PaintCounter paints;
    list->viewport()->installEventFilter(&paints);

    list->UpdateProgress(0, 2, 42, BAR);
    // No events are processed between the call and this check, so the paint must have happened
    // inside UpdateProgress.
    EXPECT_EQ(paints.count, 1) << "a changed percent repaints its cell at once";
    EXPECT_EQ(list->GetItemData(0)[2].crText, rgb(120, 120, 120));

    // A marker colour written straight into the record: if the repeated call below did any work,
    // it would turn the text grey again.
    list->GetItemData(0)[2].crText = rgb(1, 2, 3);
    list->UpdateProgress(0, 2, 42, BAR);
    // Also runs repaints that were merely queued, so the unchanged count rules those out too.
    QApplication::processEvents();
    EXPECT_EQ(paints.count, 1);
    EXPECT_EQ(list->GetItemData(0)[2].crText, rgb(1, 2, 3));

    list->UpdateProgress(0, 2, 42, rgb(0, 0, 255));
    EXPECT_EQ(paints.count, 2) << "a changed bar colour repaints too";
    EXPECT_EQ(list->GetItemData(0)[2].crText, rgb(120, 120, 120));
}

TEST_F(ListCtrlTest, TextCellsFollowTheirColumnsAlignment) {
    // Builds a list of its own, as the fixture's columns are all aligned left. "HH" has straight
    // stems at both ends, so its ink box lies close to the text's true edges.
    CXListCtrl aligned;
    aligned.resize(322, 200);
    aligned.InsertColumn(0, "L", Qt::AlignLeft, 100);
    aligned.InsertColumn(1, "C", Qt::AlignHCenter, 100);
    aligned.InsertColumn(2, "R", Qt::AlignRight, 100);
    aligned.m_crGrid = GRID;
    aligned.InsertRow(0, "HH", aligned.m_crText, aligned.m_crBackground);
    aligned.SetCellText(0, 1, "HH");
    aligned.SetCellText(0, 2, "HH");
    aligned.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&aligned));
    const QImage image = aligned.viewport()->grab().toImage();
    QRect cells[3];
    for (int c = 0; c < 3; ++c) ASSERT_TRUE(aligned.GetCellRect(0, c, cells[c]));

    // White is the only ground needed: a cell's rectangle stops above its grid line, so the line's
    // colour does not get into the box.
    const auto left = InkBox(image, cells[0], {WHITE});
    const auto centre = InkBox(image, cells[1], {WHITE});
    const auto right = InkBox(image, cells[2], {WHITE});
    ASSERT_TRUE(left && centre && right);
    EXPECT_GE(left->left(), cells[0].left() + 4);
    EXPECT_LE(left->left(), cells[0].left() + 6);
    EXPECT_NEAR(centre->center().x(), cells[1].center().x(), 2);
    EXPECT_GE(right->right(), cells[2].right() - 2);
    EXPECT_NEAR(left->center().y(), cells[0].center().y() + 1, 2) << "vertically centred, a pixel lower";
}

TEST_F(ListCtrlTest, EveryCellGetsItsBackgroundAndAGridLineAtItsBottom) {
    AddSlot("DB");
    AddSlot("Voice");
    list->GetItemData(1)[0].crBack = rgb(10, 20, 30);
    // Writing through GetItemData goes past the list, which cannot know that something changed, so
    // the repaint is asked for by hand.
    list->InvalidateCell(1, 0);
    const QImage image = Shot();
    for (int row = 0; row < 2; ++row) {
        const QRect cell = Cell(row, 0);
        // The cell is one pixel lower than its row, and this is the spare line at the bottom,
        // where the grid is drawn.
        const int gridY = cell.y() + cell.height();
        EXPECT_EQ(image.pixelColor(cell.x(), gridY), toQColor(GRID));
        const QRect last = Cell(row, 2);
        EXPECT_EQ(image.pixelColor(last.x() + last.width(), gridY), toQColor(GRID)) << "a pixel past the right edge";
        EXPECT_EQ(image.pixelColor(last.x() + last.width() + 1, gridY), WHITE);
        EXPECT_EQ(cell.height(), list->RowHeight() - 1);
    }
    const QRect custom = Cell(1, 0);
    // Taken from the top right corner, clear of the text at the left.
    EXPECT_EQ(image.pixelColor(custom.right() - 1, custom.y() + 1), QColor(10, 20, 30));
    EXPECT_EQ(image.pixelColor(Cell(0, 0).right() - 1, 1), WHITE);
}

TEST_F(ListCtrlTest, RowsAreAsHighAsAThirteenPointFontWhateverTheirCells) {
    // Font metrics differ between systems, so the height is checked against a range. It is read
    // before there are rows, so it cannot come from their contents.
    EXPECT_GE(list->RowHeight(), 18);
    EXPECT_LE(list->RowHeight(), 26);
    AddSlot("DB");
    AddSlot("Voice");
    EXPECT_EQ(Cell(1, 0).y() - Cell(0, 0).y(), list->RowHeight());
    EXPECT_EQ(list->rowHeight(1), list->RowHeight());
}

TEST_F(ListCtrlTest, ColumnZeroEndsWhereColumnOneBegins) {
    AddSlot("DB");
    AddSlot("Voice");
    for (int row = 0; row < 2; ++row) {
        const QRect zero = Cell(row, 0), one = Cell(row, 1), two = Cell(row, 2);
        // x + width is the first pixel after a cell, whereas QRect::right() is one less. The cells
        // must meet without gap or overlap: 0 to 99, 100 to 279, 280 to 399.
        EXPECT_EQ(zero.x() + zero.width(), one.x());
        EXPECT_EQ(one.x() + one.width(), two.x());
        EXPECT_EQ(zero.x(), 0);
        EXPECT_EQ(zero.y(), row * list->RowHeight());
    }
}

TEST_F(ListCtrlTest, CellOperationsRefuseWhatIsOutOfRange) {
    AddSlot("DB");
    const QRect untouched(7, 7, 7, 7);
    // One row exists, so 1 is the first index past the end; for the three columns below that index
    // is 3.
    const int rowCases[] = {-1, 1, 1000};
    for (int row : rowCases) {
        SCOPED_TRACE(row);
        QRect rect = untouched;
        EXPECT_FALSE(list->GetCellRect(row, 0, rect));
        // The caller's rectangle must come back as it was, so code that ignores the result does
        // not work with a half-written one.
        EXPECT_EQ(rect, untouched);
        EXPECT_FALSE(list->SetCellText(row, 0, "x"));
        // A null text means "keep the text" on a valid cell, and the row is still checked before
        // that.
        EXPECT_FALSE(list->SetCellText(row, 0, nullptr, 0));
        EXPECT_FALSE(list->CommitCellText(row, 0, "x"));
        EXPECT_FALSE(list->SetComboCell(row, 0, nullptr));
        EXPECT_FALSE(list->SetProgressCell(row, 0));
        EXPECT_FALSE(list->SetItemText(row, 0, "x"));
        EXPECT_EQ(list->GetItemText(row, 0), QString());
        EXPECT_EQ(list->GetItemData(row), nullptr);
        // These four return nothing; that they neither crash nor change the one real row shows in
        // the checks after the loops.
        list->SetEditCell(row, 0);
        list->SetFileButtonCell(row, 0);
        list->UpdateProgress(row, 0, 50, BAR);
        list->InvalidateCell(row, 0);
    }
    const int columnCases[] = {-1, 3, 99};
    for (int column : columnCases) {
        SCOPED_TRACE(column);
        QRect rect = untouched;
        EXPECT_FALSE(list->GetCellRect(0, column, rect));
        EXPECT_FALSE(list->SetCellText(0, column, "x"));
        EXPECT_FALSE(list->CommitCellText(0, column, "x"));
        EXPECT_FALSE(list->SetComboCell(0, column, nullptr));
        EXPECT_FALSE(list->SetProgressCell(0, column));
        EXPECT_FALSE(list->SetColumnWidth(column, 50));
        list->SetEditCell(0, column);
        list->UpdateProgress(0, column, 50, BAR);
    }
    // Insertion refuses a negative index but takes one past the end, which it treats as appending.
    EXPECT_EQ(list->InsertRow(-1, "x", 0, 0), -1);
    EXPECT_EQ(list->InsertItem(-1, "x"), -1);
    EXPECT_EQ(list->InsertColumn(-1, "x"), -1);

    EXPECT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(list->GetColumnCount(), 3);
    // Row 0 must look as AddSlot left it: no cell kind set on its first cell, no 50 percent in its
    // progress cell, and both texts unchanged.
    const XLISTCELL* cells = list->GetItemData(0);
    EXPECT_FALSE(cells[0].bEditCell || cells[0].bFileButtonCell || cells[0].bProgressCell || cells[0].bComboCell);
    EXPECT_EQ(cells[2].nPercent, 0);
    EXPECT_EQ(list->GetItemText(0, 0), "DB");
    EXPECT_EQ(list->GetItemText(0, 1), "...");
}

TEST_F(ListCtrlTest, RecordsStartWithTheirDefaultsAndOnlyTheFirstTakesTheRowColours) {
    const int row = list->InsertRow(5, "first", rgb(1, 1, 1), rgb(2, 2, 2));
    EXPECT_EQ(row, 0) << "past the end means appended";
    const XLISTCELL* cells = list->GetItemData(row);
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells[0].crText, rgb(1, 1, 1));
    EXPECT_EQ(cells[0].crBack, rgb(2, 2, 2));
    // The row's two colours stop at column 0; the other cells start from the record's defaults,
    // whatever was passed to InsertRow.
    for (int c = 1; c < 3; ++c) {
        EXPECT_EQ(cells[c].crText, XLIST_WINDOW_TEXT);
        EXPECT_EQ(cells[c].crBack, rgb(255, 255, 255));
        EXPECT_EQ(cells[c].crBar, rgb(0, 200, 0));
        EXPECT_EQ(cells[c].dwEditStyle, 0x500001C0u);
        EXPECT_EQ(cells[c].nPercent, 0);
        EXPECT_TRUE(cells[c].saChoices.isEmpty());
    }
    EXPECT_EQ(list->GetItemText(row, 1), QString());
}

TEST_F(ListCtrlTest, SetCellTextColoursTheCellOnWhiteAndKeepsTextForNull) {
    AddSlot("DB");
    // A background other than white, so that its reset by SetCellText can be seen.
    list->GetItemData(0)[1].crBack = rgb(9, 9, 9);
    EXPECT_TRUE(list->SetCellText(0, 1, "/tmp/a.dfu", rgb(1, 2, 3)));
    EXPECT_EQ(list->GetItemData(0)[1].crText, rgb(1, 2, 3));
    EXPECT_EQ(list->GetItemData(0)[1].crBack, rgb(255, 255, 255));

    // Changed before the call to show that -1 is resolved when the text is set: the record holds
    // 7, 8, 9 afterwards, not the -1.
    list->m_crText = rgb(7, 8, 9);
    EXPECT_TRUE(list->SetCellText(0, 1, nullptr, static_cast<Rgb>(-1)));
    EXPECT_EQ(list->GetItemText(0, 1), "/tmp/a.dfu");
    EXPECT_EQ(list->GetItemData(0)[1].crText, rgb(7, 8, 9)) << "-1 is the list's text colour";
}

TEST_F(ListCtrlTest, CommitCellTextRepaintsOnlyAChangedText) {
    AddSlot("DB");
    QApplication::processEvents();
    PaintCounter paints;
    list->viewport()->installEventFilter(&paints);
    // The text AddSlot put there: committing it again succeeds but costs no repaint.
    EXPECT_TRUE(list->CommitCellText(0, 1, "..."));
    EXPECT_EQ(paints.count, 0);
    EXPECT_TRUE(list->CommitCellText(0, 1, "/a.dfu"));
    EXPECT_EQ(paints.count, 1);
    EXPECT_EQ(list->GetItemText(0, 1), "/a.dfu");
}

TEST_F(ListCtrlTest, ComboCellsKeepACopyOfTheirChoices) {
    AddSlot("DB");
    QStringList choices{"100M", "1000M"};
    EXPECT_TRUE(list->SetComboCell(0, 0, &choices));
    // Appending to the caller's list must not reach the cell, so a page may pass a local list and
    // let it go.
    choices.append("later");
    EXPECT_TRUE(list->GetItemData(0)[0].bComboCell);
    EXPECT_EQ(list->GetItemData(0)[0].saChoices, (QStringList{"100M", "1000M"}));
    EXPECT_TRUE(list->SetComboCell(0, 0, nullptr));
    EXPECT_EQ(list->GetItemData(0)[0].saChoices.size(), 2) << "no list given: the choices stay";
}

TEST_F(ListCtrlTest, ARowWithoutRecordsIsNotDrawnAndTakesNoRecordOperations) {
    // Differs from the white that cells get by default, so in the grab a drawn cell can be told
    // from bare list.
    list->m_crBackground = rgb(250, 240, 200);
    AddSlot("DB");
    // InsertItem makes a row with texts but no cell records, unlike InsertRow. GetItemData then
    // returns null for a row that exists, so callers have to check the pointer and not just the
    // index.
    const int bare = list->InsertItem(1, "HIDDEN");
    list->SetItemText(bare, 1, "ALSO HIDDEN");
    EXPECT_EQ(list->GetItemData(bare), nullptr);
    EXPECT_FALSE(list->SetCellText(bare, 1, "x"));
    EXPECT_FALSE(list->SetProgressCell(bare, 2));
    EXPECT_EQ(list->GetItemText(bare, 0), "HIDDEN");

    const QImage image = Shot();
    const QRect row(0, bare * list->RowHeight(), 400, list->RowHeight());
    EXPECT_FALSE(InkBox(image, row, {toQColor(list->m_crBackground)})) << "only the list's background";
    // The check the other way round: the row with records does leave ink, so the empty result
    // above is not due to a blank image.
    EXPECT_TRUE(InkBox(image, QRect(0, 0, 400, list->RowHeight()), {toQColor(list->m_crBackground)}));
}

TEST_F(ListCtrlTest, DeleteAllRowsEmptiesTheListAndItsText) {
    AddSlot("DB");
    AddSlot("Voice");
    list->DeleteAllRows();
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(list->GetItemData(0), nullptr);
    EXPECT_GT(DarkPixels(Shot(), QRect(0, 0, 400, 40)), 20) << "the empty text is back";
}

TEST_F(ListCtrlTest, NarrowColumnWidthsAreRefused) {
    EXPECT_FALSE(list->SetColumnWidth(1, CXListCtrl::MIN_COLUMN_WIDTH - 1));
    EXPECT_EQ(list->GetColumnWidth(1), 180);
    EXPECT_TRUE(list->SetColumnWidth(1, CXListCtrl::MIN_COLUMN_WIDTH));
    EXPECT_EQ(list->GetColumnWidth(1), CXListCtrl::MIN_COLUMN_WIDTH);
    // Goes round SetColumnWidth, as a user dragging the header's divider does.
    list->horizontalHeader()->resizeSection(1, 5);
    EXPECT_EQ(list->GetColumnWidth(1), CXListCtrl::MIN_COLUMN_WIDTH) << "whoever asks the header";
}

TEST_F(ListCtrlTest, AnotherHeaderKeepsTheWidthsHeightAndNarrowRule) {
    AddSlot("DB");
    auto* drawn = new QHeaderView(Qt::Horizontal);
    list->SetHeaderCtrl(drawn);
    QApplication::processEvents();
    EXPECT_EQ(list->horizontalHeader(), drawn);
    EXPECT_EQ(drawn->height(), CXListCtrl::HEADER_HEIGHT);
    EXPECT_EQ(list->GetColumnWidth(0), 100);
    EXPECT_EQ(list->GetColumnWidth(1), 180);
    EXPECT_EQ(list->GetColumnWidth(2), 120);
    // The column stays at 120 and is not raised to the minimum: a width that is too narrow is
    // dropped, not rounded up.
    drawn->resizeSection(2, 3);
    EXPECT_EQ(list->GetColumnWidth(2), 120);
    EXPECT_EQ(Cell(0, 1).x(), 100);
}

// --- Bulk filling and sorting --------------------------------------------------------------

constexpr int DATABASE_ROWS = 16000;

// The database page's comparison: descending by Y with four decimals.
int CompareRowsByY(const CXListRow& a, const CXListRow& b) {
    // Column 2 is Y. Scaling and cutting to a whole number makes ties exact: 41.9000 becomes
    // 419000, and anything past the fourth decimal is ignored.
    const auto key = [](const CXListRow& row) { return static_cast<long long>(row.texts[2].toDouble() * 10000); };
    // b minus a, so the larger Y comes first. The difference is 64 bits wide, so its sign is
    // returned instead of a cast to int.
    const long long difference = key(b) - key(a);
    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

// The same order as a key, read once per row.
double KeyByY(const CXListRow& row) {
    // Larger for larger Y; the descending order comes from the argument to SortItemsByKey, not
    // from the key.
    return static_cast<double>(static_cast<long long>(row.texts[2].toDouble() * 10000));
}

// Lets the views take up what the list asked of them (their layouts, then their repaints).
void Settle() {
    // Handling one event can post another, as a layout does with its repaint, so a single pass
    // might stop too early.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Scrambles the order while staying repeatable: i = 1 gives 7919 % 1000 = 919 and so 49.1900.
// There are 1000 different values, from 40.0000 to 49.9900, so among 16000 rows each occurs 16
// times, which gives the stability check its ties.
QString LatitudeOf(int i) { return QString::number(40.0 + (i * 7919 % 1000) / 100.0, 'f', 4); }

class DatabaseListTest : public ::testing::Test {
protected:
    void SetUp() override {
        list = std::make_unique<CXListCtrl>();
        list->resize(500, 300);
        for (const char* name : {"IDX", "X", "Y", "TYPE", "SPEED", "DIRTYPE", "DIRECTION"})
            list->InsertColumn(list->GetColumnCount(), name, Qt::AlignLeft, 60);
        list->SetListFont();
        list->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
        Settle();
        // Installed after Settle, so the paints from showing the list are not counted.
        list->viewport()->installEventFilter(&paints);
    }

    // IDX is i + 1, unique and rising, so after a sort it still tells in which order the rows were
    // inserted.
    QStringList Texts(int i) { return {QString::number(i + 1), "8.1234", LatitudeOf(i), "1", "50", "0", "180"}; }

    void ExpectSortedByY() {
        ASSERT_EQ(list->GetItemCount(), DATABASE_ROWS);
        for (int row = 1; row < DATABASE_ROWS; ++row) {
            const double above = list->GetItemText(row - 1, 2).toDouble(), below = list->GetItemText(row, 2).toDouble();
            ASSERT_GE(above, below) << row;
            // Rows with equal Y must keep their insertion order, seen as a rising IDX.
            if (above == below) {
                ASSERT_LT(list->GetItemText(row - 1, 0).toInt(), list->GetItemText(row, 0).toInt()) << "stable";
            }
        }
    }

    std::unique_ptr<CXListCtrl> list;
    PaintCounter paints;
};

TEST_F(DatabaseListTest, InsertRowsFillsSixteenThousandRowsWithOneNoticeAndSortsOnce) {
    QAbstractItemModel* model = list->model();
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy layouts(model, &QAbstractItemModel::layoutChanged);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

    std::vector<CXListRow> rows;
    rows.reserve(DATABASE_ROWS);
    for (int i = 0; i < DATABASE_ROWS; ++i) {
        // MakeRow builds a row outside the list, so its cells can be set up without the model
        // announcing anything.
        CXListRow row = list->MakeRow(Texts(i), list->m_crText, list->m_crBackground);
        for (int k = 1; k < 7; ++k) {
            row.cells[k].bEditCell = true;
            row.cells[k].crText = PAGE_TEXT;
        }
        rows.push_back(std::move(row));
    }
    EXPECT_EQ(list->InsertRows(0, std::move(rows)), 0);
    list->SortItems(CompareRowsByY);
    // No events have run yet, so this rules out paints made directly inside InsertRows or
    // SortItems.
    EXPECT_EQ(paints.count, 0) << "nothing painted while filling";

    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(layouts.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    ExpectSortedByY();
    // The cell settings made before insertion must travel with their row through the sort.
    EXPECT_TRUE(list->GetItemData(0)[3].bEditCell);
    EXPECT_EQ(list->GetItemData(0)[3].crText, PAGE_TEXT);

    Settle();
    // Qt may merge the pending repaints or deliver them in two parts, so one or two paints pass;
    // 16000 rows must not cost one each.
    EXPECT_GE(paints.count, 1);
    EXPECT_LE(paints.count, 2) << "one repaint for the lot";
}

TEST_F(DatabaseListTest, ABatchTurnsRowByRowFillingIntoOneReset) {
    QAbstractItemModel* model = list->model();
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy layouts(model, &QAbstractItemModel::layoutChanged);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    {
        // The batch lasts as long as this object: its end at the closing brace brings the single
        // reset, so the signals are counted after the block.
        CXListCtrl::Batch batch(*list);
        for (int i = 0; i < DATABASE_ROWS; ++i) {
            const QStringList texts = Texts(i);
            const int row = list->InsertRow(i, texts[0], list->m_crText, list->m_crBackground);
            // Inside the batch the list must still hand out true row numbers, because the cell
            // calls below use them at once.
            ASSERT_EQ(row, i);
            for (int k = 1; k < 7; ++k) {
                list->SetEditCell(row, k, XLIST_DEFAULT_EDIT_STYLE);
                list->SetCellText(row, k, texts[k], PAGE_TEXT);
            }
        }
        list->SortItemsByKey(KeyByY, Qt::DescendingOrder);
        EXPECT_EQ(paints.count, 0);
        // With events running and the batch still open, a repaint merely put off to the event loop
        // would show here.
        Settle();
        EXPECT_EQ(paints.count, 0) << "no cell repainted inside the batch";
    }
    EXPECT_EQ(resets.count(), 1);
    // The reset stands in for the usual notices: the 16000 insertions, the sort and the cell
    // changes must not announce themselves as well.
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(layouts.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    ExpectSortedByY();
    Settle();
    EXPECT_GE(paints.count, 1);
    EXPECT_LE(paints.count, 2);
}

TEST_F(DatabaseListTest, SortingMovesRecordsAndSelectionWithTheirRows) {
    std::vector<CXListRow> rows;
    for (int i = 0; i < 50; ++i) rows.push_back(list->MakeRow(Texts(i), list->m_crText, list->m_crBackground));
    list->InsertRows(0, std::move(rows));
    const QString idx = list->GetItemText(10, 0);
    // The address of the row's cell records, kept to see whether the sort moves them in memory.
    const XLISTCELL* records = list->GetItemData(10);
    list->selectRow(10);

    list->SortItems(CompareRowsByY);
    // The row is found again by its IDX. Its Y is 41.9000 (79190 % 1000 = 190), and 39 of the 50
    // values are higher, so it goes from row 10 to row 39.
    int moved = -1;
    for (int row = 0; row < list->GetItemCount(); ++row)
        if (list->GetItemText(row, 0) == idx) moved = row;
    ASSERT_GE(moved, 0);
    EXPECT_NE(moved, 10);
    EXPECT_EQ(list->GetItemData(moved), records) << "records stay where they are: pointers held by pages stay good";
    EXPECT_TRUE(list->selectionModel()->isRowSelected(moved, {}));
    // The selection must follow the row without leaving the old position selected as well.
    EXPECT_EQ(list->selectionModel()->selectedRows().size(), 1);
}

} // namespace
} // namespace gpsu
