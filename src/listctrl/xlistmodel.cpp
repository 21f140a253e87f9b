/*
 * Keeps the table's columns and rows in two vectors and answers the Qt views from them. Inserting,
 * clearing or sorting rows is announced before the vector changes: with its own signals, or,
 * inside a batch, through one model reset that the first such change opens and the outermost
 * EndBatch closes. Both sorts only work out an order of old row indexes; ApplyOrder then moves the
 * rows and the persistent indexes. A text changed during a batch is merely noted, since it moves
 * no row.
 */
#include "listctrl/xlistmodel.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace gpsu {

CXListModel::CXListModel(QObject* parent) : QAbstractTableModel(parent) {}

// A valid parent is a cell, and a table's cells have no children; a count here would make the
// model look like a tree.
int CXListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : RowTotal(); }

int CXListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnTotal(); }

QVariant CXListModel::data(const QModelIndex& index, int role) const {
    const CXListRow* row = Row(index.row());
    if (!row || index.column() < 0 || index.column() >= row->texts.size()) return {};
    switch (role) {
    case Qt::DisplayRole: return row->texts[index.column()];
    case Qt::TextAlignmentRole: return QVariant::fromValue(ColumnFormat(index.column()) | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant CXListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnTotal())
        return m_columns[static_cast<std::size_t>(section)].heading;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags CXListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

const CXListRow* CXListModel::Row(int nItem) const {
    if (nItem < 0 || nItem >= RowTotal()) return nullptr;
    return &m_rows[static_cast<std::size_t>(nItem)];
}

CXListRow* CXListModel::Row(int nItem) {
    if (nItem < 0 || nItem >= RowTotal()) return nullptr;
    return &m_rows[static_cast<std::size_t>(nItem)];
}

XLISTCELL* CXListModel::Cell(int nItem, int nSubItem) {
    CXListRow* row = Row(nItem);
    // A row can hold fewer records than there are columns: after a fourth column joins, a row
    // inserted with three records still has three, so column 3 gives null.
    if (!row || nSubItem < 0 || nSubItem >= ColumnTotal() || static_cast<std::size_t>(nSubItem) >= row->cells.size())
        return nullptr;
    return &row->cells[static_cast<std::size_t>(nSubItem)];
}

const XLISTCELL* CXListModel::Cell(int nItem, int nSubItem) const {
    // The cast lets both overloads share one set of bounds checks; the other one changes nothing
    // itself, and the result is const again.
    return const_cast<CXListModel*>(this)->Cell(nItem, nSubItem);
}

Qt::Alignment CXListModel::ColumnFormat(int nCol) const {
    if (nCol < 0 || nCol >= ColumnTotal()) return Qt::AlignLeft;
    return m_columns[static_cast<std::size_t>(nCol)].format;
}

int CXListModel::InsertColumn(int nCol, const QString& heading, Qt::Alignment format) {
    if (nCol < 0) return -1;
    nCol = std::min(nCol, ColumnTotal());
    // Rows keep the records they were born with; only their texts grow a slot.
    beginInsertColumns({}, nCol, nCol);
    m_columns.insert(m_columns.begin() + nCol, Column{heading, format});
    for (CXListRow& row : m_rows) row.texts.insert(nCol, QString());
    endInsertColumns();
    return nCol;
}

// Gives the row exactly one text per column. SetText checks a column only against ColumnTotal
// before indexing texts, so no row may join m_rows unfitted.
void CXListModel::FitRow(CXListRow& row) const {
    const int columns = ColumnTotal();
    if (row.texts.size() > columns) row.texts.resize(columns);
    while (row.texts.size() < columns) row.texts.append(QString());
    // A row without records must stay without: blank ones would make Cell return non-null, and the
    // list would draw the row and accept clicks on it.
    if (row.HasRecords()) row.cells.resize(static_cast<std::size_t>(columns));
}

int CXListModel::InsertRows(int nItem, std::vector<CXListRow> rows) {
    if (nItem < 0) return -1;
    nItem = std::min(nItem, RowTotal());
    if (rows.empty()) return nItem;
    for (CXListRow& row : rows) FitRow(row);
    // Qt takes the last row inclusively: three rows inserted at 5 are announced as 5 to 7.
    const int last = nItem + static_cast<int>(rows.size()) - 1;
    const bool notify = !Batching();
    if (notify) beginInsertRows({}, nItem, last);
    else OpenBatchReset();
    m_rows.insert(m_rows.begin() + nItem, std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    if (notify) endInsertRows();
    return nItem;
}

void CXListModel::RemoveAllRows() {
    if (m_rows.empty()) return;
    if (Batching()) {
        OpenBatchReset();
        m_rows.clear();
        return;
    }
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void CXListModel::SortRows(const RowCompare& compare) {
    if (m_rows.size() < 2 || !compare) return;
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    // Indexes are sorted, not rows, so that ApplyOrder knows where each row came from. The test is
    // strictly below 0, as std::stable_sort needs equal rows to be "not less" both ways.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return compare(m_rows[static_cast<std::size_t>(a)], m_rows[static_cast<std::size_t>(b)]) < 0;
    });
    ApplyOrder(order);
}

void CXListModel::SortRowsByKey(const RowKey& key, Qt::SortOrder sortOrder) {
    if (m_rows.size() < 2 || !key) return;
    std::vector<std::pair<double, int>> keyed;
    keyed.reserve(m_rows.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i) keyed.emplace_back(key(m_rows[i]), static_cast<int>(i));
    // Descending has its own comparison because reversing an ascending result would also reverse
    // ties: keys 5, 7, 5 give the order 1, 0, 2.
    if (sortOrder == Qt::AscendingOrder)
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    else std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int> order;
    order.reserve(keyed.size());
    for (const auto& entry : keyed) order.push_back(entry.second);
    ApplyOrder(order);
}

void CXListModel::ApplyOrder(const std::vector<int>& order) {
    const bool notify = !Batching();
    // Must come before the rows move: on this signal views and selections save what they need as
    // persistent indexes.
    if (notify) emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    else OpenBatchReset();

    std::vector<CXListRow> sorted;
    sorted.reserve(m_rows.size());
    // The order must name each old row exactly once; a repeated one would already be moved from,
    // and an omitted one would be lost.
    for (int from : order) sorted.push_back(std::move(m_rows[static_cast<std::size_t>(from)]));
    m_rows.swap(sorted);

    // In a batch the closing reset invalidates persistent indexes anyway, so there is nothing to
    // carry over.
    if (!notify) return;
    // The selection and any other kept index follow their rows to where they went.
    const QModelIndexList kept = persistentIndexList();
    if (!kept.isEmpty()) {
        // The inverse of order, from old row to new: order 2, 0, 1 gives newRow 1, 2, 0. The kept
        // indexes still carry old row numbers here.
        std::vector<int> newRow(order.size());
        for (std::size_t to = 0; to < order.size(); ++to)
            newRow[static_cast<std::size_t>(order[to])] = static_cast<int>(to);
        QModelIndexList moved;
        moved.reserve(kept.size());
        for (const QModelIndex& index : kept)
            moved.append(index.isValid() ? this->index(newRow[static_cast<std::size_t>(index.row())], index.column())
                                         : index);
        changePersistentIndexList(kept, moved);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool CXListModel::SetText(int nItem, int nSubItem, const QString& text) {
    CXListRow* row = Row(nItem);
    if (!row || nSubItem < 0 || nSubItem >= ColumnTotal()) return false;
    row->texts[nSubItem] = text;
    if (Batching()) {
        m_bTextsChanged = true;
    } else {
        const QModelIndex changed = index(nItem, nSubItem);
        emit dataChanged(changed, changed, {Qt::DisplayRole});
    }
    return true;
}

void CXListModel::BeginBatch() { ++m_nBatch; }

void CXListModel::EndBatch() {
    // An EndBatch without a matching BeginBatch does nothing, and an inner one only lowers the
    // count.
    if (m_nBatch == 0 || --m_nBatch > 0) return;
    if (m_bResetOpen) {
        // Both flags are cleared before the signal, because a slot it runs may start a batch of
        // its own. The reset makes views reread everything, so noted texts need no notice.
        m_bResetOpen = false;
        m_bTextsChanged = false;
        endResetModel();
    } else if (m_bTextsChanged && !m_rows.empty()) {
        // Texts changed in place: one notice covering every cell instead of one per cell.
        m_bTextsChanged = false;
        emit dataChanged(index(0, 0), index(RowTotal() - 1, ColumnTotal() - 1), {Qt::DisplayRole});
    }
}

// Call this before touching m_rows. Later changes in the batch join the reset already open, so
// each beginResetModel meets one endResetModel.
void CXListModel::OpenBatchReset() {
    if (m_bResetOpen) return;
    m_bResetOpen = true;
    beginResetModel();
}

} // namespace gpsu
