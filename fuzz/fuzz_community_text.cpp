// Any bytes as a community camera text file, and as a camera file of each name the
// format may be told by: reading never fails hard, every row is a camera whose cells read
// back strictly, those rows written out read back as the same rows, and merging them
// accounts for each.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "camera_read_check.h"
#include "database/camera_file.h"
#include "database/camera_values.h"
#include "database/community_text.h"
#include "database/row_merge.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gpsu::db;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const CameraFileRead read = parseCommunityText(bytes);
    gpsu::fuzz::checkCameraRead(read, true);

    const CameraFileRead back = parseCommunityText(formatCommunityText(read.rows));
    if (!back.ok() || !back.skipped.empty() || back.rows != read.rows) std::abort();

    std::vector<DatabaseRow> list;
    const MergeCounts counts = mergeRows(list, read.rows);
    if (counts.added + counts.duplicates != read.rows.size() || list.size() != counts.added) std::abort();

    for (const char* name : {"f.txt", "f.csv", "f"}) {
        const CameraFileRead any = readCameraBytes(bytes, name);
        gpsu::fuzz::checkCameraRead(any, any.format != CameraFormat::DatabaseText);
    }
    return 0;
}
