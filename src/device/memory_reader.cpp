#include "device/memory_reader.h"

#include <algorithm>
#include <cstdio>

#include "device/dfu_device.h"
#include "device/dfu_failure.h"
#include "device/discovery.h"
#include "device/memory_layout.h"
#include "util/hex_text.h"
#include "util/translation.h"

namespace gpsu {

namespace {

// The most room taken before the bytes arrive (a whole unit is 9 MiB).
constexpr std::uint32_t MEMORY_RESERVED_UP_FRONT = 16u << 20;

// A memory's name without the blanks that pad it in the layout string.
std::string trimmed(const std::string& name) {
    const auto end = name.find_last_not_of(' ');
    return name.substr(0, end == std::string::npos ? 0 : end + 1);
}

} // namespace

Status readMemoryRange(DfuDevice& device, std::uint8_t alternate, std::uint32_t address, std::uint32_t length,
                       const BlockSink& sink, const ReadProgress& progress) {
    if (std::uint64_t(address) + length > 0x100000000ull)
        return dfuFailure(DFU_ERR_BAD_PARAMETER,
                          translate("MemoryReader", "The range runs past the end of the 32-bit address space."));
    if (Status selected = device.selectAlternate(alternate, alternateSettingText(alternate)); !selected)
        return selected;
    if (length == 0) return device.toIdle();
    std::vector<std::uint8_t> block(std::min<std::uint32_t>(device.transferSize(), length));
    // The cursor clears whatever state the unit starts in and sets the pointer once; the
    // blocks then follow one another with no status asked between them.
    UploadCursor cursor(device);
    if (Status pointed = cursor.pointAt(address); !pointed) return pointed;
    std::uint32_t done = 0;
    while (done < length) {
        const std::uint32_t want = std::min(std::uint32_t(block.size()), length - done);
        const Result<std::size_t> received = cursor.next(std::span(block).first(want));
        if (!received) return received.failure();
        if (Status taken = sink(std::span(block).first(*received)); !taken) {
            static_cast<void>(cursor.finish());
            return taken;
        }
        if (*received < want) {
            // The short answer is what is reported, whatever the way back to dfuIDLE meets.
            static_cast<void>(cursor.finish());
            return dfuFailure(DFU_ERR_OUT_OF_RANGE,
                              fillIn(translate("MemoryReader", "The unit's memory ends at %1; the range asked for goes "
                                                               "further."),
                                     hexNumber(std::uint64_t(address) + done + *received)));
        }
        done += want;
        if (progress) progress(done, length);
    }
    // An upload left the unit in dfuUPLOAD-IDLE, which a lone ABORT leaves; the status asked
    // after it is the proof that the unit is back in dfuIDLE.
    if (Status finished = cursor.finish(); !finished) return finished;
    return device.toIdle();
}

Status readMemoryRange(DfuDevice& device, std::uint8_t alternate, std::uint32_t address, std::uint32_t length,
                       std::vector<std::uint8_t>& out, const ReadProgress& progress) {
    out.clear();
    // Grown a block at a time (the vector doubles its room as it must), so memory follows
    // what the unit gives rather than what was asked for.
    return readMemoryRange(
        device, alternate, address, length,
        [&out](std::span<const std::uint8_t> block) {
            out.insert(out.end(), block.begin(), block.end());
            return Status();
        },
        progress);
}

Status UploadCursor::pointAt(std::uint32_t address) {
    // DNLOAD is taken only in dfuIDLE or dfuDNLOAD-IDLE, and ABORT takes an upload back
    // to dfuIDLE without a status to wait for.
    Status ready = state_ == UnitState::Unknown     ? device_.toIdle()
                   : state_ == UnitState::Uploading ? device_.abort()
                                                    : Status();
    state_ = UnitState::Unknown;
    block_ = 0;
    if (!ready) return ready;
    if (Status set = device_.setAddress(address); !set) return set;
    // The command left dfuDNLOAD-IDLE; uploads start from dfuIDLE.
    if (Status aborted = device_.abort(); !aborted) return aborted;
    state_ = UnitState::Idle;
    address_ = address;
    block_ = 2;
    return {};
}

Result<std::size_t> UploadCursor::next(std::span<std::uint8_t> out) {
    if (out.size() > device_.transferSize())
        return dfuFailure(DFU_ERR_BAD_PARAMETER,
                          fillIn(translate("MemoryReader", "An upload asks for at most %1 bytes, not %2."),
                                 device_.transferSize(), out.size()));
    // Block numbers are 16 bits: past the last one the pointer is set again where the
    // stretch has got to.
    if (block_ == 0 || block_ > 0xFFFF) {
        if (Status pointed = pointAt(address_); !pointed) return pointed.failure();
    }
    const Result<std::size_t> received = device_.upload(std::uint16_t(block_), out);
    if (!received) {
        state_ = UnitState::Unknown;
        block_ = 0;
        //: %1 bytes, %2 the address, %3 why the read failed.
        return dfuFailure(DfuError(received.failure().code),
                          fillIn(translate("MemoryReader", "Reading %1 bytes at %2 failed: %3"), out.size(),
                                 hexNumber(address_), received.failure().text));
    }
    address_ += std::uint32_t(*received);
    if (*received < out.size()) {
        // A short answer ends the upload, and units differ in the state it leaves.
        state_ = UnitState::Unknown;
        block_ = 0;
    } else {
        state_ = UnitState::Uploading;
        // The unit moves on a whole wTransferSize whatever was asked: after a shorter
        // transfer the pointer has to be set again.
        block_ = out.size() == device_.transferSize() ? block_ + 1 : 0;
    }
    return received;
}

Status UploadCursor::finish() {
    Status idle = state_ == UnitState::Unknown     ? device_.toIdle()
                  : state_ == UnitState::Uploading ? device_.abort()
                                                   : Status();
    state_ = idle ? UnitState::Idle : UnitState::Unknown;
    return idle;
}

Result<bool> checkReadableRange(UsbTransport& transport, std::uint8_t alternate, std::uint32_t address,
                                std::uint32_t length) {
    const auto text = transport.alternateName(alternate);
    const auto mapping = text ? parseMemoryLayout(*text, alternate) : std::nullopt;
    if (!mapping) return false;
    const std::uint64_t end = std::uint64_t(address) + length;
    const std::uint64_t readable = mapping->readableEnd(address);
    if (readable >= end) return true;
    const std::string name = trimmed(mapping->name);
    // The memory's name is the unit's own ("Internal Flash"), shown as the unit sends it.
    if (readable == address) {
        if (name.empty())
            return dfuFailure(DFU_ERR_OUT_OF_RANGE,
                              fillIn(translate("MemoryReader", "The unit's memory has no readable memory at %1."),
                                     hexNumber(address)));
        return dfuFailure(
            DFU_ERR_OUT_OF_RANGE,
            fillIn(translate("MemoryReader", "The unit's %1 has no readable memory at %2."), name, hexNumber(address)));
    }
    if (name.empty())
        return dfuFailure(DFU_ERR_OUT_OF_RANGE,
                          fillIn(translate("MemoryReader", "The unit's memory ends at %1; the range asked for goes on "
                                                           "to %2."),
                                 hexNumber(readable), hexNumber(end)));
    return dfuFailure(DFU_ERR_OUT_OF_RANGE,
                      fillIn(translate("MemoryReader", "The unit's %1 ends at %2; the range asked for goes on to %3."),
                             name, hexNumber(readable), hexNumber(end)));
}

namespace {

// The interface at path, opened, with the range checked against the unit's memory
// description before anything is read, so a range the unit cannot hold is refused at
// once; and whether the description says the unit holds it all.
Result<std::pair<DfuDevice, bool>> openForRange(const std::string& path, std::uint8_t alternate, std::uint32_t address,
                                                std::uint32_t length) {
    auto transport = openDfuInterface(path);
    if (!transport) return transport.failure();
    const Result<bool> described = checkReadableRange(**transport, alternate, address, length);
    if (!described) return described.failure();
    return std::pair<DfuDevice, bool>(DfuDevice(std::move(*transport)), *described);
}

} // namespace

Status readMemoryRange(const std::string& path, std::uint8_t alternate, std::uint32_t address, std::uint32_t length,
                       std::vector<std::uint8_t>& out, const ReadProgress& progress) {
    out.clear();
    auto opened = openForRange(path, alternate, address, length);
    if (!opened) return opened.failure();
    // A range the unit's own description says it holds gets its room at once: grown a
    // block at a time, the vector would fill and copy twice the bytes it ends with, each
    // new page a fault for the system.
    if (opened->second) out.reserve(std::min(length, MEMORY_RESERVED_UP_FRONT));
    return readMemoryRange(opened->first, alternate, address, length, out, progress);
}

Status readMemoryRange(const std::string& path, std::uint8_t alternate, std::uint32_t address, std::uint32_t length,
                       const BlockSink& sink, const ReadProgress& progress) {
    auto opened = openForRange(path, alternate, address, length);
    if (!opened) return opened.failure();
    return readMemoryRange(opened->first, alternate, address, length, sink, progress);
}

} // namespace gpsu
