#include "device/memory_reader.h"

#include <algorithm>
#include <cstdio>

#include "device/dfu_device.h"
#include "device/dfu_error.h"
#include "device/discovery.h"

namespace gpsu {

namespace {

std::string hex(std::uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%08llX", static_cast<unsigned long long>(value));
    return text;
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
    out.assign(length, 0);
    if (std::uint64_t(address) + length > 0x100000000ull)
        return dfuFail(DFU_ERR_BAD_PARAMETER, "The range runs past the end of the 32-bit address space.");
    TransferResult selected = device.transport().setAlternate(alternate);
    if (!selected.ok())
        return dfuFail(selected.error == TransferError::NoDevice ? DFU_ERR_NO_DEVICE : DFU_ERR_TRANSFER,
                       "Selecting alternate setting " + std::to_string(alternate) + " failed: " +
                           transferErrorText(selected.error) + ".");
    DWORD code = device.toIdle();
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
        std::size_t received = 0;
        code = device.upload(block, std::span(out).subspan(done, want), &received);
        if (code != DFU_OK) {
            return dfuFail(code, "Reading " + std::to_string(want) + " bytes at " + hex(address + done) +
                                     " failed: " + dfuLastError());
        }
        if (received < want) {
            device.toIdle();
            return dfuFail(DFU_ERR_OUT_OF_RANGE, "The unit's memory ends at " + hex(std::uint64_t(address) + done + received) +
                                                     "; the range asked for goes further.");
        }
        done += want;
        ++block;
        if (progress) progress(done, length);
    }
    return device.toIdle();
}

DWORD readMemoryRange(const std::string& path, std::uint8_t alternate, std::uint32_t address, std::uint32_t length,
                      std::vector<std::uint8_t>& out, const ReadProgress& progress) {
    DWORD code = DFU_OK;
    auto transport = openDfuInterface(path, &code);
    if (!transport) return code;
    DfuDevice device(std::move(transport));
    return readMemoryRange(device, alternate, address, length, out, progress);
}

} // namespace gpsu
