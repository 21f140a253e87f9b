// Any text: parsing must not crash, must explain every refusal, and a mapping it accepts
// must hold what the parser promises.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "device/memory_layout.h"

namespace {

// Checks every sector near both ends: enough to catch a wrong address, without making
// a 65536-sector mapping cost seconds.
constexpr std::size_t PROBED = 64;

void checkSector(const gpsu::MemoryLayout& mapping, std::size_t index) {
    const auto& sector = mapping.sectors[index];
    const std::uint64_t last = std::uint64_t{sector.address} + sector.size - 1;
    if (sector.index != index || sector.size == 0 || last > 0xFFFFFFFFull || sector.access < 1 || sector.access > 7)
        std::abort();
    // No overlap: the first and last byte of a sector lead back to that sector.
    if (mapping.sectorAt(sector.address) != &sector || mapping.sectorAt(static_cast<std::uint32_t>(last)) != &sector)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto mapping = gpsu::parseMemoryLayout(text, 1, &error);
    if (!mapping) {
        if (error.empty()) std::abort();
        return 0;
    }
    const auto count = mapping->sectors.size();
    if (count == 0 || count > 65536 || mapping->alternate != 1) std::abort();
    for (std::size_t i = 0; i < count; ++i)
        if (i < PROBED || i + PROBED >= count) checkSector(*mapping, i);
    // Readable memory runs at least to the end of a readable sector, and not at all from
    // the start of one that cannot be read.
    for (const auto* sector : {&mapping->sectors.front(), &mapping->sectors.back()}) {
        const std::uint64_t end = mapping->readableEnd(sector->address);
        const std::uint64_t sectorEnd = std::uint64_t{sector->address} + sector->size;
        if ((sector->access & gpsu::SECTOR_READABLE) ? end < sectorEnd : end != sector->address) std::abort();
    }
    return 0;
}
