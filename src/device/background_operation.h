#pragma once
// An erase or a write of a prepared image, running on a thread of its own. Its percent
// is published atomically; it reaches 100 only when all the work was done, and a unit
// that fails, vanishes or stops answering ends it in an error instead.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "device/dfu_file.h"
#include "device/dfu_types.h"

namespace gpsu {

class BackgroundOperation {
public:
    // Starts at once. image must have been prepared for operation.
    BackgroundOperation(std::string devicePath, DWORD operation, std::shared_ptr<const DfuImage> image,
                        std::function<void(std::uint8_t)> onProgress = {});
    ~BackgroundOperation(); // stops and joins
    BackgroundOperation(const BackgroundOperation&) = delete;
    BackgroundOperation& operator=(const BackgroundOperation&) = delete;

    DWORD operation() const { return operation_; }
    std::uint8_t percent() const { return percent_.load(); }
    bool finished() const { return finished_.load(); }
    // DFU_OK while running or after success; the failure's code after a failure.
    DWORD result() const;
    std::string errorText() const;

    // Asks the work to end and waits for its thread; a stopped operation that had not
    // finished ends with DFU_ERR_STOPPED.
    void stop();
    // Waits for the work to end by itself.
    void join();

private:
    void run();
    DWORD erase(class DfuDevice& device);
    DWORD write(class DfuDevice& device);
    void setPercent(std::uint64_t done, std::uint64_t total);

    const std::string path_;
    const DWORD operation_;
    const std::shared_ptr<const DfuImage> image_;
    const std::function<void(std::uint8_t)> onProgress_;
    std::atomic<std::uint8_t> percent_{0};
    std::atomic<bool> finished_{false};
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    DWORD result_ = DFU_OK;
    std::string errorText_;
    std::thread thread_;
};

} // namespace gpsu
