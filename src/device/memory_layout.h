#pragma once
// The memory mapping of a DfuSe interface, as its alternate settings' string descriptors
// describe it ("@Internal Flash  /0x08000000/04*016Kg,01*064Kg,07*128Kg").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gpsu {

// Sector access bits, from the last letter of a sector group ('a'..'g').
inline constexpr std::uint8_t SECTOR_READABLE = 1;
inline constexpr std::uint8_t SECTOR_ERASABLE = 2;
inline constexpr std::uint8_t SECTOR_WRITEABLE = 4;

struct MemorySector {
    std::uint32_t address = 0;
    std::uint32_t index = 0; // index within the alternate setting, counted from 0
    std::uint32_t size = 0;
    std::uint8_t access = 0; // SECTOR_* bits
};

// One entry per alternate setting; entry n describes alternate setting n.
struct MemoryLayout {
    std::uint8_t alternate = 0;
    std::string name; // name as the string gives it, padding blanks included
    std::vector<MemorySector> sectors;

    // The sector holding addr, or nullptr.
    const MemorySector* sectorAt(std::uint32_t addr) const;
    // Where the readable memory from addr on ends: the end of the readable sectors that
    // follow one another without a gap from the one holding addr; addr itself when no
    // readable sector holds it.
    std::uint64_t readableEnd(std::uint32_t addr) const;
};

// Parses one layout string strictly. On failure returns nothing and, if error is given,
// a sentence saying what is wrong. Sector lists may be spread over several address
// groups ("/0x08000000/4*16Kg/0x08010000/1*64Kg"). Sectors must not overlap or run past
// the 32-bit address space.
std::optional<MemoryLayout> parseMemoryLayout(std::string_view text, std::uint8_t alternate,
                                              std::string* error = nullptr);

} // namespace gpsu
