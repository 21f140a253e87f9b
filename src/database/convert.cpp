#include "database/convert.h"

#include "database/kml_export.h"

namespace gpsu::db {

std::string ConvertResult::message() const {
    if (!kmlError.empty()) return kmlError;
    if (dfu.message.empty()) return dfu.detail;
    if (dfu.detail.empty() || dfu.detail == dfu.message) return dfu.message;
    return dfu.message + " " + dfu.detail;
}

ConvertResult convertDatabase(const std::vector<DatabaseRow>& rows, const std::filesystem::path& kmlPath,
                              const DbDate& date, const DfuFileCalls& calls) {
    ConvertResult result;
    // Nothing is built from rows the image refuses, not even their KML file: on a file of
    // millions of blank lines that alone would take gigabytes.
    if (std::string refusal = imageSizeRefusal(rows.size()); !refusal.empty()) {
        result.dfu.message = refusal;
        result.dfu.detail = std::move(refusal);
        return result;
    }
    // Without its KML file the folder is likely not writeable either; the user fixes
    // that and converts again, rather than getting an image named after a missing file.
    result.kmlError = writeKmlFile(kmlPath, rows);
    if (!result.kmlError.empty()) return result;
    result.dfu = writeDatabaseDfu(rows, date, kmlPath, calls);
    return result;
}

} // namespace gpsu::db
