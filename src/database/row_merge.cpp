#include "database/row_merge.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "database/c_number.h"

namespace gpsu::db {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double RADIANS_PER_DEGREE = PI / 180.0;
// The cells are sized for a hair more than the distance, so that rounding in the cell
// arithmetic can never separate a pair at exactly the distance.
constexpr double SEARCH_M = DUPLICATE_DISTANCE_M * (1.0 + 1e-6);
// Two points at distance d differ by at most d / R in latitude. Bands twice that high put
// every point within the distance of another in one of the two bands nearest to it.
constexpr double BAND_DEGREES = 2.0 * SEARCH_M / EARTH_RADIUS_M / RADIANS_PER_DEGREE;
// The bands share their cells' width by zones of latitude: the width follows the cosine
// of the latitude, which hardly changes over a zone, and is worked out once per zone.
constexpr double ZONE_DEGREES = 0.01;

struct Site {
    double latDegrees = 0, lonDegrees = 0;
    double lat = 0, lon = 0, cosLat = 0; // radians
    std::uint8_t type = 0, dirType = 0;
    std::uint16_t angle = 0; // DIRECTION round the circle of its DIRTYPE
    bool usable = false;
};

// The circle DIRECTION is compared round: none for DIRTYPE 0 (no direction to tell
// cameras apart by), half a circle for DIRTYPE 2 (both ways of a road: 10 and 190 are one
// road), a whole one for the others.
int circleOf(std::uint8_t dirType) { return dirType == 0 ? 0 : dirType == 2 ? 180 : 360; }

bool facesSameWay(int circle, int angle1, int angle2) {
    if (circle == 0) return true;
    const int apart = std::abs(angle1 - angle2);
    return std::min(apart, circle - apart) <= DUPLICATE_ANGLE_DEGREES;
}

// Degrees on the unit's grid of 1e-4, as the image builder rounds them; NaN for text that
// is no finite number.
double onUnitGrid(const std::string& text) {
    const std::optional<std::int64_t> raw = textToTenThousandths(text);
    return raw ? double(*raw) / 10000.0 : std::nan("");
}

Site siteOf(const DatabaseRow& row) {
    Site site;
    site.latDegrees = onUnitGrid(row[COL_Y]);
    site.lonDegrees = onUnitGrid(row[COL_X]);
    site.usable = std::fabs(site.latDegrees) <= 90.0 && std::fabs(site.lonDegrees) <= 180.0;
    site.lat = site.latDegrees * RADIANS_PER_DEGREE;
    site.lon = site.lonDegrees * RADIANS_PER_DEGREE;
    site.cosLat = std::cos(site.lat);
    // The widths the unit's records give these cells.
    site.type = std::uint8_t(textToInt(row[COL_TYPE]));
    site.dirType = std::uint8_t(textToInt(row[COL_DIRTYPE]));
    const int circle = circleOf(site.dirType);
    if (circle != 0) site.angle = std::uint16_t(std::uint16_t(textToInt(row[COL_DIRECTION])) % circle);
    return site;
}

// The haversine of the central angle between two points: it grows with the distance, so
// it is compared as it is, without the arc sine.
double haversine(double lat1, double lon1, double cosLat1, double lat2, double lon2, double cosLat2) {
    const double dLat = std::sin((lat2 - lat1) / 2.0);
    const double dLon = std::sin((lon2 - lon1) / 2.0);
    return dLat * dLat + cosLat1 * cosLat2 * dLon * dLon;
}

const double MAX_HAVERSINE = [] {
    const double s = std::sin(DUPLICATE_DISTANCE_M / (2.0 * EARTH_RADIUS_M));
    return s * s;
}();

bool sameCamera(const Site& a, const Site& b) {
    return a.usable && b.usable && a.type == b.type && a.dirType == b.dirType &&
           facesSameWay(circleOf(a.dirType), a.angle, b.angle) &&
           haversine(a.lat, a.lon, a.cosLat, b.lat, b.lon, b.cosLat) <= MAX_HAVERSINE;
}

} // namespace

// Latitude bands, each cut into cells of longitude at least twice the widest difference
// in longitude two duplicates in that band or the next ones can have; so a point's
// duplicates lie in the two bands and the two cells nearest to it. Towards the poles the
// cells widen, down to one cell for a whole band; cells wrap around the antimeridian.
// Each cell keeps one chain of sites per TYPE and DIRTYPE, so that a crowd of cameras of
// one kind costs nothing to the rows of another. Within a chain a site is kept once per
// sector of DUPLICATE_ANGLE_DEGREES of DIRECTION, however often the list repeats it or
// however many ways its cameras face: the sector's lowest and highest DIRECTION at the
// site stand for all between, as any DIRECTION within the angle of one between them is
// within it of one of the two. Then no chain is longer than the unit's grid of 1e-4
// degrees has places in a cell, times the sectors of a circle, whatever the files hold.
class Merger::SiteGrid {
public:
    explicit SiteGrid(std::size_t capacity) : zoneCells_(std::size_t(180.0 / ZONE_DEGREES) + 2, 0) {
        entries_.reserve(capacity);
        std::size_t slots = 16;
        while (slots < 2 * capacity) slots *= 2;
        slots_.assign(slots, Slot{});
        slotBits_ = unsigned(std::countr_zero(slots));
    }

