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
#include "util/result.h"

namespace gpsu {

class BackgroundOperation {
public:
    // Starts at once. An image that was not prepared for operation ends it in a failure
    // before the unit is opened.
    BackgroundOperation(std::string devicePath, ImageOperation operation, std::shared_ptr<const DfuImage> image,
                        std::function<void(std::uint8_t)> onProgress = {});
    ~BackgroundOperation(); // stops and joins
    BackgroundOperation(const BackgroundOperation&) = delete;
    BackgroundOperation& operator=(const BackgroundOperation&) = delete;

    ImageOperation operation() const { return operation_; }
    // The image worked on, as it was prepared.
    const std::shared_ptr<const DfuImage>& image() const { return image_; }
    std::uint8_t percent() const { return percent_.load(); }
    bool finished() const { return finished_.load(); }
    // Ok while running or after success; the failure after a failure.
    Status status() const;

    // Operations that exist now, on any thread: each is counted from its start until it
    // is destroyed, so a test can see that none was left running.
    static std::size_t count();

    // Asks the work to end and waits for its thread; a stopped operation that had not
    // finished ends with DFU_ERR_STOPPED.
    void stop();
    // Waits for the work to end by itself.
    void join();

private:
    void run();
    Status erase(class DfuDevice& device);
    Status write(class DfuDevice& device);
    void setPercent(std::uint64_t done, std::uint64_t total);

    const std::string path_;
    const ImageOperation operation_;
    const std::shared_ptr<const DfuImage> image_;
    const std::function<void(std::uint8_t)> onProgress_;
    std::atomic<std::uint8_t> percent_{0};
    std::atomic<bool> finished_{false};
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    Status status_;
    std::thread thread_;
};

} // namespace gpsu
