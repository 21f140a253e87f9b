// Any bytes: parsing must not crash, must explain every refusal, and what it accepts must
// survive being written and read again unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "device/dfu_file.h"
#include "device/dfu_types.h"

namespace {

bool sameFile(const gpsu::DfuFile& a, const gpsu::DfuFile& b) {
    if (a.vendor != b.vendor || a.product != b.product || a.device != b.device || a.images.size() != b.images.size())
        return false;
    for (std::size_t i = 0; i < a.images.size(); ++i) {
        const auto& x = a.images[i];
        const auto& y = b.images[i];
        if (x.alternate != y.alternate || x.named != y.named || x.name != y.name ||
            x.elements.size() != y.elements.size())
            return false;
        for (std::size_t j = 0; j < x.elements.size(); ++j)
            if (x.elements[j].address != y.elements[j].address || x.elements[j].data != y.elements[j].data)
                return false;
    }
    return true;
}

const gpsu::MemoryLayout& internalFlash() {
    static const gpsu::MemoryLayout mapping =
        *gpsu::parseMemoryLayout("@Internal Flash  /0x08000000/04*016Kg,01*064Kg,07*128Kg", 0);
    return mapping;
}

// Whatever the addresses, a preparation lists sectors in address order, each once.
void checkPreparation(gpsu::DfuImage image, gpsu::ImageOperation operation) {
    if (!gpsu::prepareImage(image, internalFlash(), operation)) {
        if (image.prepared) std::abort();
        return;
    }
    const auto& sectors = image.prepared->sectors;
    for (std::size_t i = 1; i < sectors.size(); ++i)
        if (sectors[i - 1].address >= sectors[i].address) std::abort();
}

void check(std::span<const std::uint8_t> input) {
    std::string error;
    const auto file = gpsu::parseDfuFile(input, &error);
    if (!file) {
        if (error.empty()) std::abort();
        return;
    }
    const auto bytes = gpsu::serializeDfuFile(*file);
    const auto again = gpsu::parseDfuFile(bytes, &error);
    if (!again || !sameFile(*file, *again)) std::abort();
    if (gpsu::serializeDfuFile(*again) != bytes) std::abort();

    for (const auto& image : file->images) {
        checkPreparation(image, gpsu::ImageOperation::Erase);
        checkPreparation(image, gpsu::ImageOperation::Write);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    check(std::span(data, size));
    // Mutations almost never keep the CRC right, which would stop the fuzzer at the CRC
    // check: try each input a second time with its CRC made right.
    if (size >= 4) {
        std::vector<std::uint8_t> sealed(data, data + size);
        const std::uint32_t crc = gpsu::dfuCrc(std::span(sealed).first(size - 4));
        for (int i = 0; i < 4; ++i) sealed[size - 4 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
        check(sealed);
    }
    return 0;
}
