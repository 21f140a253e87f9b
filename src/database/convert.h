#pragma once
// What a Convert does once its KML path is chosen: the KML file for map viewers, then
// the .dfu database image named after it, both from the same rows and date. Rows too many
// for an image make neither file.

#include <filesystem>
#include <vector>

#include "database/database_row.h"
#include "database/db_date.h"
#include "database/db_image.h"

namespace gpsu::db {

struct ConvertResult {
    std::string kmlError; // the KML file could not be written: no .dfu was attempted
    DfuBuildResult dfu;   // dfu.dfuPath goes to the update page's "DB" slot when set
    bool ok() const { return kmlError.empty() && dfu.ok(); }
    // One line for the user: the KML failure, the image's message, or why the .dfu
    // file could not be made.
    std::string message() const;
};

ConvertResult convertDatabase(const std::vector<DatabaseRow>& rows, const std::filesystem::path& kmlPath,
                              const DbDate& date, const DfuFileCalls& calls = {});

} // namespace gpsu::db
