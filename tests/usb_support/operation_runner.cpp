#include "usb_support/operation_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "device/dfu_error.h"

namespace gpsu::test {

std::vector<std::uint8_t> elementBytes(std::size_t n, std::uint8_t seed) {
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = std::uint8_t(seed ^ (i * 29 + (i >> 7) * 3 + 0x5A));
    return v;
}

PreparedImage::PreparedImage(const std::string& path, std::uint8_t alternate, const std::vector<Element>& elements,
                             DWORD operation)
    : operation_(operation) {
    PMAPPING mapping = nullptr;
    DWORD count = 0;
    if (STDFUPRT_CreateMappingFromDevice(path, &mapping, &count) != DFU_OK) {
        ADD_FAILURE() << "mapping of " << path << ": " << dfuLastError();
        return;
    }
    bool good = alternate < count && STDFUFILES_CreateImage(&image_, alternate) == DFU_OK;
    for (std::size_t i = 0; good && i < elements.size(); ++i) {
        DFUIMAGEELEMENT e{elements[i].address, DWORD(elements[i].data.size()), elements[i].data.data()};
        good = STDFUFILES_SetImageElement(image_, DWORD(i), true, e) == DFU_OK;
    }
    if (good) good = STDFUFILES_FilterImageForOperation(image_, &mapping[alternate], operation, 0) == DFU_OK;
    if (!good) ADD_FAILURE() << "preparing the image: " << dfuLastError();
    STDFUPRT_DestroyMapping(&mapping);
    ok_ = good;
}

PreparedImage::~PreparedImage() {
    if (image_) STDFUFILES_DestroyImage(&image_);
}

OperationOutcome runOperation(const std::string& path, const PreparedImage& image, std::chrono::milliseconds deadline) {
    OperationOutcome outcome;
    auto highest = std::make_shared<std::atomic<std::uint8_t>>(0);
    OPERATION_RECORD record;
    record.Operation = image.operation();
    record.hImage = image.get();
    record.szDevLink = path;
    record.OnProgress = [highest](std::uint8_t p) {
        std::uint8_t seen = highest->load();
        while (p > seen && !highest->compare_exchange_weak(seen, p)) {
        }
    };
    const auto start = std::chrono::steady_clock::now();
    DWORD id = 0;
    const DWORD launched = STDFUPRT_LaunchOperation(&record, &id);
    if (launched != DFU_OK) {
        outcome.status = launched;
        outcome.errorText = dfuLastError();
        outcome.ended = true;
        return outcome;
    }
    for (;;) {
        outcome.status = STDFUPRT_GetOperationStatus(id, &record);
        if (record.Finished) {
            outcome.ended = true;
            break;
        }
        if (std::chrono::steady_clock::now() - start > deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    OPERATION_RECORD last;
    STDFUPRT_StopOperation(id, &last);
    if (!outcome.ended) outcome.status = last.ErrorCode;
    outcome.took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    outcome.errorText = record.ErrorText.empty() ? last.ErrorText : record.ErrorText;
    outcome.percent = std::max(record.Percent, last.Percent);
    outcome.highestPercent = std::max(highest->load(), outcome.percent);
    return outcome;
}

bool eraseAndWrite(const std::string& path, std::uint8_t alternate, const std::vector<Element>& elements) {
    PreparedImage erase(path, alternate, elements, OPERATION_ERASE);
    PreparedImage write(path, alternate, elements, OPERATION_WRITE);
    if (!erase.ok() || !write.ok()) return false;
    for (const PreparedImage* image : {&erase, &write}) {
        const OperationOutcome outcome = runOperation(path, *image);
        if (outcome.status != DFU_OK || outcome.percent != 100) {
            ADD_FAILURE() << (image == &erase ? "erase" : "write") << " on " << path << ": " << outcome.errorText;
            return false;
        }
    }
    return true;
}

} // namespace gpsu::test
