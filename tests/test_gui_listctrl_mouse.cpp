// The report list under the mouse: what a click on each kind of cell does, the file
// button's dialog, rows without records, the hot row, selection colours and focus, and
// column dividers dragged too narrow.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

#include "gui_support/test_prompts.h"
#include "listctrl/xlistctrl.h"

namespace gpsu {
namespace {

using test::TestPrompts;

// The text colour of the file button cells. Its lightness is (242 + 48) / 2 = 145 against 255 for
// white, so Darkest() can find it on a white row.
constexpr Rgb PAGE_TEXT = rgb(242, 149, 48);
// The background expected of a row that is neither hot nor shown as selected; in the file button
// test each pixel that differs from it counts as ink.
const QColor WHITE(255, 255, 255);

// Remembers which editor a click asked for.
class RecordingList final : public CXListCtrl {
public:
    using CXListCtrl::CXListCtrl;
    struct Call {
        char kind; // 'c' combo, 't' text
        int row, column;
        // Lets EXPECT_EQ compare whole vectors of calls, so a missing, extra or reordered call
        // fails.
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    // Neither override calls the base class, so no editor opens. The tests see only which editor
    // the click asked for, and the focus stays where the click left it.
    void BeginComboEdit(int nItem, int nSubItem) override { calls.push_back({'c', nItem, nSubItem}); }
    void BeginTextEdit(int nItem, int nSubItem) override { calls.push_back({'t', nItem, nSubItem}); }
};

// A window holding the list beside a field that can take the focus away from it.
class ListMouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // TestPrompts is one instance shared by the tests, so answers and dialogs left from before
        // must go first.
        TestPrompts::instance().clear();
        window = std::make_unique<QWidget>();
        window->resize(480, 360);
        list = new RecordingList(window.get());
        list->setGeometry(10, 10, 422, 262);
        other = new QLineEdit(window.get());
        other->setGeometry(10, 300, 200, 24);
        list->InsertColumn(0, "Type", Qt::AlignLeft, 0);
        list->InsertColumn(1, "File", Qt::AlignLeft, 0);
        list->InsertColumn(2, "Progress", Qt::AlignLeft, 0);
        list->SetListFont();
        list->m_crGrid = rgb(240, 240, 240);
        // The three widths add up to 400 pixels, which fits the list's 422, so the cells the tests
        // click lie in view.
        list->SetColumnWidth(0, 100);
        list->SetColumnWidth(1, 180);
        list->SetColumnWidth(2, 120);
        // Each row gets the same three kinds of cell: plain text in column 0, a file button in
        // column 1 and a progress bar in column 2. Passing GetItemCount() as the position appends,
        // which keeps the rows in this order, so "FW" is row 2.
        for (const char* name : {"DB", "Voice", "FW", "Other External flash Data"}) {
            const int row = list->InsertRow(list->GetItemCount(), name, list->m_crText, list->m_crBackground);
            list->SetFileButtonCell(row, 1);
            list->SetCellText(row, 1, "...", PAGE_TEXT);
            list->SetProgressCell(row, 2);
            list->UpdateProgress(row, 2, 0, rgb(148, 250, 148));
        }
        window->show();
        window->activateWindow();
        // A widget has the focus only in an active window. Without this wait the tests of the hot
        // row and the selection could fail by chance; a failed ASSERT here keeps the test body
        // from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override { TestPrompts::instance().clear(); }

    QRect Cell(int row, int column) {
        QRect rect;
        // A failure is reported but does not end the test, since ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(list->GetCellRect(row, column, rect));
        return rect;
    }

    // An item view gets its mouse events through its viewport, and cell rectangles are in the
    // viewport's coordinates, so the event goes there and not to the list itself.
    void Click(QPoint at) { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at); }
    void Click(int row, int column) { Click(Cell(row, column).center()); }
    // Qt drops a move to where the mouse already is (maybe left there by an earlier test),
    // so the mouse comes from a pixel to the right.
    void MoveTo(QPoint at) {
        QTest::mouseMove(list->viewport(), at + QPoint(1, 0));
        QTest::mouseMove(list->viewport(), at);
    }
    void Leave() {
        // The event is sent directly, so the list is told the mouse has gone although the last
        // simulated position is still over a row.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(list->viewport(), &leave);
    }
    // True only if the whole row is selected, not just one of its cells.
    bool Selected(int row) { return list->selectionModel()->isRowSelected(row, {}); }
    // grab() paints the viewport at the moment of the call, so a test need not wait for a pending
    // repaint.
    QImage Shot() { return list->viewport()->grab().toImage(); }
    // A pixel of the row's background: in the "Type" cell, right of any text.
    QColor RowBackground(const QImage& image, int row) {
        const QRect cell = Cell(row, 0);
        return image.pixelColor(cell.right() - 2, cell.top() + 1);
    }

