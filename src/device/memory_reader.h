#pragma once
// Reads a range of a unit's memory in as few transfers as the unit allows: the pointer
// is set once, then blocks of wTransferSize follow one another.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "device/dfu_types.h"
#include "util/result.h"

namespace gpsu {

class DfuDevice;
class UsbTransport;

using ReadProgress = std::function<void(std::uint64_t done, std::uint64_t total)>;
// Takes each block as it comes; a failure it gives ends the read with it.
using BlockSink = std::function<Status(std::span<const std::uint8_t> block)>;

// On an opened device: selects the alternate setting, brings the unit to dfuIDLE, reads
// length bytes at address into out. A unit that answers short before the end is a
// failure (its memory ends there). out grows as the bytes arrive, so a length the unit
// cannot give costs no memory up front; on failure it holds the bytes read before it.
Status readMemoryRange(DfuDevice& device, std::uint8_t alternate, std::uint32_t address, std::uint32_t length,
                       std::vector<std::uint8_t>& out, const ReadProgress& progress = {});
// The same handing each block to sink as it comes, the bytes of a short answer too.
Status readMemoryRange(DfuDevice& device, std::uint8_t alternate, std::uint32_t address, std::uint32_t length,
                       const BlockSink& sink, const ReadProgress& progress = {});

// Reads stretches of the selected memory transfer after transfer with no request the
// unit does not need: the pointer is set once per stretch, then each upload counts the
// block number up so the unit moves its address on by itself, with no status asked
// between uploads. Leaving dfuUPLOAD-IDLE for a new command is a lone ABORT.
class UploadCursor {
public:
    explicit UploadCursor(DfuDevice& device) : device_(device) {}

    // Sets the pointer at address and brings the unit to dfuIDLE, ready to upload. After
    // a failure the unit's state is not known, and the next call recovers it first.
    Status pointAt(std::uint32_t address);
    // The next out.size() bytes (at most wTransferSize); gives how many came. Only
    // whole wTransferSize transfers follow one another on one pointer; after a shorter
    // one, or a short answer, the next call sets the pointer again.
    Result<std::size_t> next(std::span<std::uint8_t> out);
    // Back to dfuIDLE, as a unit is best left.
    Status finish();

private:
    enum class UnitState { Unknown, Idle, Uploading };

    DfuDevice& device_;
    UnitState state_ = UnitState::Unknown;
    std::uint32_t address_ = 0; // where the next upload reads
    std::uint32_t block_ = 0;   // its block number; 0 while no pointer is set
};

// Refuses (DFU_ERR_OUT_OF_RANGE, saying where the memory ends) a range the alternate
// setting's own memory description says is not all readable memory. A unit that does not
// describe its memory readably is not refused here: its answers to the read decide. True
// when the description says the whole range is readable, false when there is none.
Result<bool> checkReadableRange(UsbTransport& transport, std::uint8_t alternate, std::uint32_t address,
                                std::uint32_t length);

// The same on the interface at path, opened and closed for the read, with the range
// checked against the unit's memory description first.
Status readMemoryRange(const std::string& path, std::uint8_t alternate, std::uint32_t address, std::uint32_t length,
                       std::vector<std::uint8_t>& out, const ReadProgress& progress = {});
Status readMemoryRange(const std::string& path, std::uint8_t alternate, std::uint32_t address, std::uint32_t length,
                       const BlockSink& sink, const ReadProgress& progress = {});

} // namespace gpsu
