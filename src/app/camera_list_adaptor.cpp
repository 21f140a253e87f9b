/*
 * Keeps a camera list and the list control showing it in step, row for row. show() replaces both,
 * takeCellEdit() carries a committed text from the control into the model, and setCell() goes from
 * the model to the control. The same row and column numbers address both sides, so rows must be
 * replaced through show().
 */
#include "app/camera_list_adaptor.h"

#include <utility>

#include "app/page_colours.h"
#include "listctrl/xlistctrl.h"

namespace gpsu::app {

std::vector<CXListRow> makeDatabaseListRows(const std::vector<db::DatabaseRow>& rows, Rgb crText, Rgb crBack) {
    std::vector<CXListRow> out;
    out.reserve(rows.size());
    for (const db::DatabaseRow& row : rows) {
        CXListRow listRow;
        listRow.texts.reserve(db::COLUMN_COUNT);
        for (const std::string& cell : row.cells) listRow.texts << QString::fromStdString(cell);
        listRow.cells.resize(db::COLUMN_COUNT);
        listRow.cells[0].crText = crText;
        listRow.cells[0].crBack = crBack;
        // Column 0 was set above and keeps the list's colours without an edit flag; the columns
        // from 1 on are editable and coloured by origin.
        for (std::size_t k = 1; k < db::COLUMN_COUNT; ++k) {
            listRow.cells[k].bEditCell = true;
            listRow.cells[k].dwEditStyle = XLIST_DEFAULT_EDIT_STYLE;
            listRow.cells[k].crText = databaseRowTextColour(row.origin);
            listRow.cells[k].crBack = DATABASE_ROW_BACK;
        }
        out.push_back(std::move(listRow));
    }
    return out;
}

CameraListAdaptor::CameraListAdaptor(CXListCtrl& list) : list_(list) {}

void CameraListAdaptor::show(db::CameraList cameras, std::vector<CXListRow> rows) {
    cameras_ = std::move(cameras);
    list_.DeleteAllRows();
    list_.InsertRows(0, std::move(rows));
}

void CameraListAdaptor::show(db::CameraList cameras) {
    // The rows are built before cameras is moved from in the next call.
    std::vector<CXListRow> rows = makeDatabaseListRows(cameras.rows(), list_.m_crText, list_.m_crBackground);
    show(std::move(cameras), std::move(rows));
}

void CameraListAdaptor::clear() { show({}, {}); }

bool CameraListAdaptor::takeCellEdit(int row, int column) {
    // Negative indexes would turn into huge ones when cast to size_t.
    if (row < 0 || column < 0) return false;
    return cameras_.setCell(std::size_t(row), std::size_t(column), list_.GetItemText(row, column).toStdString());
}

bool CameraListAdaptor::setCell(std::size_t row, std::size_t column, std::string text) {
    // Copied before the move below, which may leave text empty.
    const QString shown = QString::fromStdString(text);
    // The model decides first: when it reports no change, the control is left untouched.
    if (!cameras_.setCell(row, column, std::move(text))) return false;
    list_.SetItemText(int(row), int(column), shown);
    return true;
}

} // namespace gpsu::app
