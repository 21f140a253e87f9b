#include "device/dfu_device.h"

#include <cstdio>

#include "device/dfu_error.h"
#include "util/hex_text.h"

namespace gpsu {

namespace {

std::string unitSays(const DFUSTATUS& s) {
    return std::string(dfuStateName(s.bState)) + " (" + dfuStatusName(s.bStatus) + ")";
}

} // namespace

DfuDevice::DfuDevice(std::unique_ptr<UsbTransport> transport)
    : transport_(std::move(transport)),
      transferSize_(std::max<std::uint16_t>(1, transport_->functionalDescriptor().wTransferSize)) {}

DWORD DfuDevice::failTransfer(const char* what, const TransferResult& r) {
    DWORD code = r.error == TransferError::NoDevice  ? DFU_ERR_NO_DEVICE
                 : r.error == TransferError::Timeout ? DFU_ERR_TIMEOUT
                 : r.error == TransferError::Access  ? DFU_ERR_ACCESS
                 : r.error == TransferError::Busy    ? DFU_ERR_BUSY
                                                     : DFU_ERR_TRANSFER;
    return dfuFail(code, std::string(what) + " failed: " + transferErrorText(r.error) + ".");
}

std::array<std::uint8_t, 5> dfuseCommand(std::uint8_t code, std::uint32_t address) {
    return {code, std::uint8_t(address), std::uint8_t(address >> 8), std::uint8_t(address >> 16),
            std::uint8_t(address >> 24)};
}

DWORD DfuDevice::selectAlternate(std::uint8_t alternate, const std::string& memory) {
    const TransferResult r = transport_->setAlternate(alternate);
    if (r.ok()) return DFU_OK;
    return dfuFail(r.error == TransferError::NoDevice ? DFU_ERR_NO_DEVICE : DFU_ERR_TRANSFER,
                   "Selecting " + memory + " failed: " + transferErrorText(r.error) + ".");
}

DWORD DfuDevice::download(std::uint16_t block, std::span<const std::uint8_t> data) {
    TransferResult r = transport_->controlOut(DfuRequest::Dnload, block, data);
    if (!r.ok()) return failTransfer("DNLOAD", r);
    return DFU_OK;
}

DWORD DfuDevice::upload(std::uint16_t block, std::span<std::uint8_t> data, std::size_t* received) {
    TransferResult r = transport_->controlIn(DfuRequest::Upload, block, data);
    if (received) *received = r.length;
    if (!r.ok()) return failTransfer("UPLOAD", r);
    return DFU_OK;
}

DWORD DfuDevice::getStatus(DFUSTATUS& status) {
    std::uint8_t raw[6] = {};
    TransferResult r = transport_->controlIn(DfuRequest::GetStatus, 0, raw);
    if (!r.ok()) return failTransfer("GETSTATUS", r);
    if (r.length < 6)
        return dfuFail(DFU_ERR_TRANSFER, "GETSTATUS returned " + std::to_string(r.length) + " bytes instead of 6.");
    status = DFUSTATUS{raw[0], {raw[1], raw[2], raw[3]}, raw[4], raw[5]};
    return DFU_OK;
}

DWORD DfuDevice::clearStatus() {
    TransferResult r = transport_->controlOut(DfuRequest::ClrStatus, 0, {});
    if (!r.ok()) return failTransfer("CLRSTATUS", r);
    return DFU_OK;
}

DWORD DfuDevice::abort() {
    TransferResult r = transport_->controlOut(DfuRequest::Abort, 0, {});
    if (!r.ok()) return failTransfer("ABORT", r);
    return DFU_OK;
}

DWORD DfuDevice::getState(std::uint8_t& state) {
    std::uint8_t raw = 0;
    TransferResult r = transport_->controlIn(DfuRequest::GetState, 0, std::span(&raw, 1));
    if (!r.ok()) return failTransfer("GETSTATE", r);
    if (r.length < 1) return dfuFail(DFU_ERR_TRANSFER, "GETSTATE returned no byte.");
    state = raw;
    return DFU_OK;
}

bool DfuDevice::pause(std::uint64_t startMs, std::uint32_t askedMs) {
    Clock& clock = transport_->clock();
    const std::uint64_t elapsed = clock.nowMs() - startMs;
    std::uint64_t wait = std::min<std::uint64_t>(askedMs, bound_.maxMs > elapsed ? bound_.maxMs - elapsed : 0);
    // A unit may ask for hours (the poll time-out has 24 bits): the wait never goes past
    // its bound, and a stop from another thread ends it within a slice.
    while (wait > 0) {
        if (stopped()) return false;
        const std::uint64_t slice = std::min<std::uint64_t>(wait, PAUSE_SLICE_MS);
        clock.sleepMs(slice);
        wait -= slice;
    }
    return !stopped();
}

bool DfuDevice::boundUsed(std::uint64_t startMs) const { return transport_->clock().nowMs() - startMs >= bound_.maxMs; }

DWORD DfuDevice::pollStatus(const char* notReached, std::uint32_t minPauseMs,
                            const std::function<DWORD(const DFUSTATUS&)>& step, DFUSTATUS* last) {
    const std::uint64_t start = transport_->clock().nowMs();
    DFUSTATUS status;
    for (unsigned tries = 0; tries < bound_.maxTries; ++tries) {
        if (stopped()) return dfuFail(DFU_ERR_STOPPED, "Stopped.");
        DWORD r = getStatus(status);
        if (r != DFU_OK) return r;
        if (last) *last = status;
        r = step(status);
        if (r == ASK_AGAIN) continue;
        if (r != WAIT_POLL_TIMEOUT) return r;
        if (boundUsed(start)) break;
        // DFU asks the host to wait this long before the next GETSTATUS.
        if (!pause(start, std::max(minPauseMs, status.pollTimeoutMs()))) return dfuFail(DFU_ERR_STOPPED, "Stopped.");
    }
    return timedOut(status, notReached);
}

DWORD DfuDevice::toIdle() {
    // A busy unit that asks for no pause is still given a millisecond, so that leaving
    // dfuDNBUSY is waited for rather than polled at full speed.
    return pollStatus("did not return to dfuIDLE", 1, [this](const DFUSTATUS& status) -> DWORD {
        switch (status.bState) {
        case dfuIDLE: return DFU_OK;
        case dfuERROR: {
            // The only state a clear is for: ST's stack answers a clear in any other
            // state by going to dfuERROR.
            const DWORD r = clearStatus();
            return r == DFU_OK ? ASK_AGAIN : r;
        }
        case dfuDNLOAD_IDLE:
        case dfuUPLOAD_IDLE:
        case dfuDNLOAD_SYNC:
        case dfuMANIFEST_SYNC: {
            const DWORD r = abort();
            return r == DFU_OK ? ASK_AGAIN : r;
        }
        case dfuDNBUSY:
        case dfuMANIFEST: return WAIT_POLL_TIMEOUT;
        default:
            return dfuFail(DFU_ERR_DEVICE_STATE, std::string("The unit is in state ") + dfuStateName(status.bState) +
                                                     " and cannot be used for DFU.");
        }
    });
}

DWORD DfuDevice::waitAfterDownload(DFUSTATUS* last) {
    return pollStatus(
        "stayed busy too long", 0,
        [](const DFUSTATUS& status) -> DWORD {
            if (status.bState == dfuERROR)
                return dfuFail(DFU_ERR_DEVICE_ERROR,
                               std::string("The unit reported an error: ") + dfuStatusName(status.bStatus) + ".");
            if (status.bState != dfuDNBUSY && status.bState != dfuDNLOAD_SYNC) return DFU_OK;
            return WAIT_POLL_TIMEOUT;
        },
        last);
}

DWORD DfuDevice::timedOut(const DFUSTATUS& last, const char* what) {
    return dfuFail(DFU_ERR_TIMEOUT, std::string("The unit ") + what + " (it last said " + unitSays(last) + ").");
}

DWORD DfuDevice::command(std::span<const std::uint8_t> bytes, const char* what) {
    DWORD r = download(0, bytes);
    if (r != DFU_OK) return dfuFail(r, std::string(what) + ": " + dfuLastError());
    DFUSTATUS status;
    r = waitAfterDownload(&status);
    if (r != DFU_OK) return dfuFail(r, std::string(what) + ": " + dfuLastError());
    if (status.bState != dfuDNLOAD_IDLE)
        return dfuFail(DFU_ERR_DEVICE_STATE, std::string(what) + ": the unit answered " + unitSays(status) + ".");
    return DFU_OK;
}

DWORD DfuDevice::programBlock(std::uint16_t block, std::span<const std::uint8_t> data) {
    const std::string what = "Block " + std::to_string(block) + ": ";
    DWORD r = download(block, data);
    if (r != DFU_OK) return dfuFail(r, what + dfuLastError());
    DFUSTATUS status;
    if ((r = waitAfterDownload(&status)) != DFU_OK) return dfuFail(r, what + dfuLastError());
    if (status.bState != dfuDNLOAD_IDLE)
        return dfuFail(DFU_ERR_DEVICE_STATE, what + "the unit answered " + unitSays(status) + ".");
    return DFU_OK;
}

DWORD DfuDevice::setAddress(std::uint32_t address) {
    return command(dfuseCommand(DFUSE_CMD_SET_ADDRESS, address), ("Set address " + hexNumber(address)).c_str());
}

DWORD DfuDevice::erasePage(std::uint32_t address) {
    return command(dfuseCommand(DFUSE_CMD_ERASE, address), ("Erase at " + hexNumber(address)).c_str());
}

DWORD DfuDevice::massErase() {
    const std::uint8_t bytes[1] = {DFUSE_CMD_ERASE};
    return command(bytes, "Mass erase");
}

} // namespace gpsu
