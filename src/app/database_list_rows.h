#pragma once
// Between the core's database rows and the database list's rows: column 0 in the list's
// own colours and not editable, columns 1 to 6 editable in the colour of the row's origin
// on white.

#include <vector>

#include "database/database_row.h"
#include "listctrl/xlistcell.h"

namespace gpsu {
class CXListCtrl;
}

namespace gpsu::app {

// The list rows for rows, in their order. Touches no widget, so a worker may build them.
std::vector<CXListRow> makeDatabaseListRows(const std::vector<db::DatabaseRow>& rows, COLORREF crText, COLORREF crBack);

// The list's rows as the cells hold them now, edited ones included, in list order; rows in
// the user points' colour are user points.
std::vector<db::DatabaseRow> databaseRowsOfList(const CXListCtrl& list);

} // namespace gpsu::app
