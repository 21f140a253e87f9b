#include "device/memory_reader.h"

#include <algorithm>
#include <cstdio>

#include "device/dfu_device.h"
#include "device/dfu_error.h"
#include "device/discovery.h"
#include "util/hex_text.h"
#include "device/memory_layout.h"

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
            return dfuFail(DFU_ERR_OUT_OF_RANGE, "The unit's memory ends at " + hexNumber(std::uint64_t(address) + done + received) +
                                                     "; the range asked for goes further.");
        }
        done += want;
        ++block;
        if (progress) progress(done, length);
    }
    return device.toIdle();
}

DWORD checkReadableRange(UsbTransport& transport, std::uint8_t alternate, std::uint32_t address,
                         std::uint32_t length) {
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
