#pragma once
// One flash memory of the simulated unit, kept in memory and written through to its
// file at every change, so the file is always what the unit holds.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sim/flash_file.h"

namespace gpsu::sim {

struct FlashSector {
    std::uint32_t address = 0;
    std::uint32_t size = 0;
};

struct FlashGeometry {
    std::uint32_t base = 0;
    std::vector<FlashSector> sectors; // in address order, back to back from base

    struct Group {
        std::uint32_t count;
        std::uint32_t size;
    };
    static FlashGeometry fromGroups(std::uint32_t base, std::initializer_list<Group> groups);
    std::uint32_t size() const;
};

class SimFlash {
public:
    // Opens an existing image file of exactly the geometry's size, read and write.
    static std::unique_ptr<SimFlash> open(const std::filesystem::path& file, FlashGeometry geometry,
                                          std::string* error);
    ~SimFlash();
    SimFlash(const SimFlash&) = delete;
    SimFlash& operator=(const SimFlash&) = delete;

    std::uint32_t base() const { return geometry_.base; }
    std::uint32_t size() const { return static_cast<std::uint32_t>(bytes_.size()); }
    const std::vector<FlashSector>& sectors() const { return geometry_.sectors; }

    // Whether [address, address + length) lies wholly inside this memory.
    bool contains(std::uint64_t address, std::uint64_t length) const;
    std::optional<FlashSector> sectorAt(std::uint64_t address) const;

    // The part of [address, address + length) that lies inside this memory.
    std::vector<std::uint8_t> read(std::uint64_t address, std::uint64_t length) const;

    // Both return false when the file cannot be written; memory and file are then left
    // as they were. Ranges must be inside the memory.
    bool erase(std::uint32_t address, std::uint32_t length);
    bool program(std::uint32_t address, std::span<const std::uint8_t> data);

private:
    SimFlash(FlashFile file, FlashGeometry geometry, std::vector<std::uint8_t> bytes);
    bool store(std::uint32_t offset, std::span<const std::uint8_t> data);

    FlashFile file_;
    FlashGeometry geometry_;
    std::vector<std::uint8_t> bytes_;
};

// Writes a new image file as every output is written (util/atomic_file.h): a crash leaves
// no half file.
bool writeFlashImage(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string* error);

} // namespace gpsu::sim
