/*
 * Reads the selected database areas one block at a time into a single list, camera rows ahead of
 * user points.
 */
#include <vector>

#include "database/upload_blocks.h"
#include "unit/database_reader.h"
#include "unit/unit_access.h"

namespace gpsu::db {

namespace {

void readArea(UnitAccess& device, DatabaseArea area, std::vector<DatabaseRow>& rows) {
    const AreaLayout layout = layoutOf(area);
    std::vector<std::uint8_t> block(layout.blockSize);
    for (std::uint32_t b = 0; b < layout.maxBlocks; ++b) {
        // A failed read skips this block only; decoding it would take in bytes left from an
        // earlier one.
        if (!device.readMemory(block, layout.blockAddress(b))) continue;
        // False means the end mark: the area's remaining blocks are not read.
        if (!decodeBlock(area, block, rows)) return;
    }
}

} // namespace

std::vector<DatabaseRow> readDatabaseByBlocks(UnitAccess& device, UploadSelection selection) {
    std::vector<DatabaseRow> rows;
    if (selection.db) readArea(device, DatabaseArea::Camera, rows);
    if (selection.user) readArea(device, DatabaseArea::UserPoints, rows);
    return rows;
}

} // namespace gpsu::db
