/*
 * Erases or writes a unit on a worker thread that the constructor starts. run() opens the
 * interface, selects the image's alternate setting, brings the unit to dfuIDLE and hands the
 * device to erase() or write(), keeping the first failure as the outcome. The threads share the
 * atomics and, under the mutex, the status; stop_ is read here between steps and by the device in
 * its waits.
 */
#include "device/background_operation.h"

#include <algorithm>

#include "device/dfu_device.h"
#include "device/dfu_failure.h"
#include "device/discovery.h"
#include "util/translation.h"

namespace gpsu {

namespace {
std::atomic<std::size_t> existing{0};
} // namespace

BackgroundOperation::BackgroundOperation(std::string devicePath, ImageOperation operation,
                                         std::shared_ptr<const DfuImage> image,
                                         std::function<void(std::uint8_t)> onProgress)
    : path_(std::move(devicePath)), operation_(operation), image_(std::move(image)),
      onProgress_(std::move(onProgress)) {
    ++existing;
    // Started in the body, after every member is initialised, because run() reads them at once
    // from the other thread.
    thread_ = std::thread([this] { run(); });
}

BackgroundOperation::~BackgroundOperation() {
    stop();
    --existing;
}

std::size_t BackgroundOperation::count() { return existing.load(); }

Status BackgroundOperation::status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void BackgroundOperation::stop() {
    stop_ = true;
    join();
}

void BackgroundOperation::join() {
    // False after a first join, so stop() followed by the destructor joins once. Calling this from
    // onProgress_ would make the worker wait for itself.
    if (thread_.joinable()) thread_.join();
}

void BackgroundOperation::setPercent(std::uint64_t done, std::uint64_t total) {
    // 100 is kept for "all done", which run() sets after the last step succeeded.
    std::uint64_t p = total ? done * 100 / total : 0;
    const auto percent = std::uint8_t(std::min<std::uint64_t>(p, 99));
    // exchange() gives the old value, so the callback runs only on a change: going from 501 to 509
    // of 1000 stays at 50 and is silent.
    if (percent_.exchange(percent) != percent && onProgress_) onProgress_(percent);
}

void BackgroundOperation::run() {
    Status outcome;
    // An image that was not prepared for this operation has no sectors or checks to go by.
    auto transport = !image_->prepared || image_->prepared->operation != operation_
                         ? Result<std::unique_ptr<UsbTransport>>(dfuFailure(
                               DFU_ERR_BAD_PARAMETER,
                               translate("BackgroundOperation", "The image was not prepared for this operation.")))
                         : openDfuInterface(path_);
    if (!transport) {
        outcome = transport.status();
    } else {
        DfuDevice device(std::move(*transport));
        device.setStopFlag(&stop_);
        outcome =
            device.selectAlternate(image_->prepared->mapping.alternate, translate("BackgroundOperation", "the memory"));
        if (outcome && (outcome = device.toIdle())) {
            outcome = operation_ == ImageOperation::Erase ? erase(device) : write(device);
            // Leave the unit ready for whatever comes next.
            if (outcome) outcome = device.toIdle();
        }
    }
    // Read before the move below, after which outcome no longer tells.
    const bool done = outcome.ok();
    {
        std::lock_guard lock(mutex_);
        status_ = std::move(outcome);
    }
    if (done) {
        percent_ = 100;
        if (onProgress_) onProgress_(100);
    }
    // Set last: whoever sees it true finds the final status and percent, and the last callback has
    // returned.
    finished_ = true;
}

Status BackgroundOperation::erase(DfuDevice& device) {
    const auto& sectors = image_->prepared->sectors;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        if (stop_) return dfuFailure(DFU_ERR_STOPPED, translate("BackgroundOperation", "Stopped."));
        if (Status erased = device.erasePage(sectors[i].address); !erased) return erased;
        setPercent(i + 1, sectors.size());
    }
    return {};
}

Status BackgroundOperation::write(DfuDevice& device) {
    const std::uint64_t total = image_->dataSize();
    const std::uint32_t blockSize = device.transferSize();
    std::uint64_t done = 0;
    for (const DfuElement& element : image_->elements) {
        std::uint32_t offset = 0;
        std::uint16_t block = 0;
        while (offset < element.data.size()) {
            if (stop_) return dfuFailure(DFU_ERR_STOPPED, translate("BackgroundOperation", "Stopped."));
            // One pointer per element, then the block number counts on; the pointer is
            // set again before the 16-bit block number would run out.
            if (block == 0 || block == 0xFFFF) {
                if (Status set = device.setAddress(element.address + offset); !set) return set;
                // DfuSe puts data block n at the pointer plus (n - 2) times the transfer size, so
                // block 2 lands exactly on the address just set.
                block = 2;
            }
            // Only an element's last block may be short: 5000 bytes at a block size of 2048 go as
            // 2048, 2048 and 904.
            const std::uint32_t length =
                std::min<std::uint32_t>(blockSize, std::uint32_t(element.data.size()) - offset);
            if (Status programmed = device.programBlock(block, std::span(element.data).subspan(offset, length));
                !programmed)
                return programmed;
            offset += length;
            ++block;
            done += length;
            setPercent(done, total);
        }
    }
    return {};
}

} // namespace gpsu
