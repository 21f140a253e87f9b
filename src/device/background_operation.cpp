#include "device/background_operation.h"

#include <algorithm>

#include "device/dfu_device.h"
#include "device/dfu_error.h"
#include "device/discovery.h"

namespace gpsu {

BackgroundOperation::BackgroundOperation(std::string devicePath, DWORD operation, std::shared_ptr<const DfuImage> image,
                                         std::function<void(std::uint8_t)> onProgress)
    : path_(std::move(devicePath)), operation_(operation), image_(std::move(image)),
      onProgress_(std::move(onProgress)) {
    thread_ = std::thread([this] { run(); });
}

BackgroundOperation::~BackgroundOperation() { stop(); }

DWORD BackgroundOperation::result() const {
    std::lock_guard lock(mutex_);
    return result_;
}

std::string BackgroundOperation::errorText() const {
    std::lock_guard lock(mutex_);
    return errorText_;
}

void BackgroundOperation::stop() {
    stop_ = true;
    join();
}

void BackgroundOperation::join() {
    if (thread_.joinable()) thread_.join();
}

void BackgroundOperation::setPercent(std::uint64_t done, std::uint64_t total) {
    // 100 is kept for "all done", which run() sets after the last step succeeded.
    std::uint64_t p = total ? done * 100 / total : 0;
    const auto percent = std::uint8_t(std::min<std::uint64_t>(p, 99));
    if (percent_.exchange(percent) != percent && onProgress_) onProgress_(percent);
}

void BackgroundOperation::run() {
    DWORD code = DFU_OK;
    DWORD openCode = DFU_OK;
    auto transport = openDfuInterface(path_, &openCode);
    if (!transport) {
        code = openCode;
    } else {
        DfuDevice device(std::move(transport));
        device.setStopFlag(&stop_);
        const std::uint8_t alternate = image_->prepared ? image_->prepared->mapping.nAlternate : image_->alternate;
        code = device.selectAlternate(alternate, "the memory");
        if (code == DFU_OK && (code = device.toIdle()) == DFU_OK) {
            code = operation_ == OPERATION_ERASE ? erase(device) : write(device);
            // Leave the unit ready for whatever comes next.
            if (code == DFU_OK) code = device.toIdle();
        }
    }
    {
        std::lock_guard lock(mutex_);
        result_ = code;
        if (code != DFU_OK) errorText_ = dfuLastError();
    }
    if (code == DFU_OK) {
        percent_ = 100;
        if (onProgress_) onProgress_(100);
    }
    finished_ = true;
}

DWORD BackgroundOperation::erase(DfuDevice& device) {
    const auto& sectors = image_->prepared->sectors;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        if (stop_) return dfuFail(DFU_ERR_STOPPED, "Stopped.");
        DWORD code = device.erasePage(sectors[i].dwStartAddress);
        if (code != DFU_OK) return code;
        setPercent(i + 1, sectors.size());
    }
    return DFU_OK;
}

DWORD BackgroundOperation::write(DfuDevice& device) {
    const std::uint64_t total = image_->dataSize();
    const std::uint32_t blockSize = device.transferSize();
    std::uint64_t done = 0;
    for (const DfuElement& element : image_->elements) {
        std::uint32_t offset = 0;
        std::uint16_t block = 0;
        while (offset < element.data.size()) {
            if (stop_) return dfuFail(DFU_ERR_STOPPED, "Stopped.");
            // One pointer per element, then the block number counts on; the pointer is
            // set again before the 16-bit block number would run out.
            if (block == 0 || block == 0xFFFF) {
                DWORD code = device.setAddress(element.address + offset);
                if (code != DFU_OK) return code;
                block = 2;
            }
            const std::uint32_t length =
                std::min<std::uint32_t>(blockSize, std::uint32_t(element.data.size()) - offset);
            DWORD code = device.programBlock(block, std::span(element.data).subspan(offset, length));
            if (code != DFU_OK) return code;
            offset += length;
            ++block;
            done += length;
            setPercent(done, total);
        }
    }
    return DFU_OK;
}

} // namespace gpsu
