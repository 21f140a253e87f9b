// Edits in the report list as they go on: Tab on to the next cell that takes clicks, the
// list refilled or gone while an editor is open, and the text field's look from its style.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "test_gui_listctrl_edit_fixture.h"

namespace gpsu {
namespace {

using test::ListEditTest;
using test::TestPrompts;

// --- Tab ----------------------------------------------------------------------------------------

struct TabCase {
    const char* name;
    int row, column; // where the edit starts
    char opens;      // 'c' the drop-down, 't' the field, 'f' the file dialog, 0 nothing
    // The cell Tab should reach. With opens at 0 the checks need no place, so this only documents
    // the case: 2, 1 is a cell reached in vain, -1, -1 means there is none.
    int nextRow, nextColumn;
};

class TabTest : public ListEditTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabTest, TabCommitsAndOpensTheNextCellThatTakesClicks) {
    const TabCase& c = GetParam();
    // An empty answer stands for Cancel. It is queued for each case, though only the 'f' case
    // brings up a file dialog to use it.
    TestPrompts::instance().fileAnswers.push_back("");
    QSignalSpy combos(list, &CXListCtrl::xlistctrlComboboxChange);
    QSignalSpy edits(list, &CXListCtrl::xlistctrlEditboxChange);
    Click(c.row, c.column);
    Key(Qt::Key_Tab);
    Settle();

