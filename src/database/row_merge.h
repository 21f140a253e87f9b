#pragma once
// Adding the rows of further camera files to a list without the same camera twice. A row
// is a duplicate, and left out, when the list holds already, or the merge has added, a
// row for the same camera: of the same TYPE, within DUPLICATE_DISTANCE_M (great-circle),
// and facing the same way. Cameras at one spot that face other ways are kept: the two
// directions of a road, the start and end of an average-speed section. Rows are looked
// up in a grid of cells at least that distance wide, so a merge takes time in proportion
// to the rows, not to their pairs.

#include <cstddef>
#include <memory>
#include <vector>

#include "database/database_row.h"

namespace gpsu::db {

inline constexpr double DUPLICATE_DISTANCE_M = 10.0;
// The widest difference of DIRECTION, in degrees, of two cameras that face the same way:
// wide enough for two files' surveys of one camera to differ by some degrees, narrow
// enough to keep apart the ways of a crossing (90 degrees) and of a road (180).
inline constexpr int DUPLICATE_ANGLE_DEGREES = 45;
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

// Merges file after file into one list over one index of its rows, so that an import of
// many files costs time in proportion to all their rows, not to files times rows.
// Appends the rows of each file that are no duplicates, in their order; the list's own
// rows stay as they are, duplicates among them too. The cells are read as the image
// builder reads them (coordinates rounded to the unit's four decimals, TYPE and DIRTYPE
// as bytes, DIRECTION as 16 bits), so that what counts as one camera here is one camera
// on the unit. A row whose coordinates are no finite numbers or lie off the globe is
// never a duplicate. Sort the list afterwards (sortRowsByY) as after a load.
class Merger {
public:
    // The list must outlive the merger and change only through it while it lives.
    // expectedRows, the rows the files will bring, only saves the index regrowing.
    explicit Merger(std::vector<DatabaseRow>& list, const MergeOptions& options = {}, std::size_t expectedRows = 0);
    ~Merger();
    Merger(const Merger&) = delete;
    Merger& operator=(const Merger&) = delete;

    MergeCounts add(std::vector<DatabaseRow> more);

private:
    class SiteGrid;
    std::vector<DatabaseRow>& list_;
    std::unique_ptr<SiteGrid> grid_; // null without deduplication
};

// One file's rows merged into list (a Merger for one file).
MergeCounts mergeRows(std::vector<DatabaseRow>& list, std::vector<DatabaseRow> more, const MergeOptions& options = {});

// The haversine distance between two points given in degrees.
double greatCircleMeters(double lat1, double lon1, double lat2, double lon2);

// Whether two rows stand for the same camera: the same TYPE, at most DUPLICATE_DISTANCE_M
// from each other, and facing the same way: both DIRTYPE 0 (no direction), or the same
// DIRTYPE with DIRECTIONs at most DUPLICATE_ANGLE_DEGREES apart round the circle (for
// DIRTYPE 2, both ways of a road, round half a circle: 10 and 190 face the same way).
// Rows that differ only in SPEED stand for the same camera. The grid's answer for any
// pair; what a check of every pair would use.
bool rowsAreDuplicates(const DatabaseRow& first, const DatabaseRow& second);

} // namespace gpsu::db
