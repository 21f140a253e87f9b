#pragma once
// Which memory a backup holds: every readable stretch of the unit's memory, as the
// layout strings of its alternate settings describe it, with the sectors it is made of.

#include <cstdint>
#include <string>
#include <vector>

#include "device/memory_layout.h"
#include "util/result.h"

namespace gpsu {

struct AreaPlan {
    std::uint8_t alternate = 0;
    std::string name; // without the padding blanks of the layout string
    std::uint32_t start = 0;
    std::uint32_t length = 0;
    std::vector<MemorySector> sectors; // by address, together exactly start..start+length
};

// One area per run of readable sectors that follow one another without a gap: one per
// alternate setting on the unit, whose memories are each one piece.
std::vector<AreaPlan> readableAreas(const std::vector<MemoryLayout>& layouts);

// The sectors of the unit's layouts that make up exactly length bytes from start of the
// alternate setting, each readable; refused with the reason when the memory is laid out
// otherwise (another unit, or one that describes its memory differently now).
Result<AreaPlan> areaOnUnit(const std::vector<MemoryLayout>& layouts, std::uint8_t alternate, std::uint32_t start,
                            std::uint32_t length);

// "Internal Flash (alternate setting 0)": how messages name an area.
std::string areaTitle(std::uint8_t alternate, const std::string& name);

// The area as the subject of the device's own messages ("Selecting the Internal Flash
// (alternate setting 0) failed"), from its title.
std::string theArea(const std::string& title);

// The file an area is kept in: "alt0.bin", and "alt0-2.bin" for the second area of
// the same alternate setting.
std::string areaFileName(std::uint8_t alternate, unsigned nthOfAlternate);

} // namespace gpsu
