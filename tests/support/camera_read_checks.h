#pragma once
// What the tests of the camera file readers share: a skipped line printed as the user
// sees it when an expectation fails, the value cells of rows to compare, and rows as a
// reader that numbers its own gives them back.

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "database/camera_file.h"
#include "database/database_row.h"

namespace gpsu::db {
inline void PrintTo(const SkippedLine& skipped, std::ostream* out) { *out << skippedLineText(skipped); }
} // namespace gpsu::db

namespace gpsu::test {

using Cells = std::array<std::string, db::COLUMN_COUNT>;

inline std::vector<Cells> cellsOf(const std::vector<db::DatabaseRow>& rows) {
    std::vector<Cells> cells;
    for (const auto& r : rows) cells.push_back(r.cells);
    return cells;
}

// rows as a reader that numbers its own gives them back: IDX 1, 2, …, all cameras.
inline std::vector<db::DatabaseRow> renumbered(std::vector<db::DatabaseRow> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i][db::COL_IDX] = std::to_string(i + 1);
        rows[i].origin = db::RowOrigin::Camera;
    }
    return rows;
}

} // namespace gpsu::test
