#pragma once
// The rows and columns behind CXListCtrl. The list changes them only through these calls,
// so every change reaches the Qt views with the right signals, and a batch turns any
// number of changes into one model reset.

#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "listctrl/xlistcell.h"

namespace gpsu {

class CXListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    // Negative: a goes before b; positive: after; 0: either way.
    using RowCompare = std::function<int(const CXListRow& a, const CXListRow& b)>;
    // A row's place in a sort by key; never NaN.
    using RowKey = std::function<double(const CXListRow& row)>;

    explicit CXListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int RowTotal() const { return static_cast<int>(m_rows.size()); }
    int ColumnTotal() const { return static_cast<int>(m_columns.size()); }
    // Null when out of range.
    const CXListRow* Row(int nItem) const;
    CXListRow* Row(int nItem);
    // Null when the cell is out of range or its row has no record for it.
    XLISTCELL* Cell(int nItem, int nSubItem);
    const XLISTCELL* Cell(int nItem, int nSubItem) const;
    Qt::Alignment ColumnFormat(int nCol) const;

    // Index of the new column (nCol clamped to the end), -1 when nCol < 0.
    int InsertColumn(int nCol, const QString& heading, Qt::Alignment format);
    // Inserts the rows before nItem (clamped to the end); each row's texts are padded or
    // cut to the column count, and its records too when it has any. Index of the first
    // row, -1 when nItem < 0.
    int InsertRows(int nItem, std::vector<CXListRow> rows);
    void RemoveAllRows();
    // Stable: rows that compare equal keep their order.
    void SortRows(const RowCompare& compare);
    // Stable too; each row's key is computed once, so a costly key (a text read as a
    // number) is paid for once per row and not twice per comparison.
    void SortRowsByKey(const RowKey& key, Qt::SortOrder order);
    // false when out of range.
    bool SetText(int nItem, int nSubItem, const QString& text);

    // Batches nest; the outermost end publishes what changed in one notice.
    void BeginBatch();
    void EndBatch();
    bool Batching() const { return m_nBatch > 0; }

private:
    struct Column {
        QString heading;
        Qt::Alignment format;
    };

    // Inside a batch, the first change of the row set opens the model reset that the
    // batch's end closes.
    void OpenBatchReset();
    // Puts the rows in the given order (order[i]: the old index of the new row i).
    void ApplyOrder(const std::vector<int>& order);
    void FitRow(CXListRow& row) const;

    std::vector<Column> m_columns;
    std::vector<CXListRow> m_rows;
    int m_nBatch = 0;
    bool m_bResetOpen = false;
    bool m_bTextsChanged = false;
};

} // namespace gpsu
