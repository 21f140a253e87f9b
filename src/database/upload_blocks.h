#pragma once
// The two tables as the list reads them: whole blocks of 40 records, up to a fixed number
// of blocks, each block turned into rows until the end mark.

#include <cstdint>
#include <span>
#include <vector>

#include "database/database_row.h"

namespace gpsu::db {

enum class DatabaseArea { Camera, UserPoints };

struct AreaLayout {
    std::uint32_t address;
    std::uint32_t blockSize;
    std::uint32_t maxBlocks;
    std::uint32_t blockAddress(std::uint32_t block) const { return address + block * blockSize; }
};

AreaLayout layoutOf(DatabaseArea area);

// Appends the rows of one block (blockSize bytes) of area to rows. False when the block
// holds the end mark: its later records and every later block are not shown.
bool decodeBlock(DatabaseArea area, std::span<const std::uint8_t> block, std::vector<DatabaseRow>& rows);

} // namespace gpsu::db
