#pragma once
// The report list every page of the window uses. Each cell has a record of its own
// (colours and kind: plain, progress, combo, edit or file button) and the list draws every
// pixel itself. Its whole interface belongs to the UI thread: workers hand their results
// to the UI thread, which fills the list, in bulk through InsertRows or a Batch.
//
// Cell rectangles are in viewport coordinates (below the header), and are the cell's own
// pixels: a rectangle from x to x + width, y to y + height, the row's last pixel line left
// out for the grid line.

#include <QCoreApplication>
#include <QFont>
#include <QHeaderView>
#include <QTableView>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "listctrl/xlistcell.h"
#include "listctrl/xlistmodel.h"

namespace gpsu {

class CXListCtrl : public QTableView {
    Q_OBJECT

public:
    static constexpr int HEADER_HEIGHT = 30;
    // Narrower columns are refused, whether dragged or asked for.
    static constexpr int MIN_COLUMN_WIDTH = 20;

    explicit CXListCtrl(QWidget* parent = nullptr);
    ~CXListCtrl() override;

    // --- Rows with records -------------------------------------------------------------
    // Inserts a row before nItem (past the end: appended) with one record per column; only
    // the first record takes the colours. Index of the row, -1 when nItem < 0.
    int InsertRow(int nItem, const QString& text, Rgb crText, Rgb crBack);
    // The row InsertRow would insert, with all its texts, for InsertRows.
    CXListRow MakeRow(QStringList texts, Rgb crText, Rgb crBack) const;
    // Inserts many rows at once: one model notice, one repaint. Index of the first row,
    // -1 when nItem < 0.
    int InsertRows(int nItem, std::vector<CXListRow> rows);
    void DeleteAllRows();
    // Text and text colour (XLIST_DEFAULT_TEXT: m_crText) of a cell with a record; the
    // background becomes white. The nullptr form keeps the text. false: no such cell.
    bool SetCellText(int nItem, int nSubItem, const QString& text, Rgb crText = XLIST_DEFAULT_TEXT);
    bool SetCellText(int nItem, int nSubItem, std::nullptr_t, Rgb crText = XLIST_DEFAULT_TEXT);
    // Sets the text only when it differs, so an unchanged commit does not repaint.
    bool CommitCellText(int nItem, int nSubItem, const QString& text);
    // Makes the cell a combo cell; its choices are replaced by a copy when given.
    bool SetComboCell(int nItem, int nSubItem, const QStringList* pChoices);
    void SetEditCell(int nItem, int nSubItem, std::uint32_t dwStyle = XLIST_DEFAULT_EDIT_STYLE);
    void SetFileButtonCell(int nItem, int nSubItem);
    // A progress cell at 0 %.
    bool SetProgressCell(int nItem, int nSubItem);
    // Stores the percent and bar colour and greys the caption, only when either changed,
    // so a timer may call it on every tick without repainting.
    void UpdateProgress(int nItem, int nSubItem, int nPercent, Rgb crBar);
    // Repaints the cell at once.
    void InvalidateCell(int nItem, int nSubItem);
    bool GetCellRect(int nItem, int nSubItem, QRect& rect) const;
    int GetColumnCount() const;
    // Fixes the row height from a 13-point font, the same for every row.
    void SetListFont();

    // --- The plain list ----------------------------------------------------------------
    // Index of the new column, -1 when nCol < 0. nFormat: Qt::AlignLeft, Qt::AlignHCenter
    // or Qt::AlignRight. nWidth -1 keeps the header's default width.
    int InsertColumn(int nCol, const QString& heading, Qt::Alignment nFormat = Qt::AlignLeft, int nWidth = -1);
    bool SetColumnWidth(int nCol, int cx);
    int GetColumnWidth(int nCol) const;
    // A row without records: not drawn, deaf to clicks.
    int InsertItem(int nItem, const QString& text);
    int GetItemCount() const;
    QString GetItemText(int nItem, int nSubItem) const;
    bool SetItemText(int nItem, int nSubItem, const QString& text);
    // The row's records, one per column it was inserted with; null without records.
    // Valid until the rows are deleted; sorting does not move them.
    XLISTCELL* GetItemData(int nItem);
    const XLISTCELL* GetItemData(int nItem) const;
    const CXListRow* GetRow(int nItem) const;
    using RowCompare = CXListModel::RowCompare;
    using RowKey = CXListModel::RowKey;
    // Sorts once, stably; the selection follows its rows. With thousands of rows, prefer
    // the keyed form when the order is that of a number read from the row.
    void SortItems(const RowCompare& compare);
    void SortItemsByKey(const RowKey& key, Qt::SortOrder order = Qt::AscendingOrder);

    // Holds every change to the list (InsertRow, SetCellText, sorting, ...) back from the
    // views until the outermost Batch ends, then shows them with one model reset and one
    // repaint. For filling thousands of rows one call at a time.
    class Batch {
    public:
        explicit Batch(CXListCtrl& list);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        CXListCtrl& m_list;
    };