    void add(const Site& site) {
        const std::int64_t band = std::int64_t(std::floor(bandPosition(site)));
        const std::uint32_t cells = cellsIn(band);
        const auto cell = std::uint32_t(std::floor(cellPosition(site, cells)));
        if (2 * (usedSlots_ + 1) > slots_.size()) grow();
        Slot& slot = slotFor({keyOf(band, cell % cells), kindOf(site)});
        const auto sector = std::uint8_t(site.angle / DUPLICATE_ANGLE_DEGREES);
        for (std::uint32_t i = slot.head; i != NONE; i = entries_[i].next) {
            Entry& e = entries_[i];
            if (e.lat == site.lat && e.lon == site.lon && e.sector == sector) {
                e.low = std::min(e.low, site.angle);
                e.high = std::max(e.high, site.angle);
                return;
            }
        }
        entries_.push_back({site.lat, site.lon, site.cosLat, site.angle, site.angle, sector, slot.head});
        slot.head = std::uint32_t(entries_.size() - 1);
    }

    bool holdsDuplicateOf(const Site& site) const {
        const int circle = circleOf(site.dirType);
        const double bandAt = bandPosition(site);
        const auto band = std::int64_t(std::floor(bandAt));
        const std::int64_t bands[] = {band, bandAt - double(band) < 0.5 ? band - 1 : band + 1};
        for (const std::int64_t b : bands) {
            if (b < 0) continue;
            const std::uint32_t cells = cellsIn(b);
            const double cellAt = cellPosition(site, cells);
            const auto cell = std::uint32_t(std::floor(cellAt));
            const std::uint32_t near[] = {cell % cells, cellAt - double(cell) < 0.5 ? (cell + cells - 1) % cells
                                                                                    : (cell + 1) % cells};
            for (std::size_t k = 0; k < (cells > 1 ? 2u : 1u); ++k) {
                for (std::uint32_t i = headOf({keyOf(b, near[k]), kindOf(site)}); i != NONE; i = entries_[i].next) {
                    const Entry& e = entries_[i];
                    // The cheap test first: in a crowd at one spot most face another way.
                    if (!facesSameWay(circle, e.low, site.angle) && !facesSameWay(circle, e.high, site.angle)) continue;
                    if (haversine(e.lat, e.lon, e.cosLat, site.lat, site.lon, site.cosLat) <= MAX_HAVERSINE)
                        return true;
                }
            }
        }
        return false;
    }

private:
    static constexpr std::uint32_t NONE = UINT32_MAX;
    static constexpr std::uint64_t NO_CELL = UINT64_MAX;

    struct Entry {
        double lat, lon, cosLat;
        std::uint16_t low, high; // the DIRECTIONs of the sector seen at this site
        std::uint8_t sector;
        std::uint32_t next; // the next site of the same cell, TYPE and DIRTYPE
    };
    struct Key {
        std::uint64_t cell = NO_CELL;
        std::uint16_t kind = 0; // TYPE and DIRTYPE
        bool operator==(const Key&) const = default;
    };
    // An open-addressing table from cell and kind to the latest site: no node per cell to
    // allocate.
    struct Slot {
        Key key;
        std::uint32_t head = NONE;
    };

    static double bandPosition(const Site& site) { return (site.latDegrees + 90.0) / BAND_DEGREES; }

    static double cellPosition(const Site& site, std::uint32_t cells) {
        // +180 is -180: its cell wraps to 0 where the key is made.
        return (site.lonDegrees + 180.0) / 360.0 * double(cells);
    }

    static std::uint64_t keyOf(std::int64_t band, std::uint32_t cell) { return std::uint64_t(band) << 32 | cell; }

    static std::uint16_t kindOf(const Site& site) { return std::uint16_t(site.type << 8 | site.dirType); }

