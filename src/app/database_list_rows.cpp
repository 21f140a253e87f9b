#include "app/database_list_rows.h"

#include "database/cell_text.h"
#include "listctrl/xlistctrl.h"

namespace gpsu::app {

std::vector<CXListRow> makeDatabaseListRows(const std::vector<db::DatabaseRow>& rows, COLORREF crText,
                                            COLORREF crBack) {
    std::vector<CXListRow> out;
    out.reserve(rows.size());
    for (const db::DatabaseRow& row : rows) {
        CXListRow listRow;
        listRow.texts.reserve(db::COLUMN_COUNT);
        for (const std::string& cell : row.cells) listRow.texts << QString::fromStdString(db::textAsUtf8(cell));
        listRow.cells.resize(db::COLUMN_COUNT);
        listRow.cells[0].crText = crText;
        listRow.cells[0].crBack = crBack;
        for (std::size_t k = 1; k < db::COLUMN_COUNT; ++k) {
            listRow.cells[k].bEditCell = true;
            listRow.cells[k].dwEditStyle = XLIST_DEFAULT_EDIT_STYLE;
            listRow.cells[k].crText = db::rowTextColor(row.origin);
            listRow.cells[k].crBack = db::ROW_BACKGROUND_COLOR;
        }
        out.push_back(std::move(listRow));
    }
    return out;
}

std::vector<db::DatabaseRow> databaseRowsOfList(const CXListCtrl& list) {
    std::vector<db::DatabaseRow> rows(std::size_t(list.GetItemCount()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t k = 0; k < db::COLUMN_COUNT; ++k)
            rows[i].cells[k] = list.GetItemText(int(i), int(k)).toStdString();
        // The list tells a row's origin by its colour only. Files, KML and the image treat
        // every row alike; the map draws user points apart, and an Import keeps their colour.
        const XLISTCELL* cells = list.GetItemData(int(i));
        if (cells && cells[db::COL_X].crText == db::USER_POINT_ROW_TEXT_COLOR)
            rows[i].origin = db::RowOrigin::UserPoint;
    }
    return rows;
}

} // namespace gpsu::app