    std::unique_ptr<QWidget> window;
    RecordingList* list = nullptr; // owned by the window
    // Also a child of the window, which deletes it.
    QLineEdit* other = nullptr;
};

// The colour of the darkest pixel in the area: a text's full colour where a glyph covers
// whole pixels.
QColor Darkest(const QImage& image, const QRect& area) {
    // White is the lightest colour there is, so an area without any text gives white back.
    QColor darkest = Qt::white;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).lightness() < darkest.lightness()) darkest = image.pixelColor(x, y);
    return darkest;
}

struct FileCase {
    const char* name;
    QString before; // the cell's text before the click
    QString answer; // what the user picks; empty: Cancel
    QString after;
};

class FileButtonTest : public ListMouseTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(FileButtonTest, ClickPicksADfuFileIntoTheCellAndTellsTheOwner) {
    const FileCase& c = GetParam();
    list->SetCellText(2, 1, c.before, PAGE_TEXT);
    TestPrompts& prompts = TestPrompts::instance();
    // The answer must be waiting before the click, because the dialog is asked for and answered
    // while the click is handled.
    prompts.fileAnswers.push_back(c.answer);
    QSignalSpy changed(list, &CXListCtrl::xlistctrlFileButtonChange);

    Click(2, 1);

    ASSERT_EQ(prompts.fileDialogs.size(), 1u);
    const auto& dialog = prompts.fileDialogs.front();
    EXPECT_FALSE(dialog.save);
    EXPECT_EQ(dialog.title, QString()) << "the platform's own title for opening a file";
    EXPECT_EQ(dialog.folderOrSuggested, "*.dfu");
    EXPECT_EQ(dialog.filter, "DFU Files (*.dfu)");
    EXPECT_EQ(list->GetItemText(2, 1), c.after);
    // The owner is told once in each case, after Cancel as well, so the signal does not mean that
    // a file was picked.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.front(), (QVariantList{2, 1}));
    EXPECT_FALSE(Selected(2)) << "the click belongs to the file button";
    EXPECT_TRUE(list->calls.empty());

    // What the cell shows: the new text in the cell's colour.
    const QImage image = Shot();
    const QRect cell = Cell(2, 1);
    EXPECT_EQ(Darkest(image, cell), toQColor(PAGE_TEXT));
    int ink = 0;
    for (int x = cell.left(); x <= cell.right(); ++x)
        for (int y = cell.top(); y < cell.bottom(); ++y) ink += image.pixelColor(x, y) != WHITE;
    // More than 60 pixels of ink stand for a path, fewer for the three dots. "/home/me/new.dfu"
    // has 16 characters and must pass the mark; "..." has 3 and must stay at or below it. This
    // catches a cell whose stored text changed while its picture did not.
    EXPECT_EQ(ink > 60, c.after.size() > 3) << ink;
}

