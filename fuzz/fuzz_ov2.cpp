// Any bytes as a TomTom OV2 file, and as a camera file of each name the format may be
// told by: reading never fails hard, every row is a camera whose cells read back strictly,
// and those rows written out read back as the same rows.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "database/camera_file.h"
#include "database/camera_values.h"
#include "database/ov2_file.h"

namespace {

void checkRead(const gpsu::db::CameraFileRead& read, bool renumbered) {
    if (read.rows.size() != read.rowLines.size()) std::abort();
    if (!read.ok() && (!read.rows.empty() || !read.skipped.empty())) std::abort();
    for (std::size_t i = 1; i < read.rowLines.size(); ++i)
        if (read.rowLines[i] <= read.rowLines[i - 1]) std::abort();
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
    const CameraFileRead read = parseOv2(bytes);
    checkRead(read, true);

    // OV2 keeps no direction: the rows read from one have none to lose.
    const CameraFileRead back = parseOv2(buildOv2(read.rows));
    if (!back.ok() || !back.skipped.empty() || back.rows != read.rows) std::abort();

    for (const char* name : {"f.ov2", "f.asc", "f"}) {
        const CameraFileRead any = readCameraBytes(bytes, name);
        checkRead(any, any.format != CameraFormat::DatabaseText);
    }
    return 0;
}
