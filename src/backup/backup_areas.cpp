/*
 * Turns the memory layouts a unit reports into contiguous readable areas, and matches an area
 * given by start and length against such layouts again. Both directions walk a layout's sectors in
 * address order and gather the sectors that make up each area. The second one succeeds only if
 * whole, readable sectors tile the range exactly, and otherwise returns a failure that says what
 * did not fit. The remaining functions build the titles and file names of areas.
 */
#include "backup/backup_areas.h"

#include <algorithm>

#include "backup/backup_failure.h"
#include "util/hex_text.h"
#include "util/translation.h"

namespace gpsu {

namespace {

// Trims blanks at both ends and keeps inner ones. A name of blanks alone becomes empty, which
// areaTitle replaces with a generic word.
std::string withoutPadding(const std::string& name) {
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

// Sorts its own copy, so the caller's layout keeps its order.
std::vector<MemorySector> byAddress(std::vector<MemorySector> sectors) {
    std::sort(sectors.begin(), sectors.end(),
              [](const MemorySector& a, const MemorySector& b) { return a.address < b.address; });
    return sectors;
}

} // namespace

std::vector<AreaPlan> readableAreas(const std::vector<MemoryLayout>& layouts) {
    std::vector<AreaPlan> areas;
    for (const MemoryLayout& layout : layouts) {
        // Reset for each layout, so an area never spans two alternate settings even when their
        // addresses touch. It also keeps back() from being called on an empty list.
        bool open = false; // whether the last area takes the next sector that joins it
        for (const MemorySector& sector : byAddress(layout.sectors)) {
            if (!(sector.access & SECTOR_READABLE) || sector.size == 0) {
                open = false;
                continue;
            }
            // With sectors of 0x4000 bytes at 0x0000, 0x4000 and 0xC000, the first two join into
            // one area of 0x8000 and the third opens a new one. The sum is 64 bits wide so that an
            // end at 2^32 does not wrap to 0.
            if (open && std::uint64_t(areas.back().start) + areas.back().length == sector.address) {
                areas.back().length += sector.size;
                areas.back().sectors.push_back(sector);
                continue;
            }
            areas.push_back({layout.alternate, withoutPadding(layout.name), sector.address, sector.size, {sector}});
            open = true;
        }
    }
    return areas;
}

Result<AreaPlan> areaOnUnit(const std::vector<MemoryLayout>& layouts, std::uint8_t alternate, std::uint32_t start,
                            std::uint32_t length) {
    const auto layout =
        std::find_if(layouts.begin(), layouts.end(), [&](const MemoryLayout& l) { return l.alternate == alternate; });
    if (layout == layouts.end())
        return Failure{BACKUP_ERR_MEMORY,
                       fillIn(translate("BackupAreas", "The unit has no alternate setting %1."), unsigned(alternate))};
    AreaPlan area{alternate, withoutPadding(layout->name), start, length, {}};
    const std::uint64_t end = std::uint64_t(start) + length;
    // The first address not yet covered by a collected sector.
    std::uint64_t at = start;
    for (const MemorySector& sector : byAddress(layout->sectors)) {
        // Sectors wholly before the uncovered part or past the end don't matter.
        if (sector.address + std::uint64_t(sector.size) <= at || sector.address >= end) continue;
        // A sector that starts past at leaves a gap, one that starts before it straddles the
        // boundary, and one that runs past end would reach outside the area.
        if (sector.address != at || sector.address + std::uint64_t(sector.size) > end)
            //: %1 names a memory of the unit, as "External Flash (alternate setting 1)"
            return Failure{BACKUP_ERR_MEMORY,
                           fillIn(translate("BackupAreas", "The unit's %1 is not divided into sectors as the backup's "
                                                           "area %2 to %3 is (a sector at %4)."),
                                  areaTitle(alternate, area.name), hexNumber(start), hexNumber(end - 1),
                                  hexNumber(sector.address))};
        if (!(sector.access & SECTOR_READABLE))
            return Failure{BACKUP_ERR_MEMORY, fillIn(translate("BackupAreas", "The unit's %1 cannot be read at %2."),
                                                     areaTitle(alternate, area.name), hexNumber(sector.address))};
        area.sectors.push_back(sector);
        at += sector.size;
    }
    // The loop never moves at beyond end, so a difference means the sectors ran out early.
    if (at != end)
        return Failure{BACKUP_ERR_MEMORY,
                       fillIn(translate("BackupAreas", "The unit's %1 has no memory at %2, which the backup holds."),
                              areaTitle(alternate, area.name), hexNumber(at))};
    return area;
}

std::string areaTitle(std::uint8_t alternate, const std::string& name) {
    //: A memory the unit has no name for
    const std::string memory = name.empty() ? translate("BackupAreas", "memory") : name;
    //: %1 is the memory's name as the unit gives it ("External Flash"), %2 the number of its alternate setting
    return fillIn(translate("BackupAreas", "%1 (alternate setting %2)"), memory, unsigned(alternate));
}

// Expects a finished title from areaTitle, not a bare memory name.
std::string theArea(const std::string& title) {
    //: A memory of the unit, as in: Selecting the External Flash (alternate setting 1) failed
    return fillIn(translate("BackupAreas", "the %1", "a memory of the unit"), title);
}

// Counting starts at 1; 0 gives the same unsuffixed name as 1.
std::string areaFileName(std::uint8_t alternate, unsigned nthOfAlternate) {
    const std::string base = "alt" + std::to_string(alternate);
    return nthOfAlternate <= 1 ? base + ".bin" : base + "-" + std::to_string(nthOfAlternate) + ".bin";
}

} // namespace gpsu
