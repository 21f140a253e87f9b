/*
 * Tells where each of the two tables lies and turns one block's bytes into rows, taking the
 * records in order until one is the end mark.
 */
#include "database/upload_blocks.h"

#include "database/db_records.h"

namespace gpsu::db {

AreaLayout layoutOf(DatabaseArea area) {
    return area == DatabaseArea::Camera ? AreaLayout{DB_RECORDS_ADDRESS, DB_RECORD::BLOCK_SIZE, DB_MAX_BLOCKS}
                                        : AreaLayout{USER_RECORDS_ADDRESS, USER_RECORD::BLOCK_SIZE, USER_MAX_BLOCKS};
}

bool decodeBlock(DatabaseArea area, std::span<const std::uint8_t> block, std::vector<DatabaseRow>& rows) {
    if (area == DatabaseArea::Camera) {
        for (std::uint32_t i = 0; i < RECORDS_PER_BLOCK; ++i) {
            auto record = block.subspan(i * DB_RECORD::SIZE, DB_RECORD::SIZE);
            // Rows already appended from this block stay when the mark is met.
            if (DB_RECORD::isEndMark(record)) return false;
            rows.push_back(DB_RECORD::decode(record).toRow());
        }
    } else {
        for (std::uint32_t i = 0; i < RECORDS_PER_BLOCK; ++i) {
            auto record = block.subspan(i * USER_RECORD::SIZE, USER_RECORD::SIZE);
            if (USER_RECORD::isEndMark(record)) return false;
            // toRow() is given the count of rows so far, so rows must carry over between blocks:
            // after 40 rows the next gets 40.
            rows.push_back(USER_RECORD::decode(record).toRow(rows.size()));
        }
    }
    return true;
}

} // namespace gpsu::db
