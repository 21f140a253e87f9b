// Any bytes as a GPX file: reading never fails hard, every waypoint taken is a camera
// whose cells read back strictly, and those rows written as GPX read back as the same rows.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "database/camera_values.h"
#include "database/gpx_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gpsu::db;
    const CameraFileRead read = parseGpx(std::string_view(reinterpret_cast<const char*>(data), size));
    if (read.rows.size() != read.rowLines.size()) std::abort();
    if (!read.ok() && (!read.rows.empty() || !read.skipped.empty() || !read.warnings.empty())) std::abort();
    if (read.warnings.size() > 1) std::abort(); // one for the file, not one a line
    for (std::size_t i = 0; i < read.rows.size(); ++i)
        if (read.rows[i][COL_IDX] != std::to_string(i + 1) || !cameraRowProblem(read.rows[i]).empty()) std::abort();

    const CameraFileRead back = parseGpx(buildGpxDocument(read.rows));
    // What we write is UTF-8 whatever the file held: read back, it needs no warning.
    if (!back.ok() || !back.skipped.empty() || !back.warnings.empty() || back.rows != read.rows) std::abort();
    return 0;
}
