// Any bytes as a database text file: the parser takes every line as it stands, the row
// count agrees with it, the builder turns any row into a record, and the KML text stays
// UTF-8 whatever the cells hold. A parsed file written out and parsed again gives the same
// rows: a parsed cell never holds a comma or a line feed, the two things the format cannot
// quote.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "database/cell_text.h"
#include "database/db_image.h"
#include "database/kml_export.h"
#include "database/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto rows = gpsu::db::parseDatabaseText(bytes);
    // The count that guards memory before a parse agrees with the parse.
    if (gpsu::db::countDatabaseTextRows(bytes) != rows.size()) std::abort();
    for (const auto& row : rows) (void)gpsu::db::rowToRecord(row);

    if (gpsu::db::parseDatabaseText(gpsu::db::formatDatabaseText(rows)) != rows) std::abort();

    const std::string kml = gpsu::db::buildKmlDocument(rows, "fuzz.kml");
    if (gpsu::db::textAsUtf8(kml) != kml) std::abort();
    return 0;
}
