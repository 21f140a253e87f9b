// What the mouse does on the list: the hot row that follows it, and the left click that
// opens a cell's editor or file dialog instead of selecting the row.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>

#include "listctrl/xlistctrl.h"
#include "ui/ui_prompts.h"

namespace gpsu {

namespace {

// The open-file dialog of a file-button cell: .dfu files, offered by name pattern.
const QString DFU_FILE_PATTERN = QStringLiteral("*.dfu");
const QString NO_FILE_TEXT = QStringLiteral("...");

} // namespace

void CXListCtrl::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QTableView::mousePressEvent(e);
        return;
    }
    const QPoint point = e->position().toPoint();
    const int row = RowAt(point);
    if (row < 0) {
        QTableView::mousePressEvent(e);
        return;
    }
    const XLISTCELL* cells = GetItemData(row);
    if (!cells) {
        e->accept();
        return;
    }
    int column = -1;
    for (int c = 0; c < GetColumnCount() && column < 0; ++c) {
        QRect rect;
        if (GetCellRect(row, c, rect) && rect.contains(point)) column = c;
    }
    // Cells with an editor take the click for themselves: the row is not selected.
    if (column >= 0 && OpenCell(row, column)) e->accept();
    else QTableView::mousePressEvent(e);
}

void CXListCtrl::mouseDoubleClickEvent(QMouseEvent* e) {
    // The first click of a double click already opened the cell's editor or dialog, and a
    // row without records takes no clicks at all.
    const int row = RowAt(e->position().toPoint());
    const XLISTCELL* cells = row >= 0 ? GetItemData(row) : nullptr;
    if (row >= 0 && !cells) {
        e->accept();
        return;
    }
    if (cells && e->button() == Qt::LeftButton) {
        for (int c = 0; c < GetColumnCount(); ++c) {
            QRect rect;
            const XLISTCELL* cell = m_pModel->Cell(row, c);
            if (cell && GetCellRect(row, c, rect) && rect.contains(e->position().toPoint()) &&
                (cell->bComboCell || cell->bFileButtonCell || cell->bEditCell)) {
                e->accept();
                return;
            }
        }
    }
    QTableView::mouseDoubleClickEvent(e);
}

void CXListCtrl::ChooseFile(int nItem, int nSubItem) {
    QPointer<CXListCtrl> self(this);
    const QString path =
        ui::prompts().openFile(this, QString(), DFU_FILE_PATTERN,
                               QCoreApplication::translate("ListCtrl", "DFU Files") + QStringLiteral(" (*.dfu)"));
    // The dialog runs its own event loop; the list may be gone when it returns.
    if (!self) return;
    CommitCellText(nItem, nSubItem, path.isEmpty() ? NO_FILE_TEXT : path);
    emit xlistctrlFileButtonChange(nItem, nSubItem);
}

void CXListCtrl::mouseMoveEvent(QMouseEvent* e) {
    // The hot row follows the mouse only while the list has the keyboard focus, and only
    // over a row's cells: elsewhere the last hot row stays until the mouse leaves.
    if (hasFocus()) {
        const int row = RowAt(e->position().toPoint());
        if (row >= 0 && row != m_nHotItem && viewport()->cursor().shape() == Qt::ArrowCursor) {
            InvalidateRow(m_nHotItem);
            m_nHotItem = row;
            InvalidateRow(m_nHotItem);
        }
    }
    QTableView::mouseMoveEvent(e);
}

bool CXListCtrl::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::Leave && m_nHotItem >= 0) {
        InvalidateRow(m_nHotItem);
        m_nHotItem = -1;
    }
    return QTableView::viewportEvent(e);
}

void CXListCtrl::focusInEvent(QFocusEvent* e) {
    QTableView::focusInEvent(e);
    viewport()->update(); // selected rows change colour with the focus
}

void CXListCtrl::focusOutEvent(QFocusEvent* e) {
    QTableView::focusOutEvent(e);
    viewport()->update();
}

} // namespace gpsu
