#include "device/memory_reader.h"

#include <algorithm>
#include <cstdio>

#include "device/dfu_device.h"
#include "device/dfu_error.h"
#include "device/discovery.h"
#include "device/memory_layout.h"
#include "util/hex_text.h"

namespace gpsu {

namespace {

// A memory's name without the blanks that pad it in the layout string.
std::string trimmed(const std::string& name) {
    const auto end = name.find_last_not_of(' ');
    return name.substr(0, end == std::string::npos ? 0 : end + 1);
}

// Uploads start from dfuIDLE; the pointer is set in dfuDNLOAD-IDLE, so go back.
DWORD pointAt(DfuDevice& device, std::uint32_t address) {
    DWORD code = device.setAddress(address);
    if (code != DFU_OK) return code;
    return device.toIdle();
}

} // namespace

DWORD readMemoryRange(DfuDevice& device, std::uint8_t alternate, std::uint32_t address, std::uint32_t length,
                      std::vector<std::uint8_t>& out, const ReadProgress& progress) {
    out.clear();
    if (std::uint64_t(address) + length > 0x100000000ull)
        return dfuFail(DFU_ERR_BAD_PARAMETER, "The range runs past the end of the 32-bit address space.");
    DWORD code = device.selectAlternate(alternate, "alternate setting " + std::to_string(alternate));
    if (code != DFU_OK) return code;
    code = device.toIdle();
    if (code != DFU_OK) return code;
    const std::uint32_t blockSize = device.transferSize();
    std::uint32_t done = 0;
    std::uint16_t block = 0;
    while (done < length) {
        if (block == 0 || block == 0xFFFF) {
            if ((code = pointAt(device, address + done)) != DFU_OK) return code;
            block = 2;
        }
        const std::uint32_t want = std::min(blockSize, length - done);
        // Grown a block at a time (the vector doubles its room as it must), so memory
        // follows what the unit gives rather than what was asked for.
        out.resize(std::size_t(done) + want);
        std::size_t received = 0;
        code = device.upload(block, std::span(out).subspan(done, want), &received);
        if (code != DFU_OK) {
            out.resize(done);
            return dfuFail(code, "Reading " + std::to_string(want) + " bytes at " + hexNumber(address + done) +
                                     " failed: " + dfuLastError());
        }
        if (received < want) {
            out.resize(done + received);
            device.toIdle();
            return dfuFail(DFU_ERR_OUT_OF_RANGE, "The unit's memory ends at " +
                                                     hexNumber(std::uint64_t(address) + done + received) +
                                                     "; the range asked for goes further.");
        }
        done += want;
        ++block;
        if (progress) progress(done, length);
    }
    return device.toIdle();
}

DWORD UploadCursor::pointAt(std::uint32_t address) {
    // DNLOAD is taken only in dfuIDLE or dfuDNLOAD-IDLE, and ABORT takes an upload back
    // to dfuIDLE without a status to wait for.
    DWORD code = state_ == UnitState::Unknown     ? device_.toIdle()
                 : state_ == UnitState::Uploading ? device_.abort()
                                                  : DFU_OK;
    state_ = UnitState::Unknown;
    block_ = 0;
    if (code != DFU_OK || (code = device_.setAddress(address)) != DFU_OK) return code;
    // The command left dfuDNLOAD-IDLE; uploads start from dfuIDLE.
    if ((code = device_.abort()) != DFU_OK) return code;
    state_ = UnitState::Idle;
    address_ = address;
    block_ = 2;
    return DFU_OK;
}

DWORD UploadCursor::next(std::span<std::uint8_t> out, std::size_t* received) {
    *received = 0;
    if (out.size() > device_.transferSize())
        return dfuFail(DFU_ERR_BAD_PARAMETER, "An upload asks for at most " + std::to_string(device_.transferSize()) +
                                                  " bytes, not " + std::to_string(out.size()) + ".");
    DWORD code = DFU_OK;
    // Block numbers are 16 bits: past the last one the pointer is set again where the
    // stretch has got to.
    if ((block_ == 0 || block_ > 0xFFFF) && (code = pointAt(address_)) != DFU_OK) return code;
    code = device_.upload(std::uint16_t(block_), out, received);
    if (code != DFU_OK) {
        state_ = UnitState::Unknown;
        block_ = 0;
        return dfuFail(code, "Reading " + std::to_string(out.size()) + " bytes at " + hexNumber(address_) +
                                 " failed: " + dfuLastError());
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
    return DFU_OK;
}

DWORD UploadCursor::finish() {
    DWORD code = state_ == UnitState::Unknown     ? device_.toIdle()
                 : state_ == UnitState::Uploading ? device_.abort()
                                                  : DFU_OK;
    state_ = code == DFU_OK ? UnitState::Idle : UnitState::Unknown;
    return code;
}

DWORD checkReadableRange(UsbTransport& transport, std::uint8_t alternate, std::uint32_t address, std::uint32_t length) {
    const auto text = transport.alternateName(alternate);
    const auto mapping = text ? parseMemoryLayout(*text, alternate) : std::nullopt;
    if (!mapping) return DFU_OK;
    const std::uint64_t end = std::uint64_t(address) + length;
    const std::uint64_t readable = mapping->readableEnd(address);
    if (readable >= end) return DFU_OK;
    const std::string name = trimmed(mapping->Name);
    const std::string memory = name.empty() ? "The unit's memory" : "The unit's " + name;
    if (readable == address)
        return dfuFail(DFU_ERR_OUT_OF_RANGE, memory + " has no readable memory at " + hexNumber(address) + ".");
    return dfuFail(DFU_ERR_OUT_OF_RANGE, memory + " ends at " + hexNumber(readable) +
                                             "; the range asked for goes on to " + hexNumber(end) + ".");
}

DWORD readMemoryRange(const std::string& path, std::uint8_t alternate, std::uint32_t address, std::uint32_t length,
                      std::vector<std::uint8_t>& out, const ReadProgress& progress) {
    out.clear();
    DWORD code = DFU_OK;
    auto transport = openDfuInterface(path, &code);
    if (!transport) return code;
    // Before anything is read, so a range the unit cannot hold is refused at once.
    if ((code = checkReadableRange(*transport, alternate, address, length)) != DFU_OK) return code;
    DfuDevice device(std::move(transport));
    return readMemoryRange(device, alternate, address, length, out, progress);
}

} // namespace gpsu
