#pragma once
// The order the list takes after every load: descending latitude, northernmost first.

#include <cstdint>
#include <vector>

#include "database/database_row.h"

namespace gpsu::db {

// The Y text read as a number (0 when it is none), times 10000, truncated toward zero;
// values beyond 32 bits are held at the nearest limit.
std::int32_t rowSortKey(const DatabaseRow& row);

// key(second) - key(first), by sign only: negative puts first before second. The list
// view's sort calls it with the rows its item data name.
int CompareRowsByY(const DatabaseRow& first, const DatabaseRow& second);

// Sorts with CompareRowsByY. Rows with equal keys keep their order (the original list
// gave them no particular order; a stable one makes reloads look alike).
void sortRowsByY(std::vector<DatabaseRow>& rows);

} // namespace gpsu::db
