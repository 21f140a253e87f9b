#pragma once
// Background erase and write operations as the window launches them
// (STDFUPRT_CreateMappingFromDevice, STDFUFILES_*, STDFUPRT_LaunchOperation), watched
// until they end, within a deadline.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "device/stdfufiles.h"
#include "device/stdfuprt.h"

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
                  DWORD operation);
    ~PreparedImage();
    PreparedImage(const PreparedImage&) = delete;
    PreparedImage& operator=(const PreparedImage&) = delete;

    DFU_IMAGE get() const { return image_; }
    DWORD operation() const { return operation_; }
    bool ok() const { return ok_; }

private:
    DFU_IMAGE image_ = nullptr;
    DWORD operation_;
    bool ok_ = false;
};

struct OperationOutcome {
    DWORD status = 0;                // what GetOperationStatus answered once it had ended
    std::string errorText;           // the record's
    std::uint8_t percent = 0;        // the record's at the end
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
