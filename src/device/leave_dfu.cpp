/*
 * Makes a DfuSe unit start its firmware by pointing it at the start of alternate setting 0's
 * memory and sending an empty download. The order matters: select the setting, bring the unit to
 * idle, set the address, send the empty block, then poll the status. Losing the unit counts as
 * success only from the empty block on.
 */
#include "device/leave_dfu.h"

#include <algorithm>

#include "device/dfu_device.h"
#include "device/dfu_failure.h"
#include "device/discovery.h"
#include "device/memory_layout.h"
#include "util/translation.h"

namespace gpsu {

namespace {

// Polls after the empty block: the unit answers once or twice before it resets.
constexpr int MANIFEST_POLLS = 20;
constexpr std::uint8_t FIRMWARE_ALTERNATE = 0;

// The first address of the firmware's memory: the lowest sector of alternate setting 0.
Result<std::uint32_t> firmwareStart(UsbTransport& transport) {
    const auto text = transport.alternateName(FIRMWARE_ALTERNATE);
    if (!text)
        return dfuFailure(DFU_ERR_DESCRIPTOR,
                          translate("LeaveDfu", "The unit's firmware memory description cannot be read."));
    std::string why;
    const auto mapping = parseMemoryLayout(*text, FIRMWARE_ALTERNATE, &why);
    // An empty sector list must be refused here, because min_element would return end() and the
    // code below dereferences it.
    if (!mapping || mapping->sectors.empty())
        return dfuFailure(
            DFU_ERR_DESCRIPTOR,
            fillIn(translate("LeaveDfu", "The unit's firmware memory description is not understood: %1"), why));
    // The lowest address counts, not the first listed: sectors at 0x08004000 and 0x08000000 give
    // 0x08000000.
    return std::min_element(mapping->sectors.begin(), mapping->sectors.end(),
                            [](const MemorySector& a, const MemorySector& b) { return a.address < b.address; })
        ->address;
}

} // namespace

Status leaveDfuMode(const std::string& path) {
    auto transport = openDfuInterface(path);
    if (!transport) return transport.status();
    // Must come before DfuDevice takes the transport, which leaves this pointer null.
    const Result<std::uint32_t> start = firmwareStart(**transport);
    if (!start) return start.status();
    DfuDevice device(std::move(*transport));
    if (Status selected = device.selectAlternate(FIRMWARE_ALTERNATE, translate("LeaveDfu", "the firmware memory"));
        !selected)
        return selected;
    if (Status idle = device.toIdle(); !idle) return idle;
    if (Status set = device.setAddress(*start); !set) return set;
    const Status sent = device.download(0, {});
    // The unit may reset while it takes the empty block. The same code from an earlier step is
    // still returned as a failure.
    if (sent.code() == DFU_ERR_NO_DEVICE) return {};
    if (!sent) return sent;
    // Declared outside the loop so that the time-out message can name the last state seen.
    DfuStatus status;
    for (int poll = 0; poll < MANIFEST_POLLS; ++poll) {
        const Result<DfuStatus> read = device.getStatus();
        if (read.code() == DFU_ERR_NO_DEVICE) return {}; // reset already: it left
        if (!read) return read.status();
        status = *read;
        switch (status.state) {
        case dfuMANIFEST:
        case dfuMANIFEST_WAIT_RESET: return {};
        case dfuMANIFEST_SYNC:
        // The unit sets the pace: time-out bytes 0x64, 0, 0 mean 100 ms. A time-out of 0 still
        // sleeps 1 ms, so the polls are not used up at once.
        case dfuDNBUSY: device.transport().clock().sleepMs(std::max<std::uint32_t>(1, status.pollTimeoutMs())); break;
        default:
            //: %1 and %2 are the unit's DFU state and status, such as dfuERROR and errTARGET.
            return dfuFailure(DFU_ERR_DEVICE_STATE,
                              fillIn(translate("LeaveDfu", "The unit did not leave DFU mode: it answered %1 (%2)."),
                                     dfuStateName(status.state), dfuStatusName(status.statusCode)));
        }
    }
    //: %1 is the unit's DFU state, such as dfuDNBUSY.
    return dfuFailure(
        DFU_ERR_TIMEOUT,
        fillIn(translate("LeaveDfu", "The unit did not leave DFU mode: it stayed in %1."), dfuStateName(status.state)));
}

} // namespace gpsu
