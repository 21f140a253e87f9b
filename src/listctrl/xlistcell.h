#pragma once
// What the list keeps for each cell besides its text: colours and the kind of cell, which
// decides how it is drawn and what a click on it does.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "ui/window_colours.h"

namespace gpsu {

// Window style the edit box is created with unless a page asks for another: child,
// visible, scrolling automatically both ways, selection kept when unfocused.
inline constexpr std::uint32_t XLIST_DEFAULT_EDIT_STYLE = 0x500001C0;

// The text colour of a cell that nobody coloured. The list's backgrounds are white
// whatever the desktop theme says, so the text stays black rather than following it.
inline constexpr Rgb XLIST_WINDOW_TEXT = colours::BLACK;

// Passed as a text colour to SetCellText: use the list's m_crText.
inline constexpr Rgb XLIST_DEFAULT_TEXT = 0xFFFFFFFF;

struct XLISTCELL {
    bool bComboCell = false;
    QStringList saChoices; // the combo cell's choices, in display order
    Rgb crText = XLIST_WINDOW_TEXT;
    Rgb crBack = colours::WHITE;
    Rgb crBar = colours::PROGRESS_BAR;
    bool bFileButtonCell = false; // a click picks a .dfu file
    bool bEditCell = false;
    std::uint32_t dwEditStyle = XLIST_DEFAULT_EDIT_STYLE;
    bool bProgressCell = false;
    int nPercent = 0; // 0 to 100
};

// One row: the text of each column and, when the row has them, one record per column.
// A row without records is neither drawn nor clickable.
struct CXListRow {
    QStringList texts;
    std::vector<XLISTCELL> cells;

    bool HasRecords() const { return !cells.empty(); }
};

} // namespace gpsu
