#pragma once
// What every camera file reader's fuzz target checks of a read: rows beside their lines
// in file order, nothing kept from a file refused, and, where the reader numbers its rows,
// rows numbered 1, 2, … whose cells read back strictly.

#include <cstddef>
#include <cstdlib>
#include <string>

#include "database/camera_file.h"
#include "database/camera_values.h"

namespace gpsu::fuzz {

inline void checkCameraRead(const db::CameraFileRead& read, bool renumbered) {
    if (read.rows.size() != read.rowLines.size()) std::abort();
    if (!read.ok() && (!read.rows.empty() || !read.skipped.empty())) std::abort();
    for (std::size_t i = 1; i < read.rowLines.size(); ++i)
        if (read.rowLines[i] <= read.rowLines[i - 1]) std::abort();
    if (!renumbered) return;
    for (std::size_t i = 0; i < read.rows.size(); ++i)
        if (read.rows[i][db::COL_IDX] != std::to_string(i + 1) || !db::cameraRowProblem(read.rows[i]).empty())
            std::abort();
}

} // namespace gpsu::fuzz
