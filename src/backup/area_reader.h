#pragma once
// Reads an area of the unit's memory at the transfer limit: one pointer, then one UPLOAD
// per block, nothing asked in between. A failure says which area and where; a unit that
// refuses the area from its first block on is told apart as one that cannot be read.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "device/dfu_device.h"
#include "device/memory_reader.h"
#include "util/result.h"

namespace gpsu {

class AreaReader {
public:
    // title names the area in failures ("Internal Flash (alternate setting 0)"); the
    // alternate setting must be selected on the device.
    AreaReader(DfuDevice& device, std::string title) : device_(device), cursor_(device), title_(std::move(title)) {}

    // Reads out.size() bytes from address on into out, calling advanced(bytes) after each
    // block. Reads that follow on from the last one go on without a new pointer.
    Status read(std::uint32_t address, std::span<std::uint8_t> out,
                const std::function<void(std::uint64_t)>& advanced = {});
    // Leaves the unit in dfuIDLE.
    Status finish() { return cursor_.finish(); }

private:
    Failure failedAt(std::uint32_t address, const Failure& reason);

    DfuDevice& device_;
    UploadCursor cursor_;
    std::string title_;
    bool pointed_ = false;
    bool anyRead_ = false;   // whether a block came back yet
    std::uint32_t next_ = 0; // the address the cursor reads next
};

} // namespace gpsu
