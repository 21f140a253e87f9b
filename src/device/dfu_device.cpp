#include "device/dfu_device.h"

#include <cstdio>

#include "device/dfu_failure.h"
#include "util/hex_text.h"

namespace gpsu {

namespace {

std::string unitSays(const DfuStatus& s) {
    return std::string(dfuStateName(s.state)) + " (" + dfuStatusName(s.statusCode) + ")";
}

} // namespace

DfuDevice::DfuDevice(std::unique_ptr<UsbTransport> transport)
    : transport_(std::move(transport)),
      transferSize_(std::max<std::uint16_t>(1, transport_->functionalDescriptor().wTransferSize)) {}

Failure DfuDevice::failTransfer(const char* what, const TransferResult& r) {
    const DfuError code = r.error == TransferError::NoDevice  ? DFU_ERR_NO_DEVICE
                          : r.error == TransferError::Timeout ? DFU_ERR_TIMEOUT
                          : r.error == TransferError::Access  ? DFU_ERR_ACCESS
                          : r.error == TransferError::Busy    ? DFU_ERR_BUSY
                                                              : DFU_ERR_TRANSFER;
    return dfuFailure(code, std::string(what) + " failed: " + transferErrorText(r.error) + ".");
}

std::array<std::uint8_t, 5> dfuseCommand(std::uint8_t code, std::uint32_t address) {
    return {code, std::uint8_t(address), std::uint8_t(address >> 8), std::uint8_t(address >> 16),
            std::uint8_t(address >> 24)};
}

Status DfuDevice::selectAlternate(std::uint8_t alternate, const std::string& memory) {
    const TransferResult r = transport_->setAlternate(alternate);
    if (r.ok()) return {};
    return dfuFailure(r.error == TransferError::NoDevice ? DFU_ERR_NO_DEVICE : DFU_ERR_TRANSFER,
                      "Selecting " + memory + " failed: " + transferErrorText(r.error) + ".");
}

Status DfuDevice::download(std::uint16_t block, std::span<const std::uint8_t> data) {
    TransferResult r = transport_->controlOut(DfuRequest::Dnload, block, data);
    if (!r.ok()) return failTransfer("DNLOAD", r);
    return {};
}

Result<std::size_t> DfuDevice::upload(std::uint16_t block, std::span<std::uint8_t> data) {
    TransferResult r = transport_->controlIn(DfuRequest::Upload, block, data);
    if (!r.ok()) return failTransfer("UPLOAD", r);
    return r.length;
}

Result<DfuStatus> DfuDevice::getStatus() {
    std::uint8_t raw[6] = {};
    TransferResult r = transport_->controlIn(DfuRequest::GetStatus, 0, raw);
    if (!r.ok()) return failTransfer("GETSTATUS", r);
    if (r.length < 6)
        return dfuFailure(DFU_ERR_TRANSFER, "GETSTATUS returned " + std::to_string(r.length) + " bytes instead of 6.");
    return DfuStatus{raw[0], {raw[1], raw[2], raw[3]}, raw[4], raw[5]};
}

Status DfuDevice::clearStatus() {
    TransferResult r = transport_->controlOut(DfuRequest::ClrStatus, 0, {});
    if (!r.ok()) return failTransfer("CLRSTATUS", r);
    return {};
}

Status DfuDevice::abort() {
    TransferResult r = transport_->controlOut(DfuRequest::Abort, 0, {});
    if (!r.ok()) return failTransfer("ABORT", r);
    return {};
}

Result<std::uint8_t> DfuDevice::getState() {
    std::uint8_t raw = 0;
    TransferResult r = transport_->controlIn(DfuRequest::GetState, 0, std::span(&raw, 1));
    if (!r.ok()) return failTransfer("GETSTATE", r);
    if (r.length < 1) return dfuFailure(DFU_ERR_TRANSFER, "GETSTATE returned no byte.");
    return raw;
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

Result<DfuStatus> DfuDevice::pollStatus(const char* notReached, std::uint32_t minPauseMs,
                                        const std::function<Result<Next>(const DfuStatus&)>& step) {
    const std::uint64_t start = transport_->clock().nowMs();
    DfuStatus status;
    for (unsigned tries = 0; tries < bound_.maxTries; ++tries) {
        if (stopped()) return dfuFailure(DFU_ERR_STOPPED, "Stopped.");
        Result<DfuStatus> read = getStatus();
        if (!read) return read;
        status = *read;
        const Result<Next> next = step(status);
        if (!next) return next.failure();
        if (*next == Next::Done) return status;
        if (*next == Next::AskAgain) continue;
        if (boundUsed(start)) break;
        // DFU asks the host to wait this long before the next GETSTATUS.
        if (!pause(start, std::max(minPauseMs, status.pollTimeoutMs()))) return dfuFailure(DFU_ERR_STOPPED, "Stopped.");
    }
    return timedOut(status, notReached);
}

Status DfuDevice::toIdle() {
    // A busy unit that asks for no pause is still given a millisecond, so that leaving
    // dfuDNBUSY is waited for rather than polled at full speed.
    return pollStatus("did not return to dfuIDLE", 1,
                      [this](const DfuStatus& status) -> Result<Next> {
                          switch (status.state) {
                          case dfuIDLE: return Next::Done;
                          case dfuERROR: {
                              // The only state a clear is for: ST's stack answers a clear in any
                              // other state by going to dfuERROR.
                              const Status cleared = clearStatus();
                              if (!cleared) return cleared.failure();
                              return Next::AskAgain;
                          }
                          case dfuDNLOAD_IDLE:
                          case dfuUPLOAD_IDLE:
                          case dfuDNLOAD_SYNC:
                          case dfuMANIFEST_SYNC: {
                              const Status aborted = abort();
                              if (!aborted) return aborted.failure();
                              return Next::AskAgain;
                          }
                          case dfuDNBUSY:
                          case dfuMANIFEST: return Next::WaitPollTimeout;
                          default:
                              return dfuFailure(DFU_ERR_DEVICE_STATE, std::string("The unit is in state ") +
                                                                          dfuStateName(status.state) +
                                                                          " and cannot be used for DFU.");
                          }
                      })
        .status();
}

Result<DfuStatus> DfuDevice::waitAfterDownload() {
    return pollStatus("stayed busy too long", 0, [](const DfuStatus& status) -> Result<Next> {
        if (status.state == dfuERROR)
            return dfuFailure(DFU_ERR_DEVICE_ERROR,
                              std::string("The unit reported an error: ") + dfuStatusName(status.statusCode) + ".");
        if (status.state != dfuDNBUSY && status.state != dfuDNLOAD_SYNC) return Next::Done;
        return Next::WaitPollTimeout;
    });
}

Failure DfuDevice::timedOut(const DfuStatus& last, const char* what) {
    return dfuFailure(DFU_ERR_TIMEOUT, std::string("The unit ") + what + " (it last said " + unitSays(last) + ").");
}

Status DfuDevice::command(std::span<const std::uint8_t> bytes, const char* what) {
    return downloadAndWait(0, bytes, std::string(what) + ": ");
}

Status DfuDevice::programBlock(std::uint16_t block, std::span<const std::uint8_t> data) {
    return downloadAndWait(block, data, "Block " + std::to_string(block) + ": ");
}

Status DfuDevice::downloadAndWait(std::uint16_t block, std::span<const std::uint8_t> bytes, const std::string& prefix) {
    const Status sent = download(block, bytes);
    if (!sent) return dfuFailureIn(prefix, sent.failure());
    const Result<DfuStatus> status = waitAfterDownload();
    if (!status) return dfuFailureIn(prefix, status.failure());
    if (status->state != dfuDNLOAD_IDLE)
        return dfuFailure(DFU_ERR_DEVICE_STATE, prefix + "the unit answered " + unitSays(*status) + ".");
    return {};
}

Status DfuDevice::setAddress(std::uint32_t address) {
    return command(dfuseCommand(DFUSE_CMD_SET_ADDRESS, address), ("Set address " + hexNumber(address)).c_str());
}

Status DfuDevice::erasePage(std::uint32_t address) {
    return command(dfuseCommand(DFUSE_CMD_ERASE, address), ("Erase at " + hexNumber(address)).c_str());
}

Status DfuDevice::massErase() {
    const std::uint8_t bytes[1] = {DFUSE_CMD_ERASE};
    return command(bytes, "Mass erase");
}

} // namespace gpsu
