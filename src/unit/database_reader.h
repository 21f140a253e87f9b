#pragma once
// Reading the camera database and the user points out of the unit into rows, in the
// order the unit holds them (the list sorts them afterwards).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "database/database_row.h"

namespace gpsu {
class UnitAccess;
}

namespace gpsu::db {

// The two boxes of the upload selection; a table is read only when chosen.
struct UploadSelection {
    bool db = false;
    bool user = false;
};

// The list's own reading, block by block through UnitAccess::readMemory (which opens the
// unit for each block): 680-byte blocks from 20, 440-byte blocks from 400000; a block
// that cannot be read is skipped, an end mark ends its table. Slow (the unit is opened
// 404 times for a full database) but the measure of what a read must give.
std::vector<DatabaseRow> readDatabaseByBlocks(UnitAccess& device, UploadSelection selection);

struct DatabaseReadResult {
    std::vector<DatabaseRow> rows;   // in read order
    std::uint32_t skippedBlocks = 0; // blocks that could not be read and are left out
    bool unitLost = false;           // the unit could not be opened, or stopped answering
    std::string error;               // why, when unitLost
};

// blocksDone of blocksTotal blocks of the chosen tables are behind us (read, skipped or
// not needed after an end mark).
using DatabaseReadProgress = std::function<void(std::uint32_t blocksDone, std::uint32_t blocksTotal)>;

// The same rows as readDatabaseByBlocks, read with the unit opened once: each table is
// one stretch of uploads of the unit's transfer size on a pointer set once, stopping at
// the transfer that holds its end mark. A transfer that fails is read again block by
// block, skipping the blocks that fail, and the stretch goes on after them, so a unit
// that cannot give some blocks gives the same rows either way. A unit that goes away
// ends the read with the rows read so far.
DatabaseReadResult readDatabase(const std::string& devicePath, UploadSelection selection,
                                const DatabaseReadProgress& progress = {});

} // namespace gpsu::db