    std::uint32_t cellsIn(std::int64_t band) const {
        const double bottom = double(band) * BAND_DEGREES - 90.0;
        const auto zone =
            std::size_t(std::clamp(std::floor((bottom + 90.0) / ZONE_DEGREES), 0.0, double(zoneCells_.size() - 1)));
        std::uint32_t& cells = zoneCells_[zone];
        if (cells == 0) {
            // Points compared through a band of this zone lie from one band below the zone
            // to two bands above the bottom of its last band.
            const double low = double(zone) * ZONE_DEGREES - 90.0 - BAND_DEGREES;
            const double high = double(zone + 1) * ZONE_DEGREES - 90.0 + 2.0 * BAND_DEGREES;
            const double farthest = std::min(90.0, std::max(std::fabs(low), std::fabs(high)));
            // hav(d) >= cos(lat1) cos(lat2) hav(dLon): the widest dLon a duplicate can have.
            const double s = std::sin(SEARCH_M / (2.0 * EARTH_RADIUS_M)) / std::cos(farthest * RADIANS_PER_DEGREE);
            const double width = s < 1.0 ? 2.0 * std::asin(s) / RADIANS_PER_DEGREE : 360.0;
            cells = std::max<std::uint32_t>(1, std::uint32_t(360.0 / (2.0 * width)));
        }
        return cells;
    }

    std::size_t firstSlot(const Key& key) const {
        std::uint64_t mixed = key.cell * 0x9E3779B97F4A7C15ull ^ std::uint64_t(key.kind) * 0xC2B2AE3D27D4EB4Full;
        mixed ^= mixed >> 29;
        mixed *= 0xBF58476D1CE4E5B9ull;
        return std::size_t(mixed >> (64 - slotBits_));
    }

    Slot& slotFor(const Key& key) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = firstSlot(key);; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.key.cell == NO_CELL) slot.key = key, ++usedSlots_;
            if (slot.key == key) return slot;
        }
    }

    std::uint32_t headOf(const Key& key) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = firstSlot(key);; i = (i + 1) & mask) {
            if (slots_[i].key == key) return slots_[i].head;
            if (slots_[i].key.cell == NO_CELL) return NONE;
        }
    }

    // More files than the grid was sized for: the table stays at most half full, so that
    // a probe ends soon.
    void grow() {
        std::vector<Slot> old(slots_.size() * 2, Slot{});
        old.swap(slots_);
        ++slotBits_;
        usedSlots_ = 0;
        for (const Slot& slot : old)
            if (slot.key.cell != NO_CELL) slotFor(slot.key).head = slot.head;
    }

    // Worked out on first use, also by lookups: a cache, not the grid's state.
    mutable std::vector<std::uint32_t> zoneCells_; // 0: not worked out yet
    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
    std::size_t usedSlots_ = 0;
    unsigned slotBits_ = 4;
};

double greatCircleMeters(double lat1, double lon1, double lat2, double lon2) {
    lat1 *= RADIANS_PER_DEGREE, lon1 *= RADIANS_PER_DEGREE, lat2 *= RADIANS_PER_DEGREE, lon2 *= RADIANS_PER_DEGREE;
    const double h = haversine(lat1, lon1, std::cos(lat1), lat2, lon2, std::cos(lat2));
    return 2.0 * EARTH_RADIUS_M * std::asin(std::min(1.0, std::sqrt(h)));
}

bool rowsAreDuplicates(const DatabaseRow& first, const DatabaseRow& second) {
    return sameCamera(siteOf(first), siteOf(second));
}

Merger::Merger(std::vector<DatabaseRow>& list, const MergeOptions& options, std::size_t expectedRows) : list_(list) {
    list_.reserve(list_.size() + expectedRows);
    if (!options.dedupe) return;
    grid_ = std::make_unique<SiteGrid>(list_.size() + expectedRows);
    for (const DatabaseRow& row : list_)
        if (const Site site = siteOf(row); site.usable) grid_->add(site);
}

Merger::~Merger() = default;

MergeCounts Merger::add(std::vector<DatabaseRow> more) {
    // Grown as a vector grows by itself: room for just this file, file after file, would
    // copy the whole list once per file.
    if (const std::size_t needed = list_.size() + more.size(); needed > list_.capacity())
        list_.reserve(std::max(needed, 2 * list_.capacity()));
    MergeCounts counts;
    if (!grid_) {
        counts.added = more.size();
        list_.insert(list_.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
        return counts;
    }
    for (DatabaseRow& row : more) {
        const Site site = siteOf(row);
        if (site.usable) {
            if (grid_->holdsDuplicateOf(site)) {
                ++counts.duplicates;
                continue;
            }
            grid_->add(site);
        }
        list_.push_back(std::move(row));
        ++counts.added;
    }
    return counts;
}

MergeCounts mergeRows(std::vector<DatabaseRow>& list, std::vector<DatabaseRow> more, const MergeOptions& options) {
    Merger merger(list, options, more.size());
    return merger.add(std::move(more));
}

} // namespace gpsu::db
