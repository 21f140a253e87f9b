#include "backup/backup_areas.h"

#include <algorithm>

#include "backup/backup_failure.h"
#include "util/hex_text.h"

namespace gpsu {

namespace {

std::string withoutPadding(const std::string& name) {
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

std::vector<MemorySector> byAddress(std::vector<MemorySector> sectors) {
    std::sort(sectors.begin(), sectors.end(),
              [](const MemorySector& a, const MemorySector& b) { return a.address < b.address; });
    return sectors;
}

} // namespace

std::vector<AreaPlan> readableAreas(const std::vector<MemoryLayout>& layouts) {
    std::vector<AreaPlan> areas;
    for (const MemoryLayout& layout : layouts) {
        bool open = false; // whether the last area takes the next sector that joins it
        for (const MemorySector& sector : byAddress(layout.sectors)) {
            if (!(sector.access & SECTOR_READABLE) || sector.size == 0) {
                open = false;
                continue;
            }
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
        return Failure{BACKUP_ERR_MEMORY, "The unit has no alternate setting " + std::to_string(alternate) + "."};
    AreaPlan area{alternate, withoutPadding(layout->name), start, length, {}};
    const std::uint64_t end = std::uint64_t(start) + length;
    std::uint64_t at = start;
    for (const MemorySector& sector : byAddress(layout->sectors)) {
        if (sector.address + std::uint64_t(sector.size) <= at || sector.address >= end) continue;
        if (sector.address != at || sector.address + std::uint64_t(sector.size) > end)
            return Failure{BACKUP_ERR_MEMORY, "The unit's " + areaTitle(alternate, area.name) +
                                                  " is not divided into sectors as the backup's area " +
                                                  hexNumber(start) + " to " + hexNumber(end - 1) + " is (a sector at " +
                                                  hexNumber(sector.address) + ")."};
        if (!(sector.access & SECTOR_READABLE))
            return Failure{BACKUP_ERR_MEMORY, "The unit's " + areaTitle(alternate, area.name) + " cannot be read at " +
                                                  hexNumber(sector.address) + "."};
        area.sectors.push_back(sector);
        at += sector.size;
    }
    if (at != end)
        return Failure{BACKUP_ERR_MEMORY, "The unit's " + areaTitle(alternate, area.name) + " has no memory at " +
                                              hexNumber(at) + ", which the backup holds."};
    return area;
}

std::string areaTitle(std::uint8_t alternate, const std::string& name) {
    const std::string memory = name.empty() ? "memory" : name;
    return memory + " (alternate setting " + std::to_string(alternate) + ")";
}

std::string areaFileName(std::uint8_t alternate, unsigned nthOfAlternate) {
    const std::string base = "alt" + std::to_string(alternate);
    return nthOfAlternate <= 1 ? base + ".bin" : base + "-" + std::to_string(nthOfAlternate) + ".bin";
}

} // namespace gpsu
