#pragma once
// Adding the rows of further camera files to a list without the same camera twice: a row
// within DUPLICATE_DISTANCE_M (great-circle) of a row of the same TYPE that the list holds
// already, or that this merge has added, is a duplicate and left out. Rows are looked up
// in a grid of cells at least that distance wide, so a merge takes time in proportion to
// the rows, not to their pairs.

#include <cstddef>
#include <vector>

#include "database/database_row.h"

namespace gpsu::db {

inline constexpr double DUPLICATE_DISTANCE_M = 10.0;
// The mean radius of the Earth (IUGG), the sphere the distances are measured on.
inline constexpr double EARTH_RADIUS_M = 6371008.8;

struct MergeOptions {
    bool dedupe = true; // false: every row is added
};

struct MergeCounts {
    std::size_t added = 0;
    std::size_t duplicates = 0;
    bool operator==(const MergeCounts&) const = default;
};

// Appends the rows of more that are no duplicates to list, in their order; the list's own
// rows stay as they are, duplicates among them too. Coordinates and TYPE are read from the
// cells as the image builder reads them, coordinates rounded to the unit's four decimals;
// a row whose coordinates are no finite numbers or lie off the globe is never a
// duplicate. Sort the list afterwards (sortRowsByY) as after a load.
MergeCounts mergeRows(std::vector<DatabaseRow>& list, std::vector<DatabaseRow> more, const MergeOptions& options = {});

// The haversine distance between two points given in degrees.
double greatCircleMeters(double lat1, double lon1, double lat2, double lon2);

// Whether two rows stand for the same camera: the same TYPE, at most DUPLICATE_DISTANCE_M
// from each other. The grid's answer for any pair; what a check of every pair would use.
bool rowsAreDuplicates(const DatabaseRow& first, const DatabaseRow& second);

} // namespace gpsu::db