    // --- Editing -------------------------------------------------------------------------
    // A click on a combo or edit cell opens the shared editor (CXComboBox, CXEditBox) over
    // it; whatever ends the edit (Enter, Escape, Tab, a pick, the focus moving away)
    // commits the editor's value to the cell, keeping its colours, and tells the owner
    // through xlistctrlComboboxChange / xlistctrlEditboxChange. A Tab goes on to the next
    // cell that opens something.

    // Opens the drop-down over the cell, on the first choice (from the second one round
    // to the first) that starts with the cell's text. Nothing for a cell without choices.
    virtual void BeginComboEdit(int nItem, int nSubItem);
    // Opens the text field over the cell with the cell's text, all of it selected.
    virtual void BeginTextEdit(int nItem, int nSubItem);
    // Once the event at hand is done, opens the first cell after (nItem, nSubItem), in
    // reading order, that has an editor or a file button, as a click on it would; nothing
    // after the last one.
    void MoveToNextEditableCell(int nItem, int nSubItem);

    // Puts in another header (the drawn one), owned by the list from then on, with the
    // list's height and narrow-column rule. Use it rather than setHorizontalHeader.
    void SetHeaderCtrl(QHeaderView* header);

    int GetHotItem() const { return m_nHotItem; }
    int RowHeight() const { return m_nRowHeight; }
    QSize sizeHint() const override;

    // Colours and fonts the pages set; repaint after changing them.
    QString m_strEmptyText = QCoreApplication::translate("ListCtrl", "There are no items to show in this view.");
    Rgb m_crWindow = colours::WHITE; // fill of the progress frame
    Rgb m_crGrid = colours::BLACK;
    Rgb m_crSelBack = colours::SELECTED_ROW_BACK;
    Rgb m_crSelText = colours::SELECTED_ROW_TEXT;
    Rgb m_crBackground = colours::WHITE;
    Rgb m_crText = XLIST_WINDOW_TEXT;
    Rgb m_crHotBack = colours::HOT_ROW_BACK;
    // The font of every cell, owned by the skin kit; null: the list's own font.
    const QFont* m_pDrawFont = nullptr;

signals:
    // The owner's notices of a committed cell, with the cell's row and column: a choice
    // made in a combo cell, a text typed in an edit cell, a file (or "...") picked in a
    // file-button cell. Pages need not listen to the last: they read the cell's text
    // when they need the path.
    void xlistctrlComboboxChange(int nItem, int nSubItem);
    void xlistctrlEditboxChange(int nItem, int nSubItem);
    void xlistctrlFileButtonChange(int nItem, int nSubItem);

protected:
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

    // The file-button cell's dialog; commits the path, or "..." when cancelled.
    void ChooseFile(int nItem, int nSubItem);
    // Does what a click on the cell does when the cell takes clicks for itself (an editor
    // or the file dialog): true then; false for plain and progress cells.
    bool OpenCell(int nItem, int nSubItem);
    // The editors' end-of-edit notices with their ending key: commit the value, tell the
    // owner. A notice for an edit already committed is ignored.
    void OnComboBoxChange(int nKey);
    void OnEditBoxChange(int nKey);

    // The cell each editor is open on, -1 when closed.
    int m_nComboItem = -1;
    int m_nComboSubItem = -1;
    int m_nEditItem = -1;
    int m_nEditSubItem = -1;
    int m_nHotItem = -1; // row under the mouse

private:
    void AssertUiThread() const;
    bool InRange(int nItem, int nSubItem) const;
    void BeginBatch();
    void EndBatch();
    int RowTop(int nItem) const;
    // The row whose cells lie under p, -1 when none.
    int RowAt(const QPoint& p) const;
    void InvalidateRow(int nItem);
    void PrepareHeader(QHeaderView* header);
    // Ends an edit open on this list as a focus loss would, before its rows change under
    // it. In xlistctrl_edit.cpp, with the rest of the editing.
    void EndEditing();
    // Whether a shared editor was opened by this list (and so is its child).
    bool OwnsEditor(const QWidget* editor) const;
    void OnHeaderSectionResized(int logicalIndex, int oldSize, int newSize);

    // Drawing, in xlistctrl_paint.cpp.
    struct CellColors {
        QColor text, back;
    };
    CellColors RowColors(int nItem, Rgb crText, Rgb crBack) const;
    void DrawCell(QPainter& p, int nItem, int nSubItem, const XLISTCELL& cell, const QRect& rect) const;
    void DrawTextCell(QPainter& p, int nSubItem, const QString& text, const CellColors& colors,
                      const QRect& rect) const;
    void DrawProgressCell(QPainter& p, const XLISTCELL& cell, const CellColors& colors, const QRect& rect) const;
    void DrawEmptyText(QPainter& p) const;
    void DrawFrame();

    CXListModel* m_pModel; // owned as a child
    int m_nRowHeight;
    bool m_bSizingColumn = false;
};

} // namespace gpsu
