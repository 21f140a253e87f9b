/*
 * Prepares images for a unit's memory and runs background operations with them to an end or a
 * deadline. PreparedImage reads the layouts from the unit and fits the elements to one of them;
 * runOperation starts the operation, polls it and collects the outcome; eraseAndWrite chains the
 * two.
 */
#include "usb_support/operation_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "device/layout_reader.h"

namespace gpsu::test {

std::vector<std::uint8_t> elementBytes(std::size_t n, std::uint8_t seed) {
    std::vector<std::uint8_t> v(n);
    // The i >> 7 term keeps the bytes from repeating every 256: with seed 0, byte 0 is 0x5A and
    // byte 256 is 0x60.
    for (std::size_t i = 0; i < n; ++i) v[i] = std::uint8_t(seed ^ (i * 29 + (i >> 7) * 3 + 0x5A));
    return v;
}

PreparedImage::PreparedImage(const std::string& path, std::uint8_t alternate, const std::vector<Element>& elements,
                             ImageOperation operation)
    : operation_(operation) {
    const auto layouts = readMemoryLayouts(path);
    if (!layouts) {
        ADD_FAILURE() << "mapping of " << path << ": " << layouts.text();
        return;
    }
    if (alternate >= layouts->size()) {
        ADD_FAILURE() << "the unit has no alternate setting " << int(alternate);
        return;
    }
    auto image = std::make_shared<DfuImage>();
    image->alternate = alternate;
    for (const Element& element : elements) image->elements.push_back({element.address, element.data});
    std::string error;
    if (!prepareImage(*image, (*layouts)[alternate], operation, &error)) {
        ADD_FAILURE() << "preparing the image: " << error;
        return;
    }
    // Set last, so ok() stays false after each early return above.
    image_ = std::move(image);
}

OperationOutcome runOperation(const std::string& path, const PreparedImage& image, std::chrono::milliseconds deadline) {
    OperationOutcome outcome;
    // Shared with the callback, which holds its own reference to the counter.
    auto highest = std::make_shared<std::atomic<std::uint8_t>>(0);
    const auto start = std::chrono::steady_clock::now();
    BackgroundOperation operation(path, image.operation(), image.get(), [highest](std::uint8_t p) {
        std::uint8_t seen = highest->load();
        // A failed exchange reloads seen, so the loop ends once p is stored or a value at least as
        // high is there.
        while (p > seen && !highest->compare_exchange_weak(seen, p)) {
        }
    });
    for (;;) {
        if (operation.finished()) {
            outcome.ended = true;
            break;
        }
        if (std::chrono::steady_clock::now() - start > deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    operation.stop();
    outcome.status = operation.status();
    outcome.took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    outcome.errorText = outcome.status.text();
    outcome.percent = operation.percent();
    // The final percent counts too, so highestPercent is never below percent.
    outcome.highestPercent = std::max(highest->load(), outcome.percent);
    return outcome;
}

bool eraseAndWrite(const std::string& path, std::uint8_t alternate, const std::vector<Element>& elements) {
    // Both images are prepared before the erase starts, so a bad element fails while the flash is
    // still untouched.
    PreparedImage erase(path, alternate, elements, ImageOperation::Erase);
    PreparedImage write(path, alternate, elements, ImageOperation::Write);
    if (!erase.ok() || !write.ok()) return false;
    for (const PreparedImage* image : {&erase, &write}) {
        const OperationOutcome outcome = runOperation(path, *image);
        if (!outcome.status.ok() || outcome.percent != 100) {
            ADD_FAILURE() << (image == &erase ? "erase" : "write") << " on " << path << ": " << outcome.errorText;
            return false;
        }
    }
    return true;
}

} // namespace gpsu::test