    // The start cell may be a drop-down (0, 1) or a field (3, 1), so the two counts are added. One
    // commit is expected even though nothing was typed or chosen.
    EXPECT_EQ(combos.count() + edits.count(), 1);
    CXComboBox* combo = OpenCombo();
    CXEditBox* edit = OpenEdit();
    EXPECT_EQ(combo != nullptr, c.opens == 'c');
    EXPECT_EQ(edit != nullptr, c.opens == 't');
    EXPECT_EQ(TestPrompts::instance().fileDialogs.size(), c.opens == 'f' ? 1u : 0u);
    // Cell() is asked only when something should open, since the last case has -1, -1 for its
    // target.
    const QRect next = c.opens ? Cell(c.nextRow, c.nextColumn) : QRect();
    if (combo) {
        EXPECT_EQ(combo->currentText(), list->GetItemText(c.nextRow, c.nextColumn));
        // Only the centre has to lie in the cell, so the editor itself may be larger than the
        // cell.
        EXPECT_TRUE(next.contains(combo->geometry().center()));
    }
    if (edit) {
        EXPECT_EQ(edit->text(), list->GetItemText(c.nextRow, c.nextColumn));
        EXPECT_TRUE(next.contains(edit->geometry().center()));
        EXPECT_TRUE(edit->hasFocus());
    }
    if (c.opens == 'f') {
        // The dialog was cancelled by the empty answer, so the button cell reads "..." afterwards.
        EXPECT_EQ(list->GetItemText(c.nextRow, c.nextColumn), "...");
    }
}

// Read each case as start cell, what opens, cell reached. From 3, 2 Tab passes rows 4 and 5 and
// ends on the file button at 6, 2. The drop-down without choices at 2, 1 stops the search: nothing
// opens, although 3, 1 further down could be edited.
INSTANTIATE_TEST_SUITE_P(Cells, TabTest,
                         ::testing::Values(TabCase{"ComboToCombo", 0, 1, 'c', 1, 1},
                                           TabCase{"ToAComboWithoutChoicesOpensNothing", 1, 1, 0, 2, 1},
                                           TabCase{"EditToEditInTheRow", 3, 1, 't', 3, 2},
                                           TabCase{"PastPlainRowsAndRowsWithoutRecords", 3, 2, 'f', 6, 2},
                                           TabCase{"LastEditableCellOpensNothing", 7, 1, 0, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListEditTest, TabToACellBelowTheVisibleRowsScrollsItIntoView) {
    // Cell 7, 1 is the last editable one of the fixture, as the case above shows, so after these
    // filler rows the new cell is the next one Tab can find.
    for (int i = 0; i < 30; ++i) AddRow("Filler");
    const int below = AddRow("Below");
    list->SetEditCell(below, 1);
    list->SetCellText(below, 1, "Deep");
    Click(7, 1);
    Key(Qt::Key_Tab);
    Settle();
    CXEditBox* box = OpenEdit();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), "Deep");
    // The whole field has to be visible, not just its centre, so a row scrolled only halfway into
    // view fails here.
    EXPECT_TRUE(list->viewport()->rect().contains(box->geometry()));
}

TEST_F(ListEditTest, TabInTheOpenDropDownTakesTheEntryMovedToAndOpensTheNextCell) {
    QSignalSpy combos(list, &CXListCtrl::xlistctrlComboboxChange);
    Click(0, 1);
    CXComboBox* combo = OpenCombo();
    ASSERT_TRUE(combo);
    // With the list dropped down the keys go to its view and not to the combo box, which is why
    // both key clicks below are sent there.
    combo->showPopup();
    ASSERT_TRUE(combo->view()->isVisible());
    QTest::keyClick(combo->view(), Qt::Key_Up); // from "100M" to "1000M"
    QTest::keyClick(combo->view(), Qt::Key_Tab);
    Settle();

    // Tab closes the list and leaves the cell in one go; the two together must still commit only
    // once.
    EXPECT_EQ(combos.count(), 1);
    EXPECT_EQ(list->GetItemText(0, 1), "1000M");
    CXComboBox* next = OpenCombo();
    ASSERT_TRUE(next) << "the next editable cell is open, as after a Tab with the list closed";
    EXPECT_TRUE(Cell(1, 1).contains(next->geometry().center()));
    EXPECT_FALSE(next->view()->isVisible());
}

// --- Lifetimes ----------------------------------------------------------------------------------

TEST_F(ListEditTest, RefillingTheListCommitsTheOpenEditFirst) {
    QSignalSpy changed(list, &CXListCtrl::xlistctrlEditboxChange);
    Click(3, 1);
    QTest::keyClicks(OpenEdit(), "Gamma");
    // The commit has to happen inside this call, while the edited row still exists: the count is
    // checked right after it, before any Settle().
    list->DeleteAllRows();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(OpenEdit());
    AddEdit(AddRow("New"), 1, "Fresh");
    Settle();
    // A commit put off until later would find other rows under the old numbers, so the text and
    // the count are both looked at again after Settle().
    EXPECT_EQ(list->GetItemText(0, 1), "Fresh") << "no late commit into the new rows";
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ListEditTest, AListTakesItsOpenEditorsAlongButNoOtherListsOne) {
    // Both lists live in the same window, while the editors are reached through a static
    // PeekInstance(). A list that ends must therefore tell its own editor from another list's.
    auto second = std::make_unique<CXListCtrl>(window.get());
    Click(3, 1);
    ASSERT_TRUE(OpenEdit());
    second.reset();
    EXPECT_TRUE(OpenEdit()) << "another list's end leaves this list's editor";
    Click(0, 1);
    ASSERT_TRUE(OpenCombo());
    // Destroying the window destroys its child widgets too. What follows asks only the static
    // PeekInstance(), which needs no list.
    window.reset();
    EXPECT_EQ(CXEditBox::PeekInstance(), nullptr);
    EXPECT_EQ(CXComboBox::PeekInstance(), nullptr);
}

// --- The field's look ---------------------------------------------------------------------------

struct StyleCase {
    const char* name;
    std::uint32_t style;
    bool frame, readOnly, password;
    Qt::Alignment align;
};

class EditStyleTest : public ListEditTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(EditStyleTest, TheCellsStyleShapesTheField) {
    const StyleCase& c = GetParam();
    // The style is given before the click, because the field takes its look when it opens on the
    // cell.
    list->SetEditCell(3, 1, c.style);
    Click(3, 1);
    CXEditBox* box = OpenEdit();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->hasFrame(), c.frame);
    EXPECT_EQ(box->isReadOnly(), c.readOnly);
    EXPECT_EQ(box->echoMode() == QLineEdit::Password, c.password);
    // A QLineEdit's alignment also holds a vertical part, so the mask leaves just the horizontal
    // one to compare.
    EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, c.align);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, EditStyleTest,
    ::testing::Values(StyleCase{"Default", XLIST_DEFAULT_EDIT_STYLE, false, false, false, Qt::AlignLeft},
                      StyleCase{"BorderCentred", 0x50800001, true, false, false, Qt::AlignHCenter},
                      StyleCase{"ReadOnlyPasswordRight", 0x50000822, false, true, true, Qt::AlignRight}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gpsu
