// The settings block's way into the unit: erase its sector, point at it, send it.

#include <algorithm>
#include <array>
#include <span>

#include "device/dfu_device.h"
#include "device/stdfu.h"
#include "device/stuapi.h"
#include "settings/settings_block.h"
#include "settings/settings_transfer.h"

namespace gpsu {

namespace {

// Closes the handle however SetOption ends.
class OpenHandle {
public:
    OpenHandle() = default;
    ~OpenHandle() {
        if (handle_) STDFU_Close(&handle_);
    }
    OpenHandle(const OpenHandle&) = delete;
    OpenHandle& operator=(const OpenHandle&) = delete;
    DFU_DEVICE* ptr() { return &handle_; }

private:
    DFU_DEVICE handle_ = nullptr;
};

// A wait on the unit, bounded in status requests and in the unit's time.
class PollBound {
public:
    explicit PollBound(Clock& clock) : clock_(clock), start_(clock.nowMs()) {}
    // Counts a status request; false once the bound is used up.
    bool another() { return ++tries_ <= SET_OPTION_POLL_TRIES && elapsed() < SET_OPTION_POLL_MS; }
    // Waits what the unit asked for, but never past the bound: a unit asking for hours
    // fails on time.
    void pause(const DFUSTATUS& status) {
        const std::uint64_t left = SET_OPTION_POLL_MS - std::min(elapsed(), SET_OPTION_POLL_MS);
        clock_.sleepMs(std::min<std::uint64_t>(status.pollTimeoutMs(), left));
    }

private:
    std::uint64_t elapsed() const { return clock_.nowMs() - start_; }
    Clock& clock_;
    std::uint64_t start_;
    int tries_ = 0;
};

// A unit often starts in dfuERROR, or was left mid-way by an earlier write: clear it
// until it says dfuIDLE. A refused clear does not end the wait: ST's loader answers a
// clear outside dfuERROR by going there, and the next clear works.
bool clearToIdle(OpenHandle& handle, Clock& clock) {
    PollBound bound(clock);
    DFUSTATUS status;
    if (STDFU_Getstatus(handle.ptr(), &status) != DFU_OK) return false;
    while (status.bState != dfuIDLE) {
        if (!bound.another()) return false;
        if (status.bState == dfuDNBUSY)
            bound.pause(status);
        else
            STDFU_Clrstatus(handle.ptr());
        if (STDFU_Getstatus(handle.ptr(), &status) != DFU_OK) return false;
    }
    return true;
}

// One download and the status requests that carry it out, until the unit says
// dfuDNLOAD-IDLE. dfuERROR means it refused the work, and it stays there until cleared:
// waiting on is pointless.
bool download(OpenHandle& handle, Clock& clock, std::span<const std::uint8_t> bytes, std::uint16_t block) {
    if (STDFU_Dnload(handle.ptr(), bytes.data(), DWORD(bytes.size()), block) != DFU_OK) return false;
    PollBound bound(clock);
    DFUSTATUS status;
    while (bound.another()) {
        if (STDFU_Getstatus(handle.ptr(), &status) != DFU_OK) return false;
        if (status.bState == dfuDNLOAD_IDLE) return true;
        if (status.bState == dfuERROR) return false;
        bound.pause(status);
    }
    return false;
}

std::array<std::uint8_t, 5> dfuseCommand(std::uint8_t code, std::uint32_t address) {
    return {code, std::uint8_t(address), std::uint8_t(address >> 8), std::uint8_t(address >> 16),
            std::uint8_t(address >> 24)};
}

} // namespace

int STUAPI::SetOption(const std::uint8_t* pBlock, std::string* pMessage) {
    std::string unused;
    std::string& message = pMessage ? *pMessage : unused;
    message.clear();
    if (!pBlock) return 0;

    // A unit that cannot be reached shows nothing: the page has nothing to tell.
    OpenHandle handle;
    if (STDFU_Open(devicePath(), handle.ptr()) != DFU_OK) return 0;
    if (STDFU_SelectCurrentConfiguration(handle.ptr(), 0, 0, SETTINGS_BLOCK_ALTERNATE) != DFU_OK) return 0;
    const auto device = dfuDeviceOf(*handle.ptr());
    if (!device) return 0;
    Clock& clock = device->transport().clock();

    // Each step needs the one before: data sent after a failed erase would be ANDed into
    // old bytes, after a failed address it would land wherever the pointer was. So the
    // first failure ends the write, with one message.
    const auto erase = dfuseCommand(DFUSE_CMD_ERASE, SETTINGS_BLOCK_ADDRESS);
    const auto address = dfuseCommand(DFUSE_CMD_SET_ADDRESS, SETTINGS_BLOCK_ADDRESS);
    const bool written = clearToIdle(handle, clock) && download(handle, clock, erase, 0) &&
                         download(handle, clock, address, 0) &&
                         download(handle, clock, std::span(pBlock, SETTINGS_BLOCK_LENGTH), 2);
    message = written ? SET_OPTION_COMPLETE : SET_OPTION_FAILED;
    return written ? 1 : 0;
}

} // namespace gpsu
