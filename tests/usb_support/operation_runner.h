#pragma once
// Background erase and write operations as the update launches them (the unit's memory
// layouts, an image prepared against one, a BackgroundOperation), watched until they
// end, within a deadline.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/background_operation.h"
#include "device/dfu_file.h"

namespace gpsu::test {

struct Element {
    std::uint32_t address = 0;
    std::vector<std::uint8_t> data;
};

// n bytes that differ from their neighbours and from the patterned flash.
std::vector<std::uint8_t> elementBytes(std::size_t n, std::uint8_t seed);

// An image of the elements for one alternate setting, prepared for an operation against
// the memory mapping read from the unit at path. Fails the test if any step fails.
class PreparedImage {
public:
    PreparedImage(const std::string& path, std::uint8_t alternate, const std::vector<Element>& elements,
                  ImageOperation operation);

    const std::shared_ptr<const DfuImage>& get() const { return image_; }
    ImageOperation operation() const { return operation_; }
    bool ok() const { return image_ != nullptr; }

private:
    std::shared_ptr<const DfuImage> image_;
    ImageOperation operation_;
};

struct OperationOutcome {
    Status status;                   // the operation's once it had ended
    std::string errorText;           // its failure's text
    std::uint8_t percent = 0;        // at the end
    std::uint8_t highestPercent = 0; // the highest it ever told
    bool ended = false;              // it ended by itself before the deadline
    std::chrono::milliseconds took{0};
};

// Launches the operation on the unit at path and waits for it to end; past the
// deadline it is stopped.
OperationOutcome runOperation(const std::string& path, const PreparedImage& image,
                              std::chrono::milliseconds deadline = std::chrono::seconds(120));

// Erase, then write, the elements; true when both succeeded.
bool eraseAndWrite(const std::string& path, std::uint8_t alternate, const std::vector<Element>& elements);

} // namespace gpsu::test
