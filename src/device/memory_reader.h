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
class UsbTransport;

using ReadProgress = std::function<void(std::uint64_t done, std::uint64_t total)>;

// On an opened device: selects the alternate setting, brings the unit to dfuIDLE, reads
// length bytes at address into out. A unit that answers short before the end is a
// failure (its memory ends there). out grows as the bytes arrive, so a length the unit
// cannot give costs no memory up front; on failure it holds the bytes read before it.
DWORD readMemoryRange(DfuDevice& device, std::uint8_t alternate, std::uint32_t address,
                      std::uint32_t length, std::vector<std::uint8_t>& out,
                      const ReadProgress& progress = {});

// Refuses (DFU_ERR_OUT_OF_RANGE, saying where the memory ends) a range the alternate
// setting's own memory description says is not all readable memory. A unit that does not
// describe its memory readably is not refused here: its answers to the read decide.
DWORD checkReadableRange(UsbTransport& transport, std::uint8_t alternate, std::uint32_t address,
                         std::uint32_t length);

// The same on the interface at path, opened and closed for the read, with the range
// checked against the unit's memory description first.
DWORD readMemoryRange(const std::string& path, std::uint8_t alternate, std::uint32_t address,
                      std::uint32_t length, std::vector<std::uint8_t>& out,
                      const ReadProgress& progress = {});

} // namespace gpsu
