#pragma once
// Reads a range of a unit's memory in as few transfers as the unit allows: the pointer
// is set once, then blocks of wTransferSize follow one another.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "device/dfu_types.h"

namespace gpsu {

class DfuDevice;

using ReadProgress = std::function<void(std::uint64_t done, std::uint64_t total)>;

// On an opened device: selects the alternate setting, brings the unit to dfuIDLE, reads
// length bytes at address into out. A unit that answers short before the end is a
// failure (its memory ends there).
DWORD readMemoryRange(DfuDevice& device, std::uint8_t alternate, std::uint32_t address,
                      std::uint32_t length, std::vector<std::uint8_t>& out,
                      const ReadProgress& progress = {});

// The same on the interface at path, opened and closed for the read.
DWORD readMemoryRange(const std::string& path, std::uint8_t alternate, std::uint32_t address,
                      std::uint32_t length, std::vector<std::uint8_t>& out,
                      const ReadProgress& progress = {});

} // namespace gpsu
