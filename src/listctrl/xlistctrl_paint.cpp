// How the list draws itself: every cell by its record, the empty-list text, and the frame.
// The geometry below works in the platform's edge terms (left, top inclusive; right,
// bottom exclusive) because the progress cell's layout is defined in them.

#include <QItemSelectionModel>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "listctrl/xlistctrl.h"
#include "ui/window_colours.h"

namespace gpsu {

namespace {

// The pixels from (left, top) up to but not including (right, bottom).
QRect Edges(int left, int top, int right, int bottom) { return {left, top, right - left, bottom - top}; }

} // namespace

bool CXListCtrl::event(QEvent* e) {
    const bool handled = QTableView::event(e);
    if (e->type() == QEvent::Paint) DrawFrame();
    return handled;
}

void CXListCtrl::DrawFrame() {
    // Whole logical pixels, filled rather than stroked, so that the frame's own line is
    // covered on every screen density (a stroked line covers half of it at twice the
    // density, leaving the frame black).
    QPainter p(this);
    const QColor border = toQColor(colours::LIST_BORDER);
    const int w = width(), h = height(), t = std::max(1, frameWidth());
    p.fillRect(QRect(0, 0, w, t), border);
    p.fillRect(QRect(0, h - t, w, t), border);
    p.fillRect(QRect(0, 0, t, h), border);
    p.fillRect(QRect(w - t, 0, t, h), border);
}

void CXListCtrl::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    const QRect area = e->rect();
    p.fillRect(area, toQColor(m_crBackground));
    const int count = GetItemCount();
    if (count == 0) {
        DrawEmptyText(p);
        return;
    }
    p.setFont(m_pDrawFont ? *m_pDrawFont : font());
    const int first = std::max(0, (area.top() + verticalOffset()) / m_nRowHeight);
    const int last = std::min(count - 1, (area.bottom() + verticalOffset()) / m_nRowHeight);
    const int columns = GetColumnCount();
    for (int row = first; row <= last; ++row) {
        for (int column = 0; column < columns; ++column) {
            const XLISTCELL* cell = m_pModel->Cell(row, column);
            if (!cell) break; // a row without records is not drawn
            QRect rect;
            GetCellRect(row, column, rect);
            if (rect.adjusted(-1, 0, 1, 1).intersects(area)) DrawCell(p, row, column, *cell, rect);
        }
    }
}

CXListCtrl::CellColors CXListCtrl::RowColors(int nItem, Rgb crText, Rgb crBack) const {
    // The selection shows only while the list has the focus; the hot row keeps its text.
    if (hasFocus() && selectionModel()->isRowSelected(nItem, {})) {
        crText = m_crSelText;
        crBack = m_crSelBack;
    }
    if (m_nHotItem >= 0 && m_nHotItem == nItem) crBack = m_crHotBack;
    return {toQColor(crText), toQColor(crBack)};
}

void CXListCtrl::DrawCell(QPainter& p, int nItem, int nSubItem, const XLISTCELL& cell, const QRect& rect) const {
    const CellColors colors = RowColors(nItem, cell.crText, cell.bProgressCell ? m_crBackground : cell.crBack);
    p.fillRect(rect, colors.back);
    p.fillRect(Edges(rect.x() - 1, rect.y() + rect.height(), rect.x() + rect.width() + 1, rect.y() + rect.height() + 1),
               toQColor(m_crGrid));
    if (cell.bProgressCell) DrawProgressCell(p, cell, colors, rect);
    else DrawTextCell(p, nSubItem, GetItemText(nItem, nSubItem), colors, rect);
}

void CXListCtrl::DrawTextCell(QPainter& p, int nSubItem, const QString& text, const CellColors& colors,
                              const QRect& rect) const {
    if (text.isEmpty()) return;
    QRect box = rect;
    int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    const Qt::Alignment format = m_pModel->ColumnFormat(nSubItem);
    if (format & Qt::AlignHCenter) {
        flags |= Qt::AlignHCenter;
    } else if (format & Qt::AlignLeft) {
        flags |= Qt::AlignLeft;
        box.setLeft(box.left() + 4);
    } else {
        flags |= Qt::AlignRight;
    }
    p.setPen(colors.text);
    p.drawText(box.translated(0, 1), flags, text);
}

void CXListCtrl::DrawProgressCell(QPainter& p, const XLISTCELL& cell, const CellColors& colors,
                                  const QRect& cellRect) const {
    // R: the cell less a pixel on the left, right and top.
    const int left = cellRect.x() + 1;
    const int top = cellRect.y() + 1;
    const int right = cellRect.x() + cellRect.width() - 1;
    const int bottom = cellRect.y() + cellRect.height();

    const QRect frame = Edges(left + 2, top + 1, right - 1, bottom - 2);
    if (frame.width() > 0 && frame.height() > 0) {
        p.fillRect(frame, toQColor(m_crWindow));
        const QColor edge = toQColor(colours::PROGRESS_FRAME);
        p.fillRect(QRect(frame.x(), frame.y(), frame.width() - 1, 1), edge);
        p.fillRect(QRect(frame.x(), frame.y(), 1, frame.height() - 1), edge);
        p.fillRect(QRect(frame.x() + frame.width() - 1, frame.y(), 1, frame.height()), edge);
        p.fillRect(QRect(frame.x(), frame.y() + frame.height() - 1, frame.width(), 1), edge);
    }

    const int percent = std::clamp(cell.nPercent, 0, 100);
    const int w = (right - left - 1) * percent / 100;
    const int barRight = w < 3 ? left + 5 : left + w - 1;
    const QRect bar = Edges(left + 3, top + 2, barRight, bottom - 3);
    if (cell.nPercent != 0 && bar.width() > 0 && bar.height() > 0) p.fillRect(bar, toQColor(cell.crBar));

    p.setPen(colors.text);
    p.drawText(Edges(left - 3, top, right, bottom).adjusted(1, 1, -1, -1),
               Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, QStringLiteral("%1%").arg(cell.nPercent));
}

void CXListCtrl::DrawEmptyText(QPainter& p) const {
    p.setFont(font());
    p.setPen(toQColor(m_crText));
    p.drawText(viewport()->rect().adjusted(0, 10, 0, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               m_strEmptyText);
}

} // namespace gpsu
