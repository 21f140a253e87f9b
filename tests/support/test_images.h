#pragma once
// Data for tests and the .dfu files made of it: bytes that show where they came from (no
// two nearby blocks alike), written as images the way the tool reads them.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "device/dfu_file.h"

namespace gpsu::test {

// n bytes that differ from their neighbours and from the same offset of other seeds.
inline std::vector<std::uint8_t> pattern(std::size_t n, std::uint8_t seed) {
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = std::uint8_t(seed + i * 13 + (i >> 9));
    return v;
}

struct Image {
    std::uint8_t alternate;
    std::vector<DfuElement> elements;
};

// A .dfu file of these images (vendor 0483, product DF11, each named "image"); its path.
inline std::string writeDfu(const std::filesystem::path& path, const std::vector<Image>& images) {
    DfuFile file;
    file.vendor = 0x0483;
    file.product = 0xDF11;
    for (const Image& i : images) {
        DfuImage image;
        image.alternate = i.alternate;
        image.named = true;
        image.name = "image";
        image.elements = i.elements;
        file.images.push_back(std::move(image));
    }
    std::string error;
    if (!writeDfuFile(path, file, &error)) ADD_FAILURE() << error;
    return path.string();
}

// A .dfu file of one image.
inline std::string writeDfu(const std::filesystem::path& path, std::uint8_t alternate,
                            const std::vector<DfuElement>& elements) {
    return writeDfu(path, std::vector<Image>{{alternate, elements}});
}

} // namespace gpsu::test
