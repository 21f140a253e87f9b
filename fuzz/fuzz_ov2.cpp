// Any bytes as a TomTom OV2 file, and as a camera file of each name the format may be
// told by: reading never fails hard, every row is a camera whose cells read back strictly,
// and those rows written out read back as the same rows.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "camera_read_check.h"
#include "database/camera_file.h"
#include "database/camera_values.h"
#include "database/ov2_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gpsu::db;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const CameraFileRead read = parseOv2(bytes);
    gpsu::fuzz::checkCameraRead(read, true);

    // OV2 keeps no direction: the rows read from one have none to lose.
    const CameraFileRead back = parseOv2(buildOv2(read.rows));
    if (!back.ok() || !back.skipped.empty() || back.rows != read.rows) std::abort();

    for (const char* name : {"f.ov2", "f.asc", "f"}) {
        const CameraFileRead any = readCameraBytes(bytes, name);
        gpsu::fuzz::checkCameraRead(any, any.format != CameraFormat::DatabaseText);
    }
    return 0;
}
