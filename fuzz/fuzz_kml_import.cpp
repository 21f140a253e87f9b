// Any bytes as a KML file: reading never fails hard, every placemark taken is a camera
// whose cells read back strictly, and those rows through the KML export read back as the
// same rows but for DIRTYPE, which the export does not carry.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "database/camera_values.h"
#include "database/kml_export.h"
#include "database/kml_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gpsu::db;
    const CameraFileRead read = parseKml(std::string_view(reinterpret_cast<const char*>(data), size));
    if (read.rows.size() != read.rowLines.size()) std::abort();
    if (!read.ok() && (!read.rows.empty() || !read.skipped.empty() || !read.warnings.empty())) std::abort();
    if (read.warnings.size() > 1) std::abort(); // one for the file, not one a line
    for (std::size_t i = 0; i < read.rows.size(); ++i)
        if (read.rows[i][COL_IDX] != std::to_string(i + 1) || !cameraRowProblem(read.rows[i]).empty()) std::abort();

    std::vector<DatabaseRow> expected = read.rows;
    for (DatabaseRow& row : expected) row[COL_DIRTYPE] = "0";
    const CameraFileRead back = parseKml(buildKmlDocument(read.rows, "fuzz.kml"));
    // What we write is UTF-8 whatever the file held: read back, it needs no warning.
    if (!back.ok() || !back.skipped.empty() || !back.warnings.empty() || back.rows != expected) std::abort();
    return 0;
}
