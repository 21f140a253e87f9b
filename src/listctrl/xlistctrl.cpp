/*
 * Keeps the row model, the header and the view's geometry in step for a table that draws its own
 * cells. Texts and cell records live in the model, column widths in the header, and one row height
 * serves every position calculation. Setters change the model first and then ask for a repaint,
 * which is held back while a batch is open. Open editors remember their cell by row number, so
 * deleting or sorting rows ends the edit first. A flag shared by the width functions tells the
 * list's own resizing from the user's.
 */
#include "listctrl/xlistctrl.h"
#include "ui/window_colours.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QThread>
#include <algorithm>

#include "listctrl/xcombobox.h"
#include "listctrl/xeditbox.h"

namespace gpsu {

namespace {

// Space above and below the text of a row, as the platform's report lists leave it.
constexpr int ROW_PADDING = 2;

} // namespace

CXListCtrl::CXListCtrl(QWidget* parent)
    : QTableView(parent), m_pModel(new CXListModel(this)), m_nRowHeight(QFontMetrics(font()).height() + ROW_PADDING) {
    setModel(m_pModel);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The view's delegate editors stay out of the way; cells are edited through the shared combo
    // and edit boxes instead.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // Without tracking, move events come only while a button is held, and the row under the mouse
    // could not be followed.
    viewport()->setMouseTracking(true);

    QHeaderView* rows = verticalHeader();
    rows->hide();
    // RowTop and RowAt multiply and divide by m_nRowHeight, so the header must not impose a larger
    // minimum taken from the style.
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(m_nRowHeight);

    PrepareHeader(horizontalHeader());
}

CXListCtrl::~CXListCtrl() {
    // The shared editors opened by this list go with it; one that another list opened
    // stays with that list.
    if (OwnsEditor(CXComboBox::PeekInstance())) CXComboBox::DestroyInstance();
    if (OwnsEditor(CXEditBox::PeekInstance())) CXEditBox::DestroyInstance();
}

void CXListCtrl::SetHeaderCtrl(QHeaderView* header) {
    AssertUiThread();
    // Preparing the installed header again would connect its resize signal a second time.
    if (!header || header == horizontalHeader()) return;
    // The columns' widths live in the header: carry them over.
    std::vector<int> widths;
    // Read before the exchange, because the view deletes its old header when a new one goes in.
    for (int c = 0; c < GetColumnCount(); ++c) widths.push_back(GetColumnWidth(c));
    setHorizontalHeader(header);
    PrepareHeader(header);
    // Lets a column that was already narrower than MIN_COLUMN_WIDTH keep its width instead of
    // being put back by OnHeaderSectionResized.
    m_bSizingColumn = true;
    for (int c = 0; c < static_cast<int>(widths.size()); ++c)
        header->resizeSection(c, widths[static_cast<std::size_t>(c)]);
    m_bSizingColumn = false;
}

void CXListCtrl::PrepareHeader(QHeaderView* header) {
    header->setFixedHeight(HEADER_HEIGHT);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setHighlightSections(false);
    // Narrow drags are refused rather than stopped at a minimum, so the header itself
    // allows any width and the list puts the old one back.
    header->setMinimumSectionSize(0);
    connect(header, &QHeaderView::sectionResized, this, &CXListCtrl::OnHeaderSectionResized);
}

void CXListCtrl::AssertUiThread() const {
    // Checked in debug builds only, so callers have to keep to the UI thread themselves.
    Q_ASSERT_X(QThread::currentThread() == thread(), "CXListCtrl", "used outside the UI thread");
}

bool CXListCtrl::InRange(int nItem, int nSubItem) const {
    return nItem >= 0 && nItem < GetItemCount() && nSubItem >= 0 && nSubItem < GetColumnCount();
}

// --- Rows with records ---------------------------------------------------------------------

CXListRow CXListCtrl::MakeRow(QStringList texts, Rgb crText, Rgb crBack) const {
    CXListRow row;
    row.texts = std::move(texts);
    // One record for each column present now: with three columns the first record takes the
    // colours and the other two stay black on white. With no columns there are no records, hence
    // the check before front(). The colours are stored as given; XLIST_DEFAULT_TEXT is not
    // translated here.
    row.cells.resize(static_cast<std::size_t>(GetColumnCount()));
    if (!row.cells.empty()) {
        row.cells.front().crText = crText;
        row.cells.front().crBack = crBack;
    }
    return row;
}

int CXListCtrl::InsertRow(int nItem, const QString& text, Rgb crText, Rgb crBack) {
    AssertUiThread();
    if (nItem < 0) return -1;
    std::vector<CXListRow> rows;
    rows.push_back(MakeRow({text}, crText, crBack));
    return m_pModel->InsertRows(nItem, std::move(rows));
}

int CXListCtrl::InsertRows(int nItem, std::vector<CXListRow> rows) {
    AssertUiThread();
    return m_pModel->InsertRows(nItem, std::move(rows));
}

void CXListCtrl::DeleteAllRows() {
    AssertUiThread();
    // Comes before the removal, so that a commit set off by closing the editor still finds its
    // row.
    EndEditing();
    m_pModel->RemoveAllRows();
    m_nHotItem = -1;
}

bool CXListCtrl::SetCellText(int nItem, int nSubItem, const QString& text, Rgb crText) {
    AssertUiThread();
    XLISTCELL* cell = m_pModel->Cell(nItem, nSubItem);
    // Tested before the text is touched, so a row without records is refused with nothing changed.
    // The other overload then sets the colours and repaints.
    if (!cell) return false;
    m_pModel->SetText(nItem, nSubItem, text);
    return SetCellText(nItem, nSubItem, nullptr, crText);
}

bool CXListCtrl::SetCellText(int nItem, int nSubItem, std::nullptr_t, Rgb crText) {
    AssertUiThread();
    XLISTCELL* cell = m_pModel->Cell(nItem, nSubItem);
    if (!cell) return false;
    // m_crText is read at this moment; changing it later does not recolour cells already set.
    cell->crText = crText == XLIST_DEFAULT_TEXT ? m_crText : crText;
    cell->crBack = colours::WHITE;
    InvalidateCell(nItem, nSubItem);
    return true;
}

bool CXListCtrl::CommitCellText(int nItem, int nSubItem, const QString& text) {
    AssertUiThread();
    // Only the range is tested, so a row without records can take a text too. An unchanged text
    // also returns true.
    if (!InRange(nItem, nSubItem)) return false;
    if (GetItemText(nItem, nSubItem) != text) {
        m_pModel->SetText(nItem, nSubItem, text);
        InvalidateCell(nItem, nSubItem);
    }
    return true;
}

bool CXListCtrl::SetComboCell(int nItem, int nSubItem, const QStringList* pChoices) {
    AssertUiThread();
    XLISTCELL* cell = m_pModel->Cell(nItem, nSubItem);
    if (!cell) return false;
    // The kinds are separate flags and setting one clears no other. OpenCell tests combo, then
    // file button, then edit, so a cell with several flags opens as the first of these.
    cell->bComboCell = true;
    if (pChoices) cell->saChoices = *pChoices;
    return true;
}

void CXListCtrl::SetEditCell(int nItem, int nSubItem, std::uint32_t dwStyle) {
    AssertUiThread();
    if (XLISTCELL* cell = m_pModel->Cell(nItem, nSubItem)) {
        cell->bEditCell = true;
        // Read when BeginTextEdit next opens the cell; an editor already open is not affected.
        cell->dwEditStyle = dwStyle;
    }
}

void CXListCtrl::SetFileButtonCell(int nItem, int nSubItem) {
    AssertUiThread();
    if (XLISTCELL* cell = m_pModel->Cell(nItem, nSubItem)) cell->bFileButtonCell = true;
}

bool CXListCtrl::SetProgressCell(int nItem, int nSubItem) {
    AssertUiThread();
    XLISTCELL* cell = m_pModel->Cell(nItem, nSubItem);
    if (!cell) return false;
    cell->bProgressCell = true;
    cell->nPercent = 0;
    InvalidateCell(nItem, nSubItem);
    return true;
}

void CXListCtrl::UpdateProgress(int nItem, int nSubItem, int nPercent, Rgb crBar) {
    AssertUiThread();
    XLISTCELL* cell = m_pModel->Cell(nItem, nSubItem);
    // A first call with 0 percent and the bar colour already stored changes nothing, so the
    // caption is not greyed until a value differs. The percent is stored as given, so callers keep
    // it within 0 to 100.
    if (!cell || (cell->nPercent == nPercent && cell->crBar == crBar)) return;
    cell->nPercent = nPercent;
    cell->crBar = crBar;
    cell->crText = colours::PROGRESS_CAPTION;
    InvalidateCell(nItem, nSubItem);
}

void CXListCtrl::InvalidateCell(int nItem, int nSubItem) {
    AssertUiThread();
    QRect rect;
    if (m_pModel->Batching() || !GetCellRect(nItem, nSubItem, rect)) return;
    // The grid line reaches one pixel past each side and lies just below the rectangle.
    viewport()->repaint(rect.adjusted(-1, 0, 1, 1));
}

bool CXListCtrl::GetCellRect(int nItem, int nSubItem, QRect& rect) const {
    if (!InRange(nItem, nSubItem)) return false;
    const QHeaderView* header = horizontalHeader();
    const int left = header->sectionViewportPosition(nSubItem);
    int right = left + header->sectionSize(nSubItem);
    // The first column ends where column 1 begins, which relies on column 1 staying directly to
    // its right.
    if (nSubItem == 0 && GetColumnCount() >= 2) right = header->sectionViewportPosition(1);
    // With a row height of 22 and the view scrolled down 10 pixels, row 3 starts at 3 * 22 - 10 =
    // 56 and its rectangle is 21 high, leaving the last line for the grid.
    rect = QRect(left, RowTop(nItem), right - left, m_nRowHeight - 1);
    return true;
}

int CXListCtrl::GetColumnCount() const { return m_pModel->ColumnTotal(); }

void CXListCtrl::SetListFont() {
    AssertUiThread();
    QFont rowFont = QApplication::font();
    rowFont.setPointSize(13);
    rowFont.setWeight(QFont::Normal);
    // The font is only measured here, not given to the list or its cells. The stored height and
    // the header's section size must change together, or drawing and hit testing would part from
    // the scroll range.
    m_nRowHeight = QFontMetrics(rowFont).height() + ROW_PADDING;
    verticalHeader()->setDefaultSectionSize(m_nRowHeight);
    viewport()->update();
}

// --- The plain list ------------------------------------------------------------------------

int CXListCtrl::InsertColumn(int nCol, const QString& heading, Qt::Alignment nFormat, int nWidth) {
    AssertUiThread();
    const int column = m_pModel->InsertColumn(nCol, heading, nFormat & Qt::AlignHorizontal_Mask);
    if (column >= 0 && nWidth >= 0) {
        // A new column may start narrow (the window sizes them all afterwards).
        m_bSizingColumn = true;
        horizontalHeader()->resizeSection(column, nWidth);
        m_bSizingColumn = false;
    }
    return column;
}

bool CXListCtrl::SetColumnWidth(int nCol, int cx) {
    AssertUiThread();
    // Refused before the header is touched, so the resize handler has nothing to undo.
    if (nCol < 0 || nCol >= GetColumnCount() || cx < MIN_COLUMN_WIDTH) return false;
    horizontalHeader()->resizeSection(nCol, cx);
    return true;
}

int CXListCtrl::GetColumnWidth(int nCol) const {
    if (nCol < 0 || nCol >= GetColumnCount()) return 0;
    return horizontalHeader()->sectionSize(nCol);
}

void CXListCtrl::OnHeaderSectionResized(int logicalIndex, int oldSize, int newSize) {
    // Dragging from 80 to 12 puts 80 back. The flag stops the nested signal: a column that started
    // at 10 and is dragged to 15 would otherwise bounce between 10 and 15 without end.
    if (m_bSizingColumn || newSize >= MIN_COLUMN_WIDTH || newSize == oldSize) return;
    m_bSizingColumn = true;
    horizontalHeader()->resizeSection(logicalIndex, oldSize);
    m_bSizingColumn = false;
}

int CXListCtrl::InsertItem(int nItem, const QString& text) {
    AssertUiThread();
    std::vector<CXListRow> rows(1);
    rows.front().texts = QStringList{text};
    return m_pModel->InsertRows(nItem, std::move(rows));
}

int CXListCtrl::GetItemCount() const { return m_pModel->RowTotal(); }

QString CXListCtrl::GetItemText(int nItem, int nSubItem) const {
    if (!InRange(nItem, nSubItem)) return {};
    // Relies on each row in the model holding a text for every column.
    return m_pModel->Row(nItem)->texts[nSubItem];
}

bool CXListCtrl::SetItemText(int nItem, int nSubItem, const QString& text) {
    AssertUiThread();
    return m_pModel->SetText(nItem, nSubItem, text);
}

XLISTCELL* CXListCtrl::GetItemData(int nItem) {
    CXListRow* row = m_pModel->Row(nItem);
    return row && row->HasRecords() ? row->cells.data() : nullptr;
}

const XLISTCELL* CXListCtrl::GetItemData(int nItem) const {
    const CXListRow* row = m_pModel->Row(nItem);
    return row && row->HasRecords() ? row->cells.data() : nullptr;
}

const CXListRow* CXListCtrl::GetRow(int nItem) const { return m_pModel->Row(nItem); }

void CXListCtrl::SortItems(const RowCompare& compare) {
    AssertUiThread();
    // An open editor knows its cell by number, and after sorting that number could belong to
    // another row.
    EndEditing();
    m_pModel->SortRows(compare);
}

void CXListCtrl::SortItemsByKey(const RowKey& key, Qt::SortOrder order) {
    AssertUiThread();
    EndEditing();
    m_pModel->SortRowsByKey(key, order);
}

// --- Batches -------------------------------------------------------------------------------

CXListCtrl::Batch::Batch(CXListCtrl& list) : m_list(list) { m_list.BeginBatch(); }

CXListCtrl::Batch::~Batch() { m_list.EndBatch(); }

void CXListCtrl::BeginBatch() {
    AssertUiThread();
    m_pModel->BeginBatch();
}

void CXListCtrl::EndBatch() {
    AssertUiThread();
    m_pModel->EndBatch();
    // Only the end of the outermost batch goes on to the repaint.
    if (m_pModel->Batching()) return;
    // Rows may have gone during the batch: a hot row 12 in a list now holding 10 is forgotten.
    if (m_nHotItem >= GetItemCount()) m_nHotItem = -1;
    viewport()->update();
}

// --- Geometry ------------------------------------------------------------------------------

int CXListCtrl::RowTop(int nItem) const { return nItem * m_nRowHeight - verticalOffset(); }

int CXListCtrl::RowAt(const QPoint& p) const {
    const QHeaderView* header = horizontalHeader();
    const int x = p.x() + header->offset();
    const int y = p.y() + verticalOffset();
    // Negative values are ruled out before the division, which rounds toward zero and would turn
    // -5 / 22 into row 0. With a row height of 22 and an offset of 44, a point at y 30 gives 74 /
    // 22, row 3.
    if (x < 0 || x >= header->length() || y < 0) return -1;
    const int row = y / m_nRowHeight;
    return row < GetItemCount() ? row : -1;
}

void CXListCtrl::InvalidateRow(int nItem) {
    if (nItem < 0 || nItem >= GetItemCount()) return;
    // Queued rather than painted at once as in InvalidateCell, and the full row height takes in
    // the grid line.
    viewport()->update(QRect(0, RowTop(nItem), viewport()->width(), m_nRowHeight));
}

QSize CXListCtrl::sizeHint() const {
    const int frame = 2 * frameWidth();
    // Room for the header and eight rows: with a row height of 22 and a one-pixel frame, 322 by
    // 208.
    return {320 + frame, HEADER_HEIGHT + 8 * m_nRowHeight + frame};
}

} // namespace gpsu
