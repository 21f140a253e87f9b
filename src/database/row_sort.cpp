#include "database/row_sort.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "database/c_number.h"

namespace gpsu::db {

std::int32_t rowSortKey(const DatabaseRow& row) {
    const double scaled = std::trunc(textToDouble(row[COL_Y]) * 10000.0);
    if (std::isnan(scaled)) return 0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return std::int32_t(std::clamp(scaled, lowest, highest));
}

int CompareRowsByY(const DatabaseRow& first, const DatabaseRow& second) {
    // The difference of two keys can overflow an int: only its sign is meant.
    const std::int64_t difference = std::int64_t(rowSortKey(second)) - rowSortKey(first);
    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

void sortRowsByY(std::vector<DatabaseRow>& rows) {
    // Each key is parsed once, not at every comparison; the rows themselves are then put
    // in place by swaps, without a second copy of the list.
    std::vector<std::pair<std::int32_t, std::size_t>> keys(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) keys[i] = {rowSortKey(rows[i]), i};
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Position i takes the row that was at keys[i].second; follow each cycle of that
    // permutation once, marking the places done.
    for (std::size_t start = 0; start < rows.size(); ++start) {
        std::size_t at = start;
        while (keys[at].second != start && keys[at].second != SIZE_MAX) {
            const std::size_t from = keys[at].second;
            std::swap(rows[at], rows[from]);
            keys[at].second = SIZE_MAX;
            at = from;
        }
        keys[at].second = SIZE_MAX;
    }
}

} // namespace gpsu::db
