#include "device/dfu_device.h"

#include <cstdio>

#include "device/dfu_failure.h"
#include "util/hex_text.h"
#include "util/translation.h"

namespace gpsu {

namespace {

// The unit's state and status as DFU names them: the names are the protocol's own, in
// every language.
std::string unitSays(const DfuStatus& s) {
    return std::string(dfuStateName(s.state)) + " (" + dfuStatusName(s.statusCode) + ")";
}

} // namespace

std::string alternateSettingText(unsigned alternate) {
    //: A memory of the unit, by the USB alternate setting that reaches it.
    return fillIn(translate("DfuDevice", "alternate setting %1"), alternate);
}

DfuDevice::DfuDevice(std::unique_ptr<UsbTransport> transport)
    : transport_(std::move(transport)),
      transferSize_(std::max<std::uint16_t>(1, transport_->functionalDescriptor().wTransferSize)) {}

Failure DfuDevice::failTransfer(const char* what, const TransferResult& r) {
    const DfuError code = r.error == TransferError::NoDevice  ? DFU_ERR_NO_DEVICE
                          : r.error == TransferError::Timeout ? DFU_ERR_TIMEOUT
                          : r.error == TransferError::Access  ? DFU_ERR_ACCESS
                          : r.error == TransferError::Busy    ? DFU_ERR_BUSY
                                                              : DFU_ERR_TRANSFER;
    //: %1 is a DFU request's name (DNLOAD, GETSTATUS ...), %2 why it failed.
    return dfuFailure(code, fillIn(translate("DfuDevice", "%1 failed: %2."), what, transferErrorText(r.error)));
}

std::array<std::uint8_t, 5> dfuseCommand(std::uint8_t code, std::uint32_t address) {
    return {code, std::uint8_t(address), std::uint8_t(address >> 8), std::uint8_t(address >> 16),
            std::uint8_t(address >> 24)};
}

Status DfuDevice::selectAlternate(std::uint8_t alternate, const std::string& memory) {
    const TransferResult r = transport_->setAlternate(alternate);
    if (r.ok()) return {};
    return dfuFailure(r.error == TransferError::NoDevice ? DFU_ERR_NO_DEVICE : DFU_ERR_TRANSFER,
                      //: %1 names a memory of the unit ("alternate setting 1", "the firmware memory").
                      fillIn(translate("DfuDevice", "Selecting %1 failed: %2."), memory, transferErrorText(r.error)));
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
        return dfuFailure(DFU_ERR_TRANSFER,
                          fillIn(translate("DfuDevice", "GETSTATUS returned %1 bytes instead of 6."), r.length));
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
    if (r.length < 1) return dfuFailure(DFU_ERR_TRANSFER, translate("DfuDevice", "GETSTATE returned no byte."));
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

Result<DfuStatus> DfuDevice::pollStatus(const std::string& notReached, std::uint32_t minPauseMs,
                                        const std::function<Result<Next>(const DfuStatus&)>& step) {
    const std::uint64_t start = transport_->clock().nowMs();
    DfuStatus status;
    for (unsigned tries = 0; tries < bound_.maxTries; ++tries) {
        if (stopped()) return dfuFailure(DFU_ERR_STOPPED, translate("DfuDevice", "Stopped."));
        Result<DfuStatus> read = getStatus();
        if (!read) return read;
        status = *read;
        const Result<Next> next = step(status);
        if (!next) return next.failure();
        if (*next == Next::Done) return status;
        if (*next == Next::AskAgain) continue;
        if (boundUsed(start)) break;
        // DFU asks the host to wait this long before the next GETSTATUS.
        if (!pause(start, std::max(minPauseMs, status.pollTimeoutMs())))
            return dfuFailure(DFU_ERR_STOPPED, translate("DfuDevice", "Stopped."));
    }
    return dfuFailure(DFU_ERR_TIMEOUT, fillIn(notReached, unitSays(status)));
}

Status DfuDevice::toIdle() {
    // A busy unit that asks for no pause is still given a millisecond, so that leaving
    // dfuDNBUSY is waited for rather than polled at full speed.
    //: %1 is the unit's last DFU state and status, e.g. dfuDNBUSY (OK).
    return pollStatus(translate("DfuDevice", "The unit did not return to dfuIDLE (it last said %1)."), 1,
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
                              //: %1 is a DFU state's name, such as appIDLE.
                              return dfuFailure(
                                  DFU_ERR_DEVICE_STATE,
                                  fillIn(translate("DfuDevice", "The unit is in state %1 and cannot be used for DFU."),
                                         dfuStateName(status.state)));
                          }
                      })
        .status();
}

Result<DfuStatus> DfuDevice::waitAfterDownload() {
    //: %1 is the unit's last DFU state and status, e.g. dfuDNBUSY (OK).
    const std::string busy = translate("DfuDevice", "The unit stayed busy too long (it last said %1).");
    return pollStatus(busy, 0, [](const DfuStatus& status) -> Result<Next> {
        if (status.state == dfuERROR)
            //: %1 is the unit's DFU status code, such as errWRITE.
            return dfuFailure(DFU_ERR_DEVICE_ERROR, fillIn(translate("DfuDevice", "The unit reported an error: %1."),
                                                           dfuStatusName(status.statusCode)));
        if (status.state != dfuDNBUSY && status.state != dfuDNLOAD_SYNC) return Next::Done;
        return Next::WaitPollTimeout;
    });
}

Status DfuDevice::command(std::span<const std::uint8_t> bytes, const std::string& what) {
    return downloadAndWait(0, bytes, what);
}

Status DfuDevice::programBlock(std::uint16_t block, std::span<const std::uint8_t> data) {
    //: A block of data sent to the unit, by its number; a failure's text follows.
    return downloadAndWait(block, data, fillIn(translate("DfuDevice", "Block %1"), block));
}

Status DfuDevice::downloadAndWait(std::uint16_t block, std::span<const std::uint8_t> bytes, const std::string& what) {
    const Status sent = download(block, bytes);
    if (!sent) return dfuFailureIn(what, sent.failure());
    const Result<DfuStatus> status = waitAfterDownload();
    if (!status) return dfuFailureIn(what, status.failure());
    if (status->state != dfuDNLOAD_IDLE)
        //: %1 is what was being done ("Block 2", "Mass erase"), %2 the unit's DFU state and status.
        return dfuFailure(DFU_ERR_DEVICE_STATE,
                          fillIn(translate("DfuDevice", "%1: the unit answered %2."), what, unitSays(*status)));
    return {};
}

Status DfuDevice::setAddress(std::uint32_t address) {
    return command(dfuseCommand(DFUSE_CMD_SET_ADDRESS, address),
                   fillIn(translate("DfuDevice", "Set address %1"), hexNumber(address)));
}

Status DfuDevice::erasePage(std::uint32_t address) {
    return command(dfuseCommand(DFUSE_CMD_ERASE, address),
                   fillIn(translate("DfuDevice", "Erase at %1"), hexNumber(address)));
}

Status DfuDevice::massErase() {
    const std::uint8_t bytes[1] = {DFUSE_CMD_ERASE};
    return command(bytes, translate("DfuDevice", "Mass erase"));
}

} // namespace gpsu