// Cancel does not keep what was there: a cell holding "/home/me/old.dfu" goes back to "...".
INSTANTIATE_TEST_SUITE_P(Answers, FileButtonTest,
                         ::testing::Values(FileCase{"Picked", "...", "/home/me/db_2024.dfu", "/home/me/db_2024.dfu"},
                                           FileCase{"Cancelled", "...", "", "..."},
                                           FileCase{"CancelForgetsTheEarlierFile", "/home/me/old.dfu", "", "..."},
                                           FileCase{"PickedAgain", "/home/me/old.dfu", "/home/me/new.dfu",
                                                    "/home/me/new.dfu"}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a left click on each kind of cell does.
struct ClickCase {
    const char* name;
    char kind;    // 'p' plain, 'g' progress, 'c' combo, 'e' empty combo, 't' edit
    bool selects; // the row is selected (the list's own handling)
    char editor;  // the editor asked for, 0 for none
};

class ClickDispatchTest : public ListMouseTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickDispatchTest, EachKindOfCellTakesOrPassesTheClick) {
    const ClickCase& c = GetParam();
    // The fixture already has a progress cell in column 2. The other kinds use column 0, which is
    // plain until the switch turns it into a drop-down or a field.
    int column = 0;
    const QStringList choices{"100M", "1000M"};
    switch (c.kind) {
    case 'g': column = 2; break;
    case 'c': list->SetComboCell(1, 0, &choices); break;
    // A drop-down without choices still takes the click and asks for its editor, so the row is not
    // selected. Whether anything then opens is left to BeginComboEdit, which only records here.
    case 'e': list->SetComboCell(1, 0, nullptr); break;
    case 't': list->SetEditCell(1, 0); break;
    default: break;
    }
    Click(1, column);
    EXPECT_EQ(Selected(1), c.selects);
    std::vector<RecordingList::Call> expected;
    // For a cell without an editor the expected list stays empty, so a call that should not come
    // fails the comparison too.
    if (c.editor) expected.push_back({c.editor, 1, column});
    EXPECT_EQ(list->calls, expected);
    EXPECT_TRUE(TestPrompts::instance().fileDialogs.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ClickDispatchTest,
                         ::testing::Values(ClickCase{"Plain", 'p', true, 0}, ClickCase{"Progress", 'g', true, 0},
                                           ClickCase{"Combo", 'c', false, 'c'},
                                           ClickCase{"ComboWithoutChoices", 'e', false, 'c'},
                                           ClickCase{"Edit", 't', false, 't'}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListMouseTest, TheGridLineIsNoCellSoAClickThereSelects) {
    // Makes the test tell the two apart: one pixel higher, inside the cell, the click would ask
    // for the text editor and not select.
    list->SetEditCell(1, 0);
    const QRect cell = Cell(1, 0);
    // A QRect's last row of pixels is y + height - 1, so y + height is the first one below the
    // cell, where the grid line runs.
    Click(QPoint(cell.center().x(), cell.y() + cell.height()));
    EXPECT_TRUE(list->calls.empty());
    EXPECT_TRUE(Selected(1));
}

TEST_F(ListMouseTest, ARowWithoutRecordsIgnoresClicks) {
    // InsertItem adds the row without the cell records that InsertRow gives the others.
    const int bare = list->InsertItem(list->GetItemCount(), "bare");
    // The point is worked out from the row height instead of Cell(). With four rows before it,
    // bare is 4, and the point lies 4.5 row heights down and 50 pixels in, inside the 100 pixel
    // wide first column.
    const QPoint inside(50, bare * list->RowHeight() + list->RowHeight() / 2);
    Click(inside);
    EXPECT_FALSE(Selected(bare));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, inside);
    EXPECT_FALSE(Selected(bare));
    EXPECT_FALSE(list->selectionModel()->hasSelection());

    // Shows that the clicks above were ignored because of the row, not because selecting fails
    // altogether.
    Click(0, 0);
    EXPECT_TRUE(Selected(0)) << "a row with records still selects";
}

TEST_F(ListMouseTest, TheHotRowFollowsTheMouseWhileTheListHasTheFocus) {
    const QColor hot = toQColor(list->m_crHotBack);
    other->setFocus();
    MoveTo(Cell(1, 0).center());
    EXPECT_EQ(list->GetHotItem(), -1) << "not before the list has the focus";

    list->setFocus();
    ASSERT_TRUE(list->hasFocus());
    // The mouse is already here from the move made without the focus; the extra pixel in MoveTo()
    // is what makes Qt deliver this one.
    MoveTo(Cell(1, 0).center());
    EXPECT_EQ(list->GetHotItem(), 1);
    QImage image = Shot();
    EXPECT_EQ(RowBackground(image, 1), hot);
    EXPECT_EQ(RowBackground(image, 0), WHITE);
    // The mouse is in column 0, so a hot colour at the far end of column 1 shows that more than
    // the cell under it is painted.
    EXPECT_EQ(image.pixelColor(Cell(1, 1).right() - 2, Cell(1, 1).top() + 1), hot) << "the whole row";

    MoveTo(Cell(2, 2).center());
    EXPECT_EQ(list->GetHotItem(), 2);
    // Four row heights plus 20 pixels is past the last row, where there is no row to become hot.
    MoveTo(QPoint(50, list->GetItemCount() * list->RowHeight() + 20));
    EXPECT_EQ(list->GetHotItem(), 2) << "below the rows the hot row stays";

    other->setFocus();
    MoveTo(Cell(0, 0).center());
    EXPECT_EQ(list->GetHotItem(), 2) << "without the focus the hot row does not move";

    // The focus is still on the other field: leaving clears the hot row even though moving no
    // longer changes it.
    Leave();
    EXPECT_EQ(list->GetHotItem(), -1);
    image = Shot();
    EXPECT_EQ(RowBackground(image, 2), WHITE);
}

TEST_F(ListMouseTest, TheSelectionShowsOnlyWhileTheListHasTheFocus) {
    Click(0, 0);
    // After the click the mouse is still over row 0, and the hot colour would be painted over the
    // selection's background. Leaving first lets the selection's own colour show.
    Leave();
    ASSERT_TRUE(Selected(0));
    ASSERT_TRUE(list->hasFocus());
    // Cuts 40 pixels off the right and a thin edge off the other sides, so that Darkest() looks at
    // the text and not at the cell's borders.
    const QRect text = Cell(0, 0).adjusted(2, 1, -40, -1);

    QImage image = Shot();
    EXPECT_EQ(RowBackground(image, 0), toQColor(list->m_crSelBack));
    EXPECT_EQ(Darkest(image, text), toQColor(list->m_crSelText));
    EXPECT_EQ(RowBackground(image, 1), WHITE);

    other->setFocus();
    ASSERT_FALSE(list->hasFocus());
    // The row is still selected in the model; only its painting changes with the focus, so giving
    // the focus back needs no new selection.
    ASSERT_TRUE(Selected(0));
    image = Shot();
    EXPECT_EQ(RowBackground(image, 0), WHITE);
    EXPECT_EQ(Darkest(image, text), toQColor(list->m_crText));
}

TEST_F(ListMouseTest, TheHotRowKeepsTheSelectionsTextColour) {
    Click(0, 0);
    // Row 0 is now selected and hot at once. The two states share the painting: the background
    // comes from the hot row, the text colour from the selection.
    MoveTo(Cell(0, 0).center());
    ASSERT_EQ(list->GetHotItem(), 0);
    const QImage image = Shot();
    EXPECT_EQ(RowBackground(image, 0), toQColor(list->m_crHotBack));
    EXPECT_EQ(Darkest(image, Cell(0, 0).adjusted(2, 1, -40, -1)), toQColor(list->m_crSelText));
}

// Drags a column divider of the header with the mouse, as a user does.
class HeaderDragTest : public ListMouseTest {
protected:
    QHeaderView* header() { return list->horizontalHeader(); }
    QPoint Divider(int column) {
        // The last pixel of the column, where the header takes hold of the divider; a height of 15
        // is inside the header.
        return {header()->sectionViewportPosition(column) + header()->sectionSize(column) - 1, 15};
    }
    // Press, move and release are separate so that a test can read the width in the middle of a
    // drag.
    void Press(QPoint at) { QTest::mousePress(header()->viewport(), Qt::LeftButton, {}, at); }
    void DragTo(QPoint at) { QTest::mouseMove(header()->viewport(), at); }
    void Release(QPoint at) { QTest::mouseRelease(header()->viewport(), Qt::LeftButton, {}, at); }
};

TEST_F(HeaderDragTest, DraggingAColumnBelowTwentyPixelsIsRefused) {
    // The column is 180 wide and is held by its last pixel, left + 179. A drag to left + n
    // therefore makes it n + 1 wide: 60 gives 61.
    const QPoint start = Divider(1);
    const int left = header()->sectionViewportPosition(1);
    Press(start);
    DragTo({left + 60, 15});
    ASSERT_EQ(list->GetColumnWidth(1), 61) << "the drag moves the divider";
    DragTo({left + 5, 15});
    // A width of 6 is refused rather than raised to 20, so the column keeps the last width that
    // was accepted, 61.
    EXPECT_EQ(list->GetColumnWidth(1), 61) << "too narrow: the width stays";
    DragTo({left + 18, 15});
    // One pixel short of the limit: 18 + 1 = 19 is still refused, while the next move gives 19 + 1
    // = 20.
    EXPECT_EQ(list->GetColumnWidth(1), 61);
    DragTo({left + 19, 15});
    EXPECT_EQ(list->GetColumnWidth(1), 20) << "twenty pixels are allowed";
    // The refused moves did not end the drag; the divider still follows the mouse, and 40 + 1 = 41
    // stays after the release.
    DragTo({left + 40, 15});
    Release({left + 40, 15});
    EXPECT_EQ(list->GetColumnWidth(1), 41);

    QRect zero, one;
    ASSERT_TRUE(list->GetCellRect(0, 0, zero));
    ASSERT_TRUE(list->GetCellRect(0, 1, one));
    EXPECT_EQ(one.width(), 41);
    // The cells have to follow the header without a gap or overlap. x + width is the first pixel
    // after column 0, which right() would miss by one.
    EXPECT_EQ(zero.x() + zero.width(), one.x());
}

} // namespace
} // namespace gpsu
