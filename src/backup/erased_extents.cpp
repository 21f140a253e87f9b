/*
 * Splits an area into the stretches that hold data and puts it together again. dataExtents finds
 * the stretches, packExtents joins their bytes, and unpackExtents reverses both from the same
 * list. Packing takes the list as it is, while unpacking checks each extent before copying, since
 * its list can come from a file.
 */
#include "backup/erased_extents.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "backup/backup_failure.h"
#include "util/translation.h"

namespace gpsu {

namespace {

constexpr std::uint8_t ERASED = 0xFF;

} // namespace

std::vector<Extent> dataExtents(std::span<const std::uint8_t> bytes, std::uint32_t granule) {
    std::vector<Extent> extents;
    // A granule of 0 is taken as 1; otherwise the loop would never move on.
    const std::size_t step = std::max<std::uint32_t>(granule, 1);
    for (std::size_t at = 0; at < bytes.size(); at += step) {
        // The last piece is shorter when the size is not a multiple of the step, but never empty.
        const std::size_t length = std::min(step, bytes.size() - at);
        const auto piece = bytes.subspan(at, length);
        // Every byte equal to its neighbour and the first one erased: one memcmp, which
        // the library does a word at a time, rather than a test per byte.
        if (piece[0] == ERASED && std::memcmp(piece.data(), piece.data() + 1, length - 1) == 0) continue;
        // With a granule of 4, data at 0 and 4 gives {0, 4}, then {0, 8}; after an erased granule
        // at 8, data at 12 starts a new extent.
        if (!extents.empty() && extents.back().offset + extents.back().length == at)
            extents.back().length += std::uint32_t(length);
        else extents.push_back({std::uint32_t(at), std::uint32_t(length)});
    }
    return extents;
}

std::vector<std::uint8_t> packExtents(std::span<const std::uint8_t> bytes, const std::vector<Extent>& extents) {
    std::vector<std::uint8_t> packed;
    for (const Extent& e : extents) {
        // Nothing checks the range here: an extent past the end of bytes is undefined behaviour.
        const auto piece = bytes.subspan(e.offset, e.length);
        packed.insert(packed.end(), piece.begin(), piece.end());
    }
    return packed;
}

Result<std::vector<std::uint8_t>> unpackExtents(std::span<const std::uint8_t> packed,
                                                const std::vector<Extent>& extents, std::uint32_t length) {
    std::vector<std::uint8_t> bytes(length, ERASED);
    std::uint64_t end = 0;  // where the extent before ended in the area
    std::uint64_t from = 0; // where the next one's bytes start in the packed bytes
    for (const Extent& e : extents) {
        // An extent that starts exactly where the one before ended is accepted.
        if (e.offset < end)
            return Failure{
                BACKUP_ERR_DAMAGED,
                fillIn(translate("ErasedExtents", "its stretches of data overlap or are out of order at offset %1"),
                       e.offset)};
        // Added in 64 bits, so that a large offset and length cannot wrap to a small end and pass
        // the next test.
        end = std::uint64_t(e.offset) + e.length;
        if (end > length)
            return Failure{
                BACKUP_ERR_DAMAGED,
                fillIn(translate("ErasedExtents", "a stretch of data runs past the area's %1 bytes"), length)};
        if (from + e.length > packed.size())
            return Failure{
                BACKUP_ERR_DAMAGED,
                fillIn(translate("ErasedExtents", "it holds %1 bytes, fewer than its stretches of data need"),
                       packed.size())};
        std::copy_n(packed.begin() + std::ptrdiff_t(from), e.length, bytes.begin() + e.offset);
        from += e.length;
    }
    // Bytes left over mean that the file and the list do not belong together, even though every
    // extent could be filled.
    if (from != packed.size())
        return Failure{BACKUP_ERR_DAMAGED,
                       fillIn(translate("ErasedExtents", "it holds %1 bytes, %2 more than its stretches of data"),
                              packed.size(), packed.size() - from)};
    return bytes;
}

} // namespace gpsu
