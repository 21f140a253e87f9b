// In-cell editing: opening the shared editors over a cell, taking their value back when
// they end, telling the owner, and moving on with Tab.

#include <algorithm>

#include "listctrl/xcombobox.h"
#include "listctrl/xeditbox.h"
#include "listctrl/xeditorkeys.h"
#include "listctrl/xlistctrl.h"

namespace gpsu {

void CXListCtrl::BeginComboEdit(int nItem, int nSubItem) {
    AssertUiThread();
    if (nItem < 0 || nSubItem < 0) return;
    const XLISTCELL* cell = m_pModel->Cell(nItem, nSubItem);
    QRect rect;
    if (!cell || cell->saChoices.isEmpty() || !GetCellRect(nItem, nSubItem, rect)) return;

    CXComboBox::DestroyInstance();
    CXComboBox* box = CXComboBox::GetInstance();
    if (!box) return;
    const int choices = static_cast<int>(cell->saChoices.size());
    box->addItems(cell->saChoices);
    box->setCurrentIndex(-1); // a text that matches no choice leaves nothing selected
    // The cell's text is searched for from the second choice on and the first comes
    // last, so a text matching several choices (an empty one) takes the second.
    box->SelectString(0, GetItemText(nItem, nSubItem));
    box->setMaxVisibleItems(choices); // the drop-down shows every choice at once
    if (m_pDrawFont) box->setFont(*m_pDrawFont);
    connect(box, &CXComboBox::xcomboboxChange, this, &CXListCtrl::OnComboBoxChange);
    if (!box->Create(QRect(rect.x() + 1, rect.y(), rect.width() - 2, rect.height()), viewport())) return;
    box->setFocus(Qt::OtherFocusReason);
    m_nComboItem = nItem;
    m_nComboSubItem = nSubItem;
}

void CXListCtrl::BeginTextEdit(int nItem, int nSubItem) {
    AssertUiThread();
    if (nItem < 0 || nSubItem < 0) return;
    const XLISTCELL* cell = m_pModel->Cell(nItem, nSubItem);
    QRect rect;
    if (!cell || !GetCellRect(nItem, nSubItem, rect)) return;

    CXEditBox::DestroyInstance();
    CXEditBox* box = CXEditBox::GetInstance();
    if (!box) return;
    if (m_pDrawFont) box->setFont(*m_pDrawFont);
    box->setText(GetItemText(nItem, nSubItem));
    box->selectAll();
    connect(box, &CXEditBox::xeditboxChange, this, &CXListCtrl::OnEditBoxChange);
    if (!box->Create(cell->dwEditStyle, rect.adjusted(2, 1, 0, -1), viewport())) return;
    box->setFocus(Qt::OtherFocusReason);
    m_nEditItem = nItem;
    m_nEditSubItem = nSubItem;
}

void CXListCtrl::OnComboBoxChange(int nKey) {
    const int row = m_nComboItem;
    const int column = m_nComboSubItem;
    const CXComboBox* box = CXComboBox::PeekInstance();
    if (row < 0 || column < 0 || !box || !box->HasWindow()) return;
    const int index = box->currentIndex();
    if (index < 0) return; // nothing chosen: the cell keeps its text
    // Forgotten first: the owner's handler may move the focus, which reports again.
    m_nComboItem = m_nComboSubItem = -1;
    // The text only: the cell keeps the colour its page gave it.
    CommitCellText(row, column, box->itemText(index));
    InvalidateCell(row, column);
    emit xlistctrlComboboxChange(row, column);
    if (nKey == XEDIT_KEY_TAB) MoveToNextEditableCell(row, column);
}

void CXListCtrl::OnEditBoxChange(int nKey) {
    const int row = m_nEditItem;
    const int column = m_nEditSubItem;
    const CXEditBox* box = CXEditBox::PeekInstance();
    if (row < 0 || column < 0 || !GetItemData(row) || !box || !box->HasWindow()) return;
    m_nEditItem = m_nEditSubItem = -1;
    CommitCellText(row, column, box->text());
    InvalidateCell(row, column);
    emit xlistctrlEditboxChange(row, column);
    if (nKey == XEDIT_KEY_TAB) MoveToNextEditableCell(row, column);
}

void CXListCtrl::MoveToNextEditableCell(int nItem, int nSubItem) {
    AssertUiThread();
    const int columns = GetColumnCount();
    for (int row = std::max(nItem, 0); row < GetItemCount(); ++row) {
        for (int column = row == nItem ? nSubItem + 1 : 0; column < columns; ++column) {
            const XLISTCELL* cell = m_pModel->Cell(row, column);
            if (!cell) break; // a row without records has nothing to open
            if (!cell->bFileButtonCell && !cell->bEditCell && !cell->bComboCell) continue;
            // After the editor that ended has gone, as a click would come.
            QMetaObject::invokeMethod(
                this,
                [this, row, column] {
                    if (!InRange(row, column)) return;
                    // A cell below the visible rows comes into view first.
                    scrollTo(m_pModel->index(row, column));
                    OpenCell(row, column);
                },
                Qt::QueuedConnection);
            return;
        }
    }
}

bool CXListCtrl::OpenCell(int nItem, int nSubItem) {
    const XLISTCELL* cell = m_pModel->Cell(nItem, nSubItem);
    if (!cell) return false;
    if (cell->bComboCell) BeginComboEdit(nItem, nSubItem);
    else if (cell->bFileButtonCell) ChooseFile(nItem, nSubItem);
    else if (cell->bEditCell) BeginTextEdit(nItem, nSubItem);
    else return false;
    return true;
}

bool CXListCtrl::OwnsEditor(const QWidget* editor) const { return editor && editor->parentWidget() == viewport(); }

void CXListCtrl::EndEditing() {
    // Closing an editor that has the focus commits it through its focus loss.
    if (CXComboBox* box = CXComboBox::PeekInstance(); OwnsEditor(box) && box->HasWindow()) box->close();
    if (CXEditBox* box = CXEditBox::PeekInstance(); OwnsEditor(box) && box->HasWindow()) box->close();
    m_nComboItem = m_nComboSubItem = m_nEditItem = m_nEditSubItem = -1;
}

} // namespace gpsu
