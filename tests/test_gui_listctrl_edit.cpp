// Editing in the report list with the mouse and the keyboard: the drop-down over a combo
// cell and the entry it opens on, the text field over an edit cell, every way an edit ends
// (each commits once) and the owner's notices.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

#include "test_gui_listctrl_edit_fixture.h"

namespace gpsu {
namespace {

using test::ListEditTest;
using test::PAGE_TEXT;

// --- The drop-down --------------------------------------------------------------------------

struct OpenComboCase {
    // Becomes the suffix of the generated test's name, so it must be unique in its suite and hold
    // only letters, digits and underscores.
    const char* name;
    int row;
    QString cellText; // null: keep the fixture's
    int selected;     // the entry the drop-down opens on, -1 for none
};

// The fixture's SetUp builds a new window and list for each case, so a text one case puts in a
// cell cannot reach the next.
class OpenComboTest : public ListEditTest, public ::testing::WithParamInterface<OpenComboCase> {};

TEST_P(OpenComboTest, AClickOpensTheDropDownOnTheCellsEntry) {
    const OpenComboCase& c = GetParam();
    // The text has to be in place before the click, because the entry is chosen from it when the
    // drop-down opens.
    if (!c.cellText.isNull()) list->SetCellText(c.row, 1, c.cellText, PAGE_TEXT);
    Click(c.row, 1);
    CXComboBox* box = OpenCombo();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->count(), 3);
    EXPECT_EQ(box->currentIndex(), c.selected);
    const QRect cell = Cell(c.row, 1);
    // One pixel of the cell stays free at the left and at the right, hence x + 1 and width - 2;
    // top and height are the cell's own.
    EXPECT_EQ(box->geometry(), QRect(cell.x() + 1, cell.y(), cell.width() - 2, cell.height()));
    // A click that opens an editor must not select the row as well.
    EXPECT_FALSE(list->selectionModel()->isRowSelected(c.row, {}));
}

// Row 0 offers 50M, 1000M, 100M, so "100M" and "100m" both give index 2. Row 1 offers 0km/h,
// 10km/h, 20km/h: "0km/h" must give 0 although the other two contain it, and "2" gives 2 because
// only 20km/h begins with it. No choice begins with "7M", hence -1.
INSTANTIATE_TEST_SUITE_P(Texts, OpenComboTest,
                         ::testing::Values(OpenComboCase{"WholeTextNotALongerChoice", 0, {}, 2},
                                           OpenComboCase{"FirstChoiceFoundLast", 1, {}, 0},
                                           OpenComboCase{"CaseIgnored", 0, "100m", 2},
                                           OpenComboCase{"TextStartsAChoice", 1, "2", 2},
                                           OpenComboCase{"SearchStartsAtTheSecondChoice", 0, "", 1},
                                           OpenComboCase{"NoChoiceMatches", 0, "7M", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Row 2 is a combo cell with an empty list of choices. The click is still swallowed: no editor, no
// selected row and no notice to the owner.
TEST_F(ListEditTest, ACellWithoutChoicesOpensNothing) {
    QSignalSpy changed(list, &CXListCtrl::xlistctrlComboboxChange);
    Click(2, 1);
    Settle();
    EXPECT_FALSE(OpenCombo());
    EXPECT_FALSE(list->selectionModel()->isRowSelected(2, {}));
    EXPECT_EQ(changed.count(), 0);
}

// Each way of ending the drop-down commits the entry it shows, once, keeping the page's
// colour, and reports the key that ended it.
struct ComboEndCase {
    const char* name;
    char how;    // 'k' a key, 'p' a pick with the keyboard in the drop-down, 'm' a pick with the mouse, 'f' a click
                 // elsewhere
    Qt::Key key; // for 'k': Up first, then this key
    // 13 for Enter and 27 for Escape; 0 when a pick or a loss of focus ended it.
    int code;    // the key reported
};

class ComboEndTest : public ListEditTest, public ::testing::WithParamInterface<ComboEndCase> {};

TEST_P(ComboEndTest, TheEntryShownIsCommittedOnceInThePagesColour) {
    const ComboEndCase& c = GetParam();
    Click(0, 1);
    CXComboBox* box = OpenCombo();
    ASSERT_TRUE(box);
    // Both spies are attached after the box is open and before anything ends it, so they count
    // just the notices of this one edit.
    QSignalSpy ended(box, &CXComboBox::xcomboboxChange);
    QSignalSpy changed(list, &CXListCtrl::xlistctrlComboboxChange);

    switch (c.how) {
    case 'k':
        // The box opens on index 2, "100M"; Up moves it to index 1, "1000M", so a commit is
        // visible as a changed cell text.
        Key(Qt::Key_Up);
        Key(c.key);
        break;
    case 'p':
        box->showPopup();
        Settle();
        ASSERT_TRUE(box->view()->isVisible());
        // While the popup is open the keys go to its view, not to the box. Up and Return pick
        // "1000M", the same entry as in the 'k' cases.
        QTest::keyClick(box->view(), Qt::Key_Up);
        QTest::keyClick(box->view(), Qt::Key_Return);
        break;
    case 'm': {
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(box->view()->isVisible());
        // Index 1 is "1000M". visualRect is in the coordinates of the view's viewport, so the
        // mouse events below must go to the viewport and not to the view.
        const QRect entry = box->view()->visualRect(box->model()->index(1, 0));
        QTest::mouseMove(box->view()->viewport(), entry.center());
        QTest::mouseClick(box->view()->viewport(), Qt::LeftButton, {}, entry.center());
        break;
    }
    default: QTest::mouseClick(other, Qt::LeftButton); break;
    }
    // The close and its notices are queued, so the checks below hold only after the event loop has
    // run.
    Settle();

    EXPECT_FALSE(OpenCombo());
    // The click elsewhere changes no entry, so the text stays "100M", yet the commit is still
    // reported once below.
    EXPECT_EQ(list->GetItemText(0, 1), c.how == 'f' ? "100M" : "1000M");
    // The box may report more than once for one edit. The first report carries the key code, and
    // the list must turn them all into a single change. The assertion also keeps front() from
    // being called on an empty spy.
    ASSERT_GE(ended.count(), 1);
    EXPECT_EQ(ended.front(), QVariantList{c.code});
    ASSERT_EQ(changed.count(), 1) << "one commit however often the box reports";
    EXPECT_EQ(changed.front(), (QVariantList{0, 1}));
    EXPECT_EQ(list->hasFocus(), c.how != 'f') << "the focus goes back to the list";
    // The grab covers the list's viewport, so the cell's rectangle applies to the image unchanged.
    // A commit that reset the cell's colour would show here as a different darkest pixel.
    EXPECT_EQ(Ink(list->viewport()->grab().toImage(), Cell(0, 1)), toQColor(PAGE_TEXT));
}

INSTANTIATE_TEST_SUITE_P(Ways, ComboEndTest,
                         ::testing::Values(ComboEndCase{"Enter", 'k', Qt::Key_Return, 13},
                                           ComboEndCase{"EscapeCommitsToo", 'k', Qt::Key_Escape, 27},
                                           ComboEndCase{"PickWithKeys", 'p', Qt::Key_unknown, 0},
                                           ComboEndCase{"PickWithMouse", 'm', Qt::Key_unknown, 0},
                                           ComboEndCase{"FocusLossKeepsTheEntry", 'f', Qt::Key_unknown, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// "7M" matches no choice, so the box opens with index -1. Enter then closes it without overwriting
// the cell with an empty entry and without a notice.
TEST_F(ListEditTest, NoEntrySelectedCommitsNothing) {
    list->SetCellText(0, 1, "7M", PAGE_TEXT);
    QSignalSpy changed(list, &CXListCtrl::xlistctrlComboboxChange);
    Click(0, 1);
    Key(Qt::Key_Return);
    Settle();
    EXPECT_FALSE(OpenCombo());
    EXPECT_EQ(list->GetItemText(0, 1), "7M");
    EXPECT_EQ(changed.count(), 0);
}

// --- The text field ---------------------------------------------------------------------------

TEST_F(ListEditTest, AClickOpensTheFieldOnTheCellsTextAllSelected) {
    Click(3, 2);
    CXEditBox* box = OpenEdit();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), "Beta");
    EXPECT_EQ(box->selectedText(), "Beta");
    EXPECT_FALSE(box->hasFrame());
    // The left edge moves in by 2, top and bottom by 1 each, and the right edge stays: a cell of
    // 140 by 20 gives a field of 138 by 18.
    EXPECT_EQ(box->geometry(), Cell(3, 2).adjusted(2, 1, 0, -1));
    EXPECT_FALSE(list->selectionModel()->isRowSelected(3, {}));
}

TEST_F(ListEditTest, AClickOnAnotherCellCommitsTheEditAndOpensThatCell) {
    QSignalSpy changed(list, &CXListCtrl::xlistctrlEditboxChange);
    Click(3, 1);
    // The field opens with all its text selected, so typing replaces "Alpha" instead of adding to
    // it.
    QTest::keyClicks(OpenEdit(), "Gamma");
    Click(7, 1);
    Settle();
    EXPECT_EQ(list->GetItemText(3, 1), "Gamma");
    EXPECT_EQ(changed.count(), 1);
    // The field is shared between cells, so it is looked up again after the second click and must
    // now show row 7's text. The single notice above belongs to row 3; opening row 7 reports
    // nothing.
    ASSERT_TRUE(OpenEdit());
    EXPECT_EQ(OpenEdit()->text(), "Omega");
    EXPECT_TRUE(OpenEdit()->hasFocus());
}

struct EditEndCase {
    const char* name;
    Qt::Key key; // Qt::Key_unknown: a click on the other field
    int code;
};

// Unlike the drop-down, the field itself must report its end exactly once, even though closing it
// also takes its focus away.
class EditEndTest : public ListEditTest, public ::testing::WithParamInterface<EditEndCase> {};

TEST_P(EditEndTest, TheTypedTextIsCommittedOnce) {
    const EditEndCase& c = GetParam();
    QSignalSpy changed(list, &CXListCtrl::xlistctrlEditboxChange);
    Click(7, 1);
    CXEditBox* box = OpenEdit();
    ASSERT_TRUE(box);
    QSignalSpy ended(box, &CXEditBox::xeditboxChange);
    QTest::keyClicks(box, "Zeta");
    // The click goes straight to the other field; the keys go through Key() to whichever widget
    // has the focus, which is the open field here.
    if (c.key == Qt::Key_unknown) QTest::mouseClick(other, Qt::LeftButton);
    else Key(c.key);
    Settle();

    EXPECT_FALSE(OpenEdit());
    EXPECT_EQ(list->GetItemText(7, 1), "Zeta");
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(ended.front(), QVariantList{c.code});
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.front(), (QVariantList{7, 1}));
    EXPECT_TRUE(window->isVisible()) << "no key reaches the window";
    // A key hands the focus back to the list, but a click elsewhere must leave it where the user
    // put it.
    EXPECT_TRUE(c.key == Qt::Key_unknown ? other->hasFocus() : list->hasFocus());

    // The signal is raised by hand after the edit is over. This relies on the box outliving its
    // edit: closing must not delete it at once.
    emit box->xeditboxChange(0);
    EXPECT_EQ(changed.count(), 1) << "a late notice of the finished edit is ignored";
}

INSTANTIATE_TEST_SUITE_P(Ways, EditEndTest,
                         ::testing::Values(EditEndCase{"Enter", Qt::Key_Return, 13},
                                           EditEndCase{"EscapeCommitsToo", Qt::Key_Escape, 27},
                                           EditEndCase{"Tab", Qt::Key_Tab, 9},
                                           EditEndCase{"FocusLoss", Qt::Key_unknown, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program has the focus: the editors open without it, and a key that ends the
// edit must still commit it (there is no focus to lose that would report the end).
TEST_F(ListEditTest, EditsEndedByAKeyCommitWhileTheWindowIsNotActive) {
    // A second top-level window of the test stands in for the other program; once it is active,
    // nothing in the list's window holds the focus.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));

    Click(7, 1);
    CXEditBox* field = OpenEdit();
    ASSERT_TRUE(field);
    EXPECT_FALSE(field->hasFocus());
    // Selecting here makes the typing replace "Omega" whatever selection the field has without the
    // focus.
    field->selectAll();
    QTest::keyClicks(field, "Zeta");
    // Sent to the field directly, since Key() would send it to the focus widget, which is not the
    // field here.
    QTest::keyClick(field, Qt::Key_Return);
    Settle();
    EXPECT_FALSE(OpenEdit());
    EXPECT_EQ(list->GetItemText(7, 1), "Zeta");

    Click(1, 1);
    CXComboBox* box = OpenCombo();
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->hasFocus());
    // End jumps from index 0, "0km/h", to the last entry, index 2, "20km/h", which Return then
    // commits.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
    EXPECT_FALSE(OpenCombo());
    EXPECT_EQ(list->GetItemText(1, 1), "20km/h");
}

} // namespace
} // namespace gpsu
