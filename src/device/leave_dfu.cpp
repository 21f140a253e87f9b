#include "device/leave_dfu.h"

#include <algorithm>

#include "device/dfu_device.h"
#include "device/dfu_error.h"
#include "device/discovery.h"
#include "device/memory_layout.h"

namespace gpsu {

namespace {

// Polls after the empty block: the unit answers once or twice before it resets.
constexpr int MANIFEST_POLLS = 20;
constexpr std::uint8_t FIRMWARE_ALTERNATE = 0;

// The first address of the firmware's memory: the lowest sector of alternate setting 0.
DWORD firmwareStart(UsbTransport& transport, std::uint32_t& start) {
    const auto text = transport.alternateName(FIRMWARE_ALTERNATE);
    if (!text) return dfuFail(DFU_ERR_DESCRIPTOR, "The unit's firmware memory description cannot be read.");
    std::string why;
    const auto mapping = parseMemoryLayout(*text, FIRMWARE_ALTERNATE, &why);
    if (!mapping || mapping->pSectors.empty())
        return dfuFail(DFU_ERR_DESCRIPTOR, "The unit's firmware memory description is not understood: " + why);
    start = std::min_element(
                mapping->pSectors.begin(), mapping->pSectors.end(),
                [](const MAPPINGSECTOR& a, const MAPPINGSECTOR& b) { return a.dwStartAddress < b.dwStartAddress; })
                ->dwStartAddress;
    return DFU_OK;
}

} // namespace

DWORD leaveDfuMode(const std::string& path) {
    DWORD code = DFU_OK;
    auto transport = openDfuInterface(path, &code);
    if (!transport) return code;
    std::uint32_t start = 0;
    if ((code = firmwareStart(*transport, start)) != DFU_OK) return code;
    DfuDevice device(std::move(transport));
    if ((code = device.selectAlternate(FIRMWARE_ALTERNATE, "the firmware memory")) != DFU_OK) return code;
    if ((code = device.toIdle()) != DFU_OK) return code;
    if ((code = device.setAddress(start)) != DFU_OK) return code;
    code = device.download(0, {});
    if (code == DFU_ERR_NO_DEVICE) return DFU_OK;
    if (code != DFU_OK) return code;
    DFUSTATUS status;
    for (int poll = 0; poll < MANIFEST_POLLS; ++poll) {
        code = device.getStatus(status);
        if (code == DFU_ERR_NO_DEVICE) return DFU_OK; // reset already: it left
        if (code != DFU_OK) return code;
        switch (status.bState) {
        case dfuMANIFEST:
        case dfuMANIFEST_WAIT_RESET: return DFU_OK;
        case dfuMANIFEST_SYNC:
        case dfuDNBUSY: device.transport().clock().sleepMs(std::max<std::uint32_t>(1, status.pollTimeoutMs())); break;
        default:
            return dfuFail(DFU_ERR_DEVICE_STATE, std::string("The unit did not leave DFU mode: it answered ") +
                                                     dfuStateName(status.bState) + " (" +
                                                     dfuStatusName(status.bStatus) + ").");
        }
    }
    return dfuFail(DFU_ERR_TIMEOUT,
                   "The unit did not leave DFU mode: it stayed in " + std::string(dfuStateName(status.bState)) + ".");
}

} // namespace gpsu
