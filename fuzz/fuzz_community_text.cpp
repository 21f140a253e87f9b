// Any bytes as a community camera text file, and as a camera file of each name the
// format may be told by: reading never fails hard, every row is a camera whose cells read
// back strictly, those rows written out read back as the same rows, and merging them
// accounts for each.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "database/camera_file.h"
#include "database/camera_values.h"
#include "database/community_text.h"
#include "database/row_merge.h"

namespace {

void checkRead(const gpsu::db::CameraFileRead& read, bool renumbered) {
    if (read.rows.size() != read.rowLines.size()) std::abort();
    if (!read.ok() && (!read.rows.empty() || !read.skipped.empty())) std::abort();
    if (!renumbered) return;
    for (std::size_t i = 0; i < read.rows.size(); ++i)
        if (read.rows[i][gpsu::db::COL_IDX] != std::to_string(i + 1) ||
            !gpsu::db::cameraRowProblem(read.rows[i]).empty())
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gpsu::db;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const CameraFileRead read = parseCommunityText(bytes);
    checkRead(read, true);

    const CameraFileRead back = parseCommunityText(formatCommunityText(read.rows));
    if (!back.ok() || !back.skipped.empty() || back.rows != read.rows) std::abort();

    std::vector<DatabaseRow> list;
    const MergeCounts counts = mergeRows(list, read.rows);
    if (counts.added + counts.duplicates != read.rows.size() || list.size() != counts.added) std::abort();

    for (const char* name : {"f.txt", "f.csv", "f"}) {
        const CameraFileRead any = readCameraBytes(bytes, name);
        checkRead(any, any.format != CameraFormat::DatabaseText);
    }
    return 0;
}
