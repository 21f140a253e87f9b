#pragma once
// The DfuSe file format: a prefix, one target (image) per alternate setting with its
// elements, and a 16-byte suffix ending in a CRC. All fields little-endian.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "device/dfu_types.h"
#include "device/memory_layout.h"
#include "util/result.h"

namespace gpsu {

inline constexpr std::size_t DFU_PREFIX_SIZE = 11;
inline constexpr std::size_t DFU_TARGET_PREFIX_SIZE = 274;
inline constexpr std::size_t DFU_ELEMENT_HEADER_SIZE = 8;
inline constexpr std::size_t DFU_SUFFIX_SIZE = 16;
inline constexpr std::size_t DFU_TARGET_NAME_SIZE = 255;
inline constexpr std::uint16_t DFU_BCD_DFUSE = 0x011A;
// Larger files are refused unread: no image for the unit comes near this size.
inline constexpr std::uint64_t DFU_FILE_MAX_SIZE = 256ull * 1024 * 1024;
// Elements a file may hold, all its images together. An element is one run of bytes at
// one address, so a real image has one per run of memory it fills: the unit's two
// memories have 2060 sectors between them, and even an image written in 128-byte pieces
// across the whole 8 MiB external flash has no more than this. An element costs far more
// held in memory than its 8-byte header in the file, and a file of empty ones says
// nothing; the limit keeps what any file can make us hold for elements to about 2 MiB.
// Files past it are neither read nor written.
inline constexpr std::uint64_t DFU_MAX_ELEMENTS = 65536;

struct DfuElement {
    std::uint32_t address = 0;
    std::vector<std::uint8_t> data;
};

// What FilterImageForOperation prepared an image for: the sectors of its mapping entry
// that an erase must clear (in address order, each once), or the check that every
// element lies in writeable memory.
struct DfuPreparation {
    ImageOperation operation = ImageOperation::Erase;
    MemoryLayout mapping;              // copy of the entry the image was prepared against
    std::vector<MemorySector> sectors; // erase: sectors to clear; write: sectors touched
};

struct DfuImage {
    std::uint8_t alternate = 0;
    bool named = false;
    std::string name; // at most 255 bytes
    std::vector<DfuElement> elements;
    std::optional<DfuPreparation> prepared;

    // Bytes of all elements' data together.
    std::uint64_t dataSize() const;
};

struct DfuFile {
    std::uint16_t vendor = 0;  // idVendor
    std::uint16_t product = 0; // idProduct
    std::uint16_t device = 0;  // bcdDevice
    std::vector<DfuImage> images;
};

// Parses a whole file held in memory. Every size is checked against the bytes present,
// as are the signatures, the suffix length and the CRC; on failure returns nothing and,
// if error is given, a sentence for the user.
std::optional<DfuFile> parseDfuFile(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

// The exact bytes of a file: prefix, targets, suffix with CRC.
std::vector<std::uint8_t> serializeDfuFile(const DfuFile& file);

// Reads a file's bytes whole, refusing files over DFU_FILE_MAX_SIZE, without looking at
// them: for callers that must tell a file they cannot read from one they refuse.
std::optional<std::vector<std::uint8_t>> readDfuFileBytes(const std::filesystem::path& path,
                                                          std::string* error = nullptr);

// Reads and parses a file; refuses files over 256 MiB.
std::optional<DfuFile> readDfuFile(const std::filesystem::path& path, std::string* error = nullptr);

// Writes the file atomically: the bytes go to a temporary file beside it, which then
// replaces the target, so a failure never leaves a half-written file under its name.
bool writeDfuFile(const std::filesystem::path& path, const DfuFile& file, std::string* error = nullptr);

// The DfuSe suffix CRC of bytes (reflected CRC-32, preset 0xFFFFFFFF, no final inversion).
std::uint32_t dfuCrc(std::span<const std::uint8_t> bytes);

// Checks the image against a mapping entry for an operation and records the result in
// image.prepared. Refuses (returns false, with a reason) an image whose elements reach
// outside the entry's sectors, or, for a write, touch sectors that are not writeable, or
// for an erase, sectors that are not erasable. An element without data touches nothing.
bool prepareImage(DfuImage& image, const MemoryLayout& mapping, ImageOperation operation, std::string* error = nullptr);

// Reads and checks a whole file for the update: a file that cannot be read fails with
// DFU_ERR_FILE_OPEN, one that is no usable DfuSe file (or holds more than 255 images)
// with DFU_ERR_FILE_FORMAT, each saying why. path is UTF-8.
Result<DfuFile> openDfuFile(const std::string& path);

} // namespace gpsu
