// Any bytes as a Garmin POI Loader CSV file, and as a camera file of each name the format
// may be told by: reading never fails hard, every row is a camera whose cells read back
// strictly, and those rows written out read back as the same rows.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "camera_read_check.h"
#include "database/camera_file.h"
#include "database/camera_values.h"
#include "database/garmin_csv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gpsu::db;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const CameraFileRead read = parseGarminCsv(bytes);
    gpsu::fuzz::checkCameraRead(read, true);

    const CameraFileRead back = parseGarminCsv(formatGarminCsv(read.rows));
    if (!back.ok() || !back.skipped.empty() || back.rows != read.rows) std::abort();

    for (const char* name : {"f.csv", "f.asc", "f"}) {
        const CameraFileRead any = readCameraBytes(bytes, name);
        gpsu::fuzz::checkCameraRead(any, any.format != CameraFormat::DatabaseText);
    }
    return 0;
}
