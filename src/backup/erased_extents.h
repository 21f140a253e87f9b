#pragma once
// How an area's bytes are kept in a backup: only the stretches that hold data. Flash that
// is erased reads 0xFF, and most of a unit's external flash is; the stretches that are
// not are listed (offset and length from the area's start) and their bytes follow one
// another in the area's file.

#include <cstdint>
#include <span>
#include <vector>

#include "util/result.h"

namespace gpsu {

struct Extent {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    bool operator==(const Extent&) const = default;
};

// Granules of this many bytes are kept whole: a stretch is cut only where a whole granule
// is erased, so a few stray 0xFF bytes inside data never split it.
inline constexpr std::uint32_t EXTENT_GRANULE = 4096;

// The stretches of bytes that are not all 0xFF, in order, neighbours merged.
std::vector<Extent> dataExtents(std::span<const std::uint8_t> bytes, std::uint32_t granule = EXTENT_GRANULE);

// The bytes of the extents, one after another.
std::vector<std::uint8_t> packExtents(std::span<const std::uint8_t> bytes, const std::vector<Extent>& extents);

// The area of `length` bytes back: 0xFF everywhere but in the extents, which take the
// packed bytes in order. Extents that are out of order, overlap, run past the area or do
// not add up to the packed bytes are refused with a sentence saying so.
Result<std::vector<std::uint8_t>> unpackExtents(std::span<const std::uint8_t> packed,
                                                const std::vector<Extent>& extents, std::uint32_t length);

} // namespace gpsu
