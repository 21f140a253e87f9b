#pragma once
// The database list as a view of the camera list: the list shows the model's rows, each
// in the colour of its origin (column 0 in the list's own colours and not editable), and
// a cell the user commits goes into the model. The list's cells are never read back to
// learn a row's origin or values.

#include <cstddef>
#include <vector>

#include "database/camera_list.h"
#include "listctrl/xlistcell.h"

namespace gpsu {
class CXListCtrl;
}

namespace gpsu::app {

// The list rows for the cameras' rows, in their order. Touches no widget, so a worker may
// build them.
std::vector<CXListRow> makeDatabaseListRows(const std::vector<db::DatabaseRow>& rows, Rgb crText, Rgb crBack);

class CameraListAdaptor {
public:
    explicit CameraListAdaptor(CXListCtrl& list);
    CameraListAdaptor(const CameraListAdaptor&) = delete;
    CameraListAdaptor& operator=(const CameraListAdaptor&) = delete;

    const db::CameraList& cameras() const { return cameras_; }

    // Takes cameras in place of the rows shown; rows are the list rows made for them by
    // makeDatabaseListRows (on a worker, say).
    void show(db::CameraList cameras, std::vector<CXListRow> rows);
    void show(db::CameraList cameras);
    void clear();
    // The text the user committed to a cell, into its row: true when the row changed.
    bool takeCellEdit(int row, int column);
    // Sets one cell in the model and the list alike (a point moved on the map): true when
    // the row changed.
    bool setCell(std::size_t row, std::size_t column, std::string text);

private:
    CXListCtrl& list_;
    db::CameraList cameras_;
};

} // namespace gpsu::app
