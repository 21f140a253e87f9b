/*
 * Keeps a flash memory as a byte vector backed by an image file. open accepts a file only if its
 * size equals that of the geometry, then loads it whole; reads are served from the vector alone.
 * erase and program both work out the resulting bytes and pass them to store, the one place that
 * changes file and vector. Addresses are absolute, and the base is subtracted to get offsets.
 */
#include "sim/sim_flash.h"

#include <algorithm>

#include "util/atomic_file.h"
#include "util/translation.h"
#include "util/utf8_path.h"

namespace gpsu::sim {

namespace {

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

} // namespace

// Lays the groups end to end from the base, in the order given: {4, 16 KiB} then {1, 64 KiB} at
// 0x08000000 puts the fifth sector at 0x08010000. sectorAt needs the ascending order this
// produces.
FlashGeometry FlashGeometry::fromGroups(std::uint32_t base, std::initializer_list<Group> groups) {
    FlashGeometry geometry;
    geometry.base = base;
    std::uint32_t address = base;
    for (const Group& group : groups) {
        for (std::uint32_t i = 0; i < group.count; ++i) {
            geometry.sectors.push_back({address, group.size});
            address += group.size;
        }
    }
    return geometry;
}

std::uint32_t FlashGeometry::size() const {
    return sectors.empty() ? 0 : sectors.back().address + sectors.back().size - base;
}

std::unique_ptr<SimFlash> SimFlash::open(const std::filesystem::path& file, FlashGeometry geometry,
                                         std::string* error) {
    FlashFile opened;
    std::string reason;
    if (!opened.open(file, reason)) {
        setError(error, fillIn(translate("SimFlash", "cannot open %1: %2"), utf8Of(file), reason));
        return nullptr;
    }
    const std::uint32_t expected = geometry.size();
    std::uint64_t size = 0;
    // Checked before loading, so that offsets derived from the geometry fit both the file and the
    // vector.
    if (!opened.regularSize(size) || size != expected) {
        setError(error, fillIn(translate("SimFlash", "%1 is not a flash image of %2 bytes"), utf8Of(file), expected));
        return nullptr;
    }
    std::vector<std::uint8_t> bytes(expected);
    if (!opened.readAll(bytes, reason)) {
        setError(error, fillIn(translate("SimFlash", "cannot read %1: %2"), utf8Of(file), reason));
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique here.
    return std::unique_ptr<SimFlash>(new SimFlash(std::move(opened), std::move(geometry), std::move(bytes)));
}

SimFlash::SimFlash(FlashFile file, FlashGeometry geometry, std::vector<std::uint8_t> bytes)
    : file_(std::move(file)), geometry_(std::move(geometry)), bytes_(std::move(bytes)) {}

SimFlash::~SimFlash() = default;

bool SimFlash::contains(std::uint64_t address, std::uint64_t length) const {
    // The end is computed in 64 bits, so a memory reaching the top of the 32-bit address space
    // does not wrap to 0.
    return address >= base() && address + length <= std::uint64_t(base()) + size();
}

std::optional<FlashSector> SimFlash::sectorAt(std::uint64_t address) const {
    if (!contains(address, 1)) return std::nullopt;
    const auto& sectors = geometry_.sectors;
    // Finds the first sector starting beyond the address; the one before it holds the address.
    // With 4 KiB sectors from 0, address 0x1800 finds 0x2000 and steps back to 0x1000. The
    // contains() test above ensures there is a sector to step back to.
    auto after = std::upper_bound(sectors.begin(), sectors.end(), address,
                                  [](std::uint64_t a, const FlashSector& s) { return a < s.address; });
    return *std::prev(after);
}

std::vector<std::uint8_t> SimFlash::read(std::uint64_t address, std::uint64_t length) const {
    // Clips the range at both ends, so the result can be shorter than asked: 0x20 bytes from
    // 0x07FFFFF0 with base 0x08000000 give the 16 bytes at the base.
    const std::uint64_t first = std::max<std::uint64_t>(address, base());
    const std::uint64_t end = std::min<std::uint64_t>(address + length, std::uint64_t(base()) + size());
    if (first >= end) return {};
    auto begin = bytes_.begin() + static_cast<std::ptrdiff_t>(first - base());
    return {begin, begin + static_cast<std::ptrdiff_t>(end - first)};
}

// Sets exactly the given bytes to 0xFF; nothing is rounded to sector bounds here.
bool SimFlash::erase(std::uint32_t address, std::uint32_t length) {
    std::vector<std::uint8_t> erased(length, 0xFF);
    return store(address - base(), erased);
}

bool SimFlash::program(std::uint32_t address, std::span<const std::uint8_t> data) {
    // Flash cells only go from 1 to 0 when programmed.
    std::vector<std::uint8_t> result(data.begin(), data.end());
    const std::uint32_t offset = address - base();
    // Programming 0x3C over 0xF0 leaves 0x30; a full new value needs an erase to 0xFF first.
    for (std::size_t i = 0; i < result.size(); ++i) result[i] &= bytes_[offset + i];
    return store(offset, result);
}

bool SimFlash::store(std::uint32_t offset, std::span<const std::uint8_t> data) {
    // The file goes first: if the write fails, the vector has not moved ahead of it.
    if (!file_.writeAt(data, offset)) return false;
    std::copy(data.begin(), data.end(), bytes_.begin() + offset);
    return true;
}

bool writeFlashImage(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string* error) {
    return writeFileAtomically(file, bytes, error);
}

} // namespace gpsu::sim
