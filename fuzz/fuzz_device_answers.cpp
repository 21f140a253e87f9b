// A unit that answers anything: every GETSTATUS, GETSTATE and UPLOAD gets bytes and a
// length taken from the fuzz input, and any request may fail. The request layer and the
// memory reader must end every wait and never read or write outside their buffers. When
// the input runs out the unit is gone, which bounds every run.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "device/dfu_device.h"
#include "device/memory_reader.h"

namespace {

class FuzzClock final : public gpsu::Clock {
public:
    std::uint64_t nowUs() const override { return now_; }
    void sleepUs(std::uint64_t us) override { now_ += us; }

private:
    std::uint64_t now_ = 0;
};

class FuzzTransport final : public gpsu::UsbTransport {
public:
    FuzzTransport(const std::uint8_t* data, std::size_t size, std::uint16_t transferSize)
        : data_(data), size_(size), transferSize_(transferSize) {}

    gpsu::TransferResult controlOut(gpsu::DfuRequest, std::uint16_t, std::span<const std::uint8_t> d) override {
        auto error = nextError();
        if (error != gpsu::TransferError::None) return {error, 0};
        return {gpsu::TransferError::None, d.size()};
    }

    gpsu::TransferResult controlIn(gpsu::DfuRequest, std::uint16_t, std::span<std::uint8_t> d) override {
        auto error = nextError();
        if (error != gpsu::TransferError::None) return {error, 0};
        // The answer's length may be anything up to what was asked for.
        std::size_t length = std::min<std::size_t>(d.size(), take16());
        for (std::size_t i = 0; i < length; ++i) d[i] = take();
        return {gpsu::TransferError::None, length};
    }

    gpsu::TransferResult setAlternate(std::uint8_t) override { return {nextError(), 0}; }
    std::uint8_t alternateCount() const override { return 2; }
    std::optional<std::string> alternateName(std::uint8_t) override { return std::nullopt; }
    gpsu::DfuFunctionalDescriptor functionalDescriptor() const override { return {0x0B, 255, transferSize_, 0x011A}; }
    gpsu::Clock& clock() override { return clock_; }

private:
    bool exhausted() const { return at_ >= size_; }
    std::uint8_t take() { return exhausted() ? 0 : data_[at_++]; }
    std::uint16_t take16() { return std::uint16_t(take() | (take() << 8)); }
    gpsu::TransferError nextError() {
        if (exhausted()) return gpsu::TransferError::NoDevice;
        switch (take() & 0x0F) {
        case 1: return gpsu::TransferError::Stall;
        case 2: return gpsu::TransferError::Timeout;
        case 3: return gpsu::TransferError::NoDevice;
        default: return gpsu::TransferError::None;
        }
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    std::uint16_t transferSize_;
    FuzzClock clock_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    // The first bytes choose the unit's transfer size and what the host reads.
    const std::uint16_t transferSize = std::uint16_t(16 + ((data[0] | (data[1] << 8)) % 4096));
    const std::uint32_t length = std::uint32_t(data[2] | (data[3] << 8)) % (3 * transferSize + 1);
    gpsu::DfuDevice device(std::make_unique<FuzzTransport>(data + 4, size - 4, transferSize));
    gpsu::WaitBound bound;
    bound.maxTries = 64; // keeps each run short; the real bound is larger but the logic is the same
    device.setWaitBound(bound);

    // Each step's outcome is beside the point: whatever the unit answers, the next one
    // must still end cleanly.
    (void)device.toIdle();
    (void)device.setAddress(0x7F0038);
    (void)device.erasePage(0x1000);
    (void)device.waitAfterDownload();
    std::vector<std::uint8_t> out;
    // All that was asked for, or on failure no more than that.
    const bool read = gpsu::readMemoryRange(device, 1, 0x7F0000, length, out).ok();
    if (read ? out.size() != length : out.size() > length) __builtin_trap();
    return 0;
}
