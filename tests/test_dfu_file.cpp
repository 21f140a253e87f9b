/*
 * Checks that DFU files are written, read, refused and edited as the unit's updater needs them, in
 * memory and on disk. Most format tests start from the two-image file of sampleFile: it is
 * serialized, damaged at a known offset, usually given a right size and CRC again, and parsed, and
 * the error text must name the damage. The helpers referenceCrc, put32 and reseal work on raw
 * bytes without the library, so a mistake shared by its writer and reader still shows. Later tests
 * match image elements against textual memory layouts, then build files image by image and check
 * that a failed write leaves the folder as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "device/dfu_file.h"
#include "device/dfu_image_edit.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace gpsu {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Bit by bit, to check the library's CRC without trusting zlib.
std::uint32_t referenceCrc(const std::uint8_t* data, std::size_t size) {
    // The register starts with all bits set and is returned as it stands. Plain CRC-32 would
    // invert it at the end, so this result is the complement of the usual one.
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // Negating the low bit gives a mask: 0 minus 1 is all ones, 0 minus 0 is zero. The
        // reflected polynomial is therefore mixed in only when the bit shifted out was 1, without
        // a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

std::uint32_t get32(const Bytes& bytes, std::size_t at) {
    // Little-endian. Only the top byte needs the cast: a byte is promoted to int, and 0x80 or more
    // shifted by 24 would not fit a signed int, while shifts by 8 and 16 do.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t{bytes[at + 3]} << 24;
}

// Overwrites four bytes in place, lowest first, so the vector must already reach at + 4; nothing
// is inserted and later offsets stay valid.
void put32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// After a test damaged a file on purpose, gives it a right size and CRC again, so that the
// check under test is the one that must catch it.
void reseal(Bytes& file) {
    // The size field at offset 6 counts the file without its 16-byte suffix. It has to be set
    // before the CRC, which covers it too. The file must hold at least prefix and suffix, or the
    // subtraction wraps and the writes land outside.
    put32(file, 6, static_cast<std::uint32_t>(file.size() - DFU_SUFFIX_SIZE));
    // The CRC fills the last four bytes and covers all bytes before them, the first 12 of the
    // suffix included.
    put32(file, file.size() - 4, referenceCrc(file.data(), file.size() - 4));
}

// Each byte is 7 more than the one before, modulo 256, so a shifted or truncated copy does not
// compare equal by luck. Seed 2 gives 2, 9, 16 and so on; different seeds tell the elements apart.
Bytes pattern(std::size_t size, std::uint8_t seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
    return bytes;
}

// A file that cannot be opened comes back as no bytes, the same as an empty one.
Bytes readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Replaces earlier contents. The stream is a temporary and closes at the end of the statement, so
// the bytes are in the file before the caller's next step reads it.
void writeAll(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Two images, the first named with two elements, the second unnamed with one.
DfuFile sampleFile() {
    // The two images differ in name flag, element count and data sizes, so mixing them up changes
    // the bytes. The offsets below are derived from the sizes 100, 33 and 64; change them
    // together.
    DfuFile file;
    file.vendor = 0x0483;
    file.product = 0xDF11;
    file.device = 0x2200;
    DfuImage internal;
    internal.alternate = 0;
    internal.named = true;
    internal.name = "Internal Flash";
    internal.elements = {{0x08000000, pattern(100, 1)}, {0x08004000, pattern(33, 2)}};
    DfuImage external;
    external.alternate = 1;
    external.elements = {{0x00060000, pattern(64, 3)}};
    file.images = {internal, external};
    return file;
}

// Where things lie in sampleFile's bytes.
constexpr std::size_t IMAGE1 = DFU_PREFIX_SIZE;
// Each offset is the one before plus a header and its data; an element header takes 8 bytes,
// address then size. With an 11-byte file prefix and 274-byte image headers this gives 285 here,
// 393 for ELEMENT2, 434 for IMAGE2, 708 for ELEMENT3 and 780 for SUFFIX.
constexpr std::size_t ELEMENT1 = IMAGE1 + DFU_TARGET_PREFIX_SIZE;
constexpr std::size_t ELEMENT2 = ELEMENT1 + 8 + 100;
constexpr std::size_t IMAGE2 = ELEMENT2 + 8 + 33;
constexpr std::size_t ELEMENT3 = IMAGE2 + DFU_TARGET_PREFIX_SIZE;
constexpr std::size_t SUFFIX = ELEMENT3 + 8 + 64;
// Offset inside an image header: 6 bytes of signature, 1 of alternate setting, 4 of name flag and
// 255 of name make 266. The element count follows four bytes later.
constexpr std::size_t TARGET_SIZE = 266;
constexpr std::size_t TARGET_ELEMENTS = 270;

// The counts are asserted before the loops so that no index runs past the shorter list. A failed
// ASSERT leaves only this helper, and the calling test goes on. Preparations are not compared, as
// a file does not carry them.
void expectSameFile(const DfuFile& actual, const DfuFile& expected) {
    EXPECT_EQ(actual.vendor, expected.vendor);
    EXPECT_EQ(actual.product, expected.product);
    EXPECT_EQ(actual.device, expected.device);
    ASSERT_EQ(actual.images.size(), expected.images.size());
    for (std::size_t i = 0; i < actual.images.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        const auto& a = actual.images[i];
        const auto& e = expected.images[i];
        EXPECT_EQ(a.alternate, e.alternate);
        EXPECT_EQ(a.named, e.named);
        EXPECT_EQ(a.name, e.name);
        ASSERT_EQ(a.elements.size(), e.elements.size());
        for (std::size_t j = 0; j < a.elements.size(); ++j) {
            EXPECT_EQ(a.elements[j].address, e.elements[j].address) << "element " << j;
            EXPECT_EQ(a.elements[j].data, e.elements[j].data) << "element " << j;
        }
    }
}

// ---------------------------------------------------------------------------------------
// The format in memory

TEST(DfuCrc, AgreesWithABitwiseCrcAndTheKnownCheckValue) {
    const std::string check = "123456789";
    // No bytes at all, the customary nine digits, and a length that is neither a power of two nor
    // a multiple of four, so leftover bytes at the end of a block count too.
    const Bytes inputs[] = {{}, Bytes(check.begin(), check.end()), pattern(4099, 9)};
    for (const auto& input : inputs) EXPECT_EQ(dfuCrc(input), referenceCrc(input.data(), input.size())) << input.size();
    // The CRC-32 check value 0xCBF43926, without the final inversion.
    EXPECT_EQ(dfuCrc(inputs[1]), ~0xCBF43926u);
}

// Compares against bytes spelled out by hand. A round trip alone could not catch a field that
// writer and reader both put in the wrong place.
TEST(DfuFileFormat, WritesTheExactBytes) {
    DfuFile file;
    file.vendor = 0x0483;
    file.product = 0xDF11;
    file.device = 0x0200;
    DfuImage image;
    image.alternate = 1;
    image.named = true;
    image.name = "AB";
    image.elements = {{0x08000000, {0xDE, 0xAD, 0xBE}}};
    file.images = {image};

    // 296 bytes before the suffix, one image.
    Bytes expected = {'D', 'f', 'u', 'S', 'e', 0x01, 0x28, 0x01, 0x00, 0x00, 0x01, 'T',
                      'a', 'r', 'g', 'e', 't', 0x01, 0x01, 0x00, 0x00, 0x00, 'A',  'B'};
    expected.insert(expected.end(), 253, 0x00);                         // the rest of the 255-byte name
    // The image size counts element headers and data but not the image's own 274-byte header. The
    // total before the suffix is 11 + 274 + 8 + 3 = 296, which is 0x128 and stands as 28 01 in the
    // prefix.
    const Bytes rest = {0x0B, 0x00, 0x00, 0x00,                         // dwTargetSize: 8 + 3
                        0x01, 0x00, 0x00, 0x00,                         // one element
                        0x00, 0x00, 0x00, 0x08, 0x03, 0x00, 0x00, 0x00, // at 0x08000000, 3 bytes
                        0xDE, 0xAD, 0xBE, 0x00, 0x02, 0x11, 0xDF, 0x83, 0x04, 0x1A, 0x01, // bcdDevice, PID, VID, bcdDFU
                        'U',  'F',  'D',  0x10};
    expected.insert(expected.end(), rest.begin(), rest.end());
    // Taken over everything so far, the suffix up to its length byte included, then appended
    // lowest byte first.
    const std::uint32_t crc = referenceCrc(expected.data(), expected.size());
    for (int i = 0; i < 4; ++i) expected.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));

    EXPECT_EQ(serializeDfuFile(file), expected);
}

TEST(DfuFileFormat, WritesAnUnnamedImageWithAZeroFlag) {
    DfuFile file = sampleFile();
    const Bytes bytes = serializeDfuFile(file);
    // The name flag lies 7 bytes into an image header, after the 6-byte signature and the
    // alternate setting, and takes four bytes.
    EXPECT_EQ(get32(bytes, IMAGE1 + 7), 1u);
    EXPECT_EQ(get32(bytes, IMAGE2 + 7), 0u);
    // Both elements with their headers: 108 + 41 = 149. The damage table below builds on this
    // number.
    EXPECT_EQ(get32(bytes, IMAGE1 + TARGET_SIZE), 8u + 100 + 8 + 33);
    EXPECT_EQ(bytes.size(), SUFFIX + DFU_SUFFIX_SIZE);
}

TEST(DfuFileFormat, ReadsBackWhatItWrites) {
    std::vector<std::pair<const char*, DfuFile>> files;
    files.emplace_back("two images", sampleFile());
    files.emplace_back("no image", DfuFile{0xFFFF, 0xFFFF, 0xFFFF, {}});
    DfuFile odd;
    odd.images.resize(3);
    // 255 is the largest alternate setting its single byte can hold.
    odd.images[0].alternate = 255;                            // no element at all
    // The highest address with no data must not be taken for a range that overflows, and elements
    // must come back in the order given, not sorted by address.
    odd.images[1].elements = {{0xFFFFFFFF, {}}, {0, {0x00}}}; // an empty element
    odd.images[2].named = true;
    odd.images[2].name = std::string(DFU_TARGET_NAME_SIZE, 'n'); // a name without room for NUL
    files.emplace_back("odd images", odd);

    for (const auto& [what, file] : files) {
        SCOPED_TRACE(what);
        const Bytes bytes = serializeDfuFile(file);
        std::string error;
        const auto parsed = parseDfuFile(bytes, &error);
        ASSERT_TRUE(parsed) << error;
        expectSameFile(*parsed, file);
        // Writing the parsed file again must give the same bytes, which also covers whatever
        // expectSameFile does not compare.
        EXPECT_EQ(serializeDfuFile(*parsed), bytes);
    }
}

// The sample is 796 bytes long, so a size field of 796 (with suffix) or 780 (without) is accepted.
// Their neighbours 797, 781 and 779 are refused: it is one of two exact values, not a range.
TEST(DfuFileFormat, AcceptsTheImageSizeWithOrWithoutTheSuffix) {
    const struct {
        std::int64_t declaredMinusLength;
        bool accepted;
    } cases[] = {{0, true}, {-16, true}, {-15, false}, {-17, false}, {1, false}};
    for (const auto& c : cases) {
        Bytes bytes = serializeDfuFile(sampleFile());
        // The sum is done in signed 64 bits so that the negative offsets work. Only the CRC is
        // made right afterwards, since reseal would put the size back as well.
        put32(bytes, 6, static_cast<std::uint32_t>(static_cast<std::int64_t>(bytes.size()) + c.declaredMinusLength));
        put32(bytes, bytes.size() - 4, referenceCrc(bytes.data(), bytes.size() - 4));
        std::string error;
        EXPECT_EQ(parseDfuFile(bytes, &error).has_value(), c.accepted) << c.declaredMinusLength << ": " << error;
    }
}

struct Damage {
    const char* what;
    // Runs on the serialized sample, so it may use the offsets above until it changes the length
    // itself.
    std::function<void(Bytes&)> damage;
    bool resealed; // size field and CRC made right again after the damage
    // A part of the expected error text. It ties the refusal to the intended check, as a file
    // refused for another reason fails the test.
    std::string because;
};

// Makes the body longer while the suffix stays at the end. The filler is not zero, so it cannot
// pass for empty fields.
void insertBeforeSuffix(Bytes& bytes, std::size_t count) { bytes.insert(bytes.end() - DFU_SUFFIX_SIZE, count, 0x5A); }

// The numbers follow from the sample's layout. 26 bytes is one less than prefix and suffix, 11 +
// 16. With one image announced, the second is left over: 274 + 72 = 346 bytes. The first image's
// elements take 108 + 41 = 149, so a size of 148 leaves the second element 32 of its 33 bytes.
// Files too short for a suffix must not be resealed, nor those whose CRC is the damage.
const Damage DAMAGES[] = {
    {"empty file", [](Bytes& b) { b.clear(); }, false, "The file is empty."},
    {"10 bytes", [](Bytes& b) { b.resize(10); }, false, "only 10 bytes"},
    {"one byte short of prefix and suffix", [](Bytes& b) { b.resize(26); }, false, "only 26 bytes"},
    {"prefix signature", [](Bytes& b) { b[0] = 'd'; }, true, "does not start with \"DfuSe\""},
    {"suffix signature", [](Bytes& b) { b[SUFFIX + 8] = 'u'; }, true, "\"UFD\""},
    {"suffix length 15", [](Bytes& b) { b[SUFFIX + 11] = 15; }, true, "15 bytes; only 16"},
    {"CRC field", [](Bytes& b) { b[SUFFIX + 12] ^= 1; }, false,
     "The file's CRC does not match its contents (damaged file)."},
    {"data byte", [](Bytes& b) { b[ELEMENT1 + 8] ^= 0x80; }, false, "CRC does not match"},
    {"version 2", [](Bytes& b) { b[5] = 2; }, true, "version 2"},
    {"image size off by one",
     [](Bytes& b) {
         // Turns 780 into 781 and corrects only the CRC. Resealing would undo the damage, which is
         // why this entry has it switched off.
         put32(b, 6, get32(b, 6) + 1);
         put32(b, b.size() - 4, referenceCrc(b.data(), b.size() - 4));
     },
     false, "header gives its size as 781 bytes"},
    {"three images announced", [](Bytes& b) { b[10] = 3; }, true, "holds 3 images but holds only 2"},
    {"255 images announced", [](Bytes& b) { b[10] = 255; }, true, "holds only 2"},
    {"one image announced", [](Bytes& b) { b[10] = 1; }, true, "346 bytes after its last image"},
    {"target signature", [](Bytes& b) { b[IMAGE2] = 't'; }, true, "Image 2 does not start with \"Target\""},
    {"last image larger than the file", [](Bytes& b) { put32(b, IMAGE2 + TARGET_SIZE, 73); }, true,
     "Image 2 says it holds 73 bytes but the file ends after 72."},
    {"first image larger than its elements", [](Bytes& b) { put32(b, IMAGE1 + TARGET_SIZE, 150); }, true,
     "Image 1 says it holds 150 bytes but its elements take only 149."},
    {"first image smaller than its elements", [](Bytes& b) { put32(b, IMAGE1 + TARGET_SIZE, 148); }, true,
     "Element 2 of image 1 says it holds 33 bytes but its image ends after 32."},
    {"element larger than the file", [](Bytes& b) { put32(b, ELEMENT3 + 4, 0x10000); }, true,
     "Element 1 of image 2 says it holds 65536 bytes but its image ends after 64."},
    {"element cut short", [](Bytes& b) { b.erase(b.begin() + SUFFIX - 10, b.begin() + SUFFIX); }, true,
     "Image 2 says it holds 72 bytes but the file ends after 62."},
    {"absurd element count", [](Bytes& b) { put32(b, IMAGE1 + TARGET_ELEMENTS, 0xFFFFFFFF); }, true,
     "4294967295 elements, more than its 149 bytes can hold"},
    {"one element too many", [](Bytes& b) { put32(b, IMAGE1 + TARGET_ELEMENTS, 3); }, true,
     "Element 3 of image 1 is cut off"},
    {"one element too few", [](Bytes& b) { put32(b, IMAGE1 + TARGET_ELEMENTS, 1); }, true,
     "Image 1 says it holds 149 bytes but its elements take only 108."},
    {"bytes after the last image", [](Bytes& b) { insertBeforeSuffix(b, 5); }, true, "5 bytes after its last image"},
    {"header of an image cut off",
     [](Bytes& b) {
         // A third image is announced, but only 100 bytes follow the second one, fewer than the
         // 274 of an image header.
         b[10] = 3;
         insertBeforeSuffix(b, 100);
     },
     true, "Image 3 is cut off: the file ends inside its header."},
};

TEST(DfuFileFormat, RefusesDamagedFilesWithAReason) {
    for (const auto& d : DAMAGES) {
        SCOPED_TRACE(d.what);
        Bytes bytes = serializeDfuFile(sampleFile());
        d.damage(bytes);
        // Has to come after the damage, because the damage may change the length and so the place
        // of the CRC.
        if (d.resealed) reseal(bytes);
        std::string error;
        EXPECT_FALSE(parseDfuFile(bytes, &error));
        EXPECT_NE(error.find(d.because), std::string::npos) << error;
        EXPECT_FALSE(parseDfuFile(bytes)); // refused alike when no reason is asked for
    }
}

TEST(DfuFileFormat, RefusesEveryCutOfAGoodFile) {
    const Bytes whole = serializeDfuFile(sampleFile());
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // As cut, and cut inside the body with a suffix that fits again.
        const Bytes cut(whole.begin(), whole.begin() + length);
        EXPECT_FALSE(parseDfuFile(cut)) << length;
        // Below the prefix size there is no complete header to reseal. At SUFFIX the body would be
        // whole and the result the good file again, so the range stops just before it.
        if (length >= DFU_PREFIX_SIZE && length < SUFFIX) {
            Bytes resealed = cut;
            resealed.insert(resealed.end(), whole.end() - DFU_SUFFIX_SIZE, whole.end());
            // With size and CRC right again, only the walk through images and elements can notice
            // that the body ends early.
            reseal(resealed);
            EXPECT_FALSE(parseDfuFile(resealed)) << length;
        }
    }
}

// A file whose images hold only empty elements, counts[i] of them in image i, with every
// size and the CRC right: only the number of elements can be refused.
Bytes emptyElementsFile(const std::vector<std::uint32_t>& counts) {
    // The size field stays zero until reseal fills it in. The image count is a single byte, so
    // counts may have at most 255 entries.
    Bytes file{'D', 'f', 'u', 'S', 'e', 1, 0, 0, 0, 0, static_cast<std::uint8_t>(counts.size())};
    for (const std::uint32_t count : counts) {
        const std::size_t image = file.size();
        // The new bytes are zero, which already makes valid headers: alternate setting 0, no name,
        // and elements at address 0 with no data. Only signature, size and count remain to be set.
        file.resize(image + DFU_TARGET_PREFIX_SIZE + std::size_t{count} * DFU_ELEMENT_HEADER_SIZE);
        std::copy_n("Target", 6, file.begin() + image);
        put32(file, image + TARGET_SIZE, static_cast<std::uint32_t>(count * DFU_ELEMENT_HEADER_SIZE));
        put32(file, image + TARGET_ELEMENTS, count);
    }
    // The last four zeros hold the place of the CRC, which reseal computes once the file has its
    // final length.
    const Bytes suffix{0, 0, 0x11, 0xDF, 0x83, 0x04, 0x1A, 0x01, 'U', 'F', 'D', 16, 0, 0, 0, 0};
    file.insert(file.end(), suffix.begin(), suffix.end());
    reseal(file);
    return file;
}

// However many bytes a file has, it may not make us hold more elements than any image for
// the unit could have: beyond that it is refused before its elements are read.
TEST(DfuFileFormat, RefusesMoreElementsThanAnImageForTheUnitHolds) {
    // The limit counts over the whole file: 30000 + 35536 is exactly 65536 and is read, while
    // 40000 + 40000 is refused at the second image although neither exceeds the limit alone.
    const struct {
        std::vector<std::uint32_t> counts;
        const char* because; // nullptr: read
    } cases[] = {
        {{65536}, nullptr},
        {{30000, 35536}, nullptr},
        {{65537}, "Image 1 brings the file to 65537 elements; a file for the unit holds at most 65536."},
        {{1000000}, "Image 1 brings the file to 1000000 elements"},
        {{40000, 40000}, "Image 2 brings the file to 80000 elements"},
    };
    for (const auto& c : cases) {
        const Bytes bytes = emptyElementsFile(c.counts);
        std::string error;
        const auto file = parseDfuFile(bytes, &error);
        EXPECT_EQ(file.has_value(), c.because == nullptr) << bytes.size();
        if (c.because) {
            EXPECT_NE(error.find(c.because), std::string::npos) << error;
        }
    }

    // Nor is such a file written.
    test::TempDir dir;
    DfuFile file;
    file.images.resize(2);
    // The first image alone is just within the limit; the single element of the second brings the
    // sum to 65537.
    file.images[0].elements.resize(65536);
    file.images[1].elements.resize(1);
    std::string error;
    EXPECT_FALSE(writeDfuFile(dir / "many.dfu", file, &error));
    EXPECT_NE(error.find("at most 65536 elements; these images have 65537"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(dir / "many.dfu"));
}

// ---------------------------------------------------------------------------------------
// Files on disk

TEST(DfuFileOnDisk, WritesAndReadsBack) {
    test::TempDir dir;
    const auto path = dir / "image.dfu";
    std::string error;
    ASSERT_TRUE(writeDfuFile(path, sampleFile(), &error)) << error;
    EXPECT_EQ(readAll(path), serializeDfuFile(sampleFile()));
    const auto read = readDfuFile(path, &error);
    ASSERT_TRUE(read) << error;
    expectSameFile(*read, sampleFile());

    // Writing again replaces the file whole.
    ASSERT_TRUE(writeDfuFile(path, DfuFile{}, &error)) << error;
    // The second file is much shorter than the first, so any bytes kept from the old one would
    // show in the comparison.
    EXPECT_EQ(readAll(path), serializeDfuFile(DfuFile{}));
    // One entry in the folder means that no temporary file stayed beside the result.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(DfuFileOnDisk, RefusesToReadMissingHugeOrDamagedFiles) {
    test::TempDir dir;
    std::string error;
    EXPECT_FALSE(readDfuFile(dir / "missing.dfu", &error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;

    // Sparse: refused on its size alone, without reading 256 MiB.
    const auto huge = dir / "huge.dfu";
    writeAll(huge, {});
    // One byte over the limit, the smallest size that must be refused. Resizing sets the length
    // without writing the data.
    fs::resize_file(huge, DFU_FILE_MAX_SIZE + 1);
    EXPECT_FALSE(readDfuFile(huge, &error));
    EXPECT_NE(error.find("256 MiB"), std::string::npos) << error;

    Bytes damaged = serializeDfuFile(sampleFile());
    // Changes the first data byte of the first element and leaves the CRC alone, so the file has a
    // good shape and only its checksum tells.
    damaged[ELEMENT1 + 8] ^= 1;
    writeAll(dir / "damaged.dfu", damaged);
    EXPECT_FALSE(readDfuFile(dir / "damaged.dfu", &error));
    EXPECT_NE(error.find("CRC"), std::string::npos) << error;
}

TEST(DfuFileOnDisk, AFailedWriteLeavesTheOldFileAndNoLitter) {
    test::TempDir dir;
    const auto path = dir / "image.dfu";
    ASSERT_TRUE(writeDfuFile(path, sampleFile()));
    const Bytes before = readAll(path);

    DfuFile tooMany;
    // The prefix counts images in one byte, so 256 is the first number it cannot hold.
    tooMany.images.resize(256);
    std::string error;
    EXPECT_FALSE(writeDfuFile(path, tooMany, &error));
    EXPECT_NE(error.find("at most 255 images"), std::string::npos) << error;

    // The rename over a folder fails after the temporary file was written.
    const auto folder = dir / "folder.dfu";
    fs::create_directory(folder);
    // A folder with something in it cannot be replaced by a file, nor removed as an empty folder
    // would be.
    writeAll(folder / "keep", {1});
    EXPECT_FALSE(writeDfuFile(folder, sampleFile(), &error));
    EXPECT_NE(error.find(folder.string()), std::string::npos) << error;

    EXPECT_FALSE(writeDfuFile(dir / "no such folder" / "image.dfu", sampleFile(), &error));
    EXPECT_FALSE(error.empty());

    EXPECT_EQ(readAll(path), before);
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(dir.path())) left.push_back(entry.path().filename());
    // The two entries are image.dfu and folder.dfu; anything more is a leftover of one of the
    // failed writes.
    EXPECT_EQ(left.size(), 2u) << "a temporary file was left behind";
}

// ---------------------------------------------------------------------------------------
// Preparing an image for an operation

const std::string INTERNAL = "@Internal Flash  /0x08000000/04*016Kg,01*064Kg,07*128Kg";
// Sectors of 4 KiB from address 0, so a sector's index is its address divided by 0x1000: 0x60000
// lies in sector 96.
const std::string EXTERNAL = "@External Flash  /0x00000000/2048*004Kg";
// Two sectors of each of: read only, erase only, write only, everything.
const std::string MIXED = "@Mixed/0x0/2*1Ka,2*1Kb,2*1Kd,2*1Kg";
// One sector at 0 to 0x3FF and one at 0x800 to 0xBFF; the addresses between them belong to no
// sector.
const std::string GAP = "@Gap/0x0/1*1Kg/0x800/1*1Kg";
// The last 4 KiB of the 32-bit address space. Its end is 0x100000000, which does not fit 32 bits,
// so range checks that wrap around fail here.
const std::string TOP = "@Top/0xFFFFF000/1*4Kg";

struct PrepareCase {
    const char* what;
    // A reference, so it has to name a string that outlives the table; the layout constants above
    // are defined first and therefore built first.
    const std::string& layout;
    ImageOperation operation;
    std::vector<std::pair<std::uint32_t, std::size_t>> elements; // address, size
    // Ascending and without repeats, however the elements are ordered or share sectors. Not looked
    // at when a refusal is expected.
    std::vector<std::uint32_t> sectors;                          // indices expected on success
    std::string because;                                         // non-empty: must be refused with this
};

// For the case across three sectors: 0x0800C000 starts sector 3 (16 KiB), 0x4000 bytes fill it,
// 0x10000 more fill sector 4, and the last one of the 0x14001 falls in sector 5. In the mixed
// layout each sector is 0x400 bytes, so 0xFFF is the last byte of sector 3 and a 2-byte write
// there spills into sector 4; that the second sector is writable does not help.
const PrepareCase PREPARE_CASES[] = {
    {"inside one sector", INTERNAL, ImageOperation::Erase, {{0x08000010, 16}}, {0}, ""},
    {"ending on a sector boundary", INTERNAL, ImageOperation::Erase, {{0x08000000, 0x4000}}, {0}, ""},
    {"across three sectors", INTERNAL, ImageOperation::Erase, {{0x0800C000, 0x14001}}, {3, 4, 5}, ""},
    {"sharing sectors, out of order",
     INTERNAL,
     ImageOperation::Erase,
     {{0x08020000, 10}, {0x08000000, 4}, {0x08000100, 4}, {0x08020010, 2}},
     {0, 5},
     ""},
    {"empty elements touch nothing", INTERNAL, ImageOperation::Erase, {{0x08004000, 0}, {0, 0}}, {}, ""},
    {"the whole memory",
     INTERNAL,
     ImageOperation::Erase,
     {{0x08000000, 0x100000}},
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
     ""},
    {"starting before the memory",
     INTERNAL,
     ImageOperation::Erase,
     {{0x07FFFFFF, 2}},
     {},
     "The element at 0x07FFFFFF (2 bytes) reaches outside the memory 'Internal Flash'."},
    {"running past its end",
     INTERNAL,
     ImageOperation::Write,
     {{0x08000000, 4}, {0x080FFFFF, 2}},
     {},
     "The element at 0x080FFFFF"},
    {"over a gap", GAP, ImageOperation::Erase, {{0x3FF, 2}}, {}, "reaches outside the memory 'Gap'"},
    {"past the top of the address space", TOP, ImageOperation::Write, {{0xFFFFFFFF, 2}}, {}, "reaches outside"},
    {"erasing read-only memory",
     MIXED,
     ImageOperation::Erase,
     {{0x0, 1}},
     {},
     "lies in sector 0 of 'Mixed', which cannot be erased"},
    {"erasing write-only memory", MIXED, ImageOperation::Erase, {{0x1000, 1}}, {}, "cannot be erased"},
    {"erasing erase-only memory", MIXED, ImageOperation::Erase, {{0x800, 0x800}}, {2, 3}, ""},
    {"writing write-only and full memory", MIXED, ImageOperation::Write, {{0x1000, 0x1000}}, {4, 5, 6, 7}, ""},
    {"writing erase-only memory", MIXED, ImageOperation::Write, {{0x800, 1}}, {}, "cannot be written"},
    {"writing from erase-only into write-only",
     MIXED,
     ImageOperation::Write,
     {{0xFFF, 2}},
     {},
     "sector 3 of 'Mixed', which cannot be written"},
    {"writing read-only memory", MIXED, ImageOperation::Write, {{0x7FF, 2}}, {}, "cannot be written"},
    {"settings block", EXTERNAL, ImageOperation::Write, {{0x60000, 4096}}, {96}, ""},
    {"up to the top of the address space", TOP, ImageOperation::Write, {{0xFFFFF000, 4096}}, {0}, ""},
};

TEST(PrepareImage, CollectsSectorsOrRefusesWithAReason) {
    for (const auto& c : PREPARE_CASES) {
        SCOPED_TRACE(c.what);
        const auto mapping = parseMemoryLayout(c.layout, 2);
        ASSERT_TRUE(mapping);
        DfuImage image;
        for (const auto& [address, size] : c.elements) image.elements.push_back({address, Bytes(size, 0x11)});
        std::string error;
        const bool prepared = prepareImage(image, *mapping, c.operation, &error);
        if (!c.because.empty()) {
            EXPECT_FALSE(prepared);
            EXPECT_NE(error.find(c.because), std::string::npos) << error;
            // A refusal must leave no preparation behind that a later step could take for a good
            // one.
            EXPECT_FALSE(image.prepared);
            continue;
        }
        ASSERT_TRUE(prepared) << error;
        ASSERT_TRUE(image.prepared);
        EXPECT_EQ(image.prepared->operation, c.operation);
        EXPECT_EQ(image.prepared->mapping.name, mapping->name);
        EXPECT_EQ(image.prepared->mapping.sectors.size(), mapping->sectors.size());
        std::vector<std::uint32_t> indices;
        // Sectors are compared by index only; the order matters, as the vectors are compared
        // element by element.
        for (const auto& sector : image.prepared->sectors) indices.push_back(sector.index);
        EXPECT_EQ(indices, c.sectors);
    }
}

TEST(PrepareImage, AFailedPreparationForgetsTheEarlierOne) {
    const auto mapping = parseMemoryLayout(MIXED, 0);
    ASSERT_TRUE(mapping);
    DfuImage image;
    // Address 0x800 is in sector 2 of the mixed layout, which can be erased but not written, so
    // the same image passes one operation and fails the other.
    image.elements = {{0x800, Bytes(4, 0)}};
    ASSERT_TRUE(prepareImage(image, *mapping, ImageOperation::Erase));
    EXPECT_FALSE(prepareImage(image, *mapping, ImageOperation::Write));
    EXPECT_FALSE(image.prepared);
    ASSERT_TRUE(prepareImage(image, *mapping, ImageOperation::Erase));
    // A value outside the known operations is refused too, and it also clears the preparation made
    // just before.
    EXPECT_FALSE(prepareImage(image, *mapping, ImageOperation(5)));
    EXPECT_FALSE(image.prepared);
}

// ---------------------------------------------------------------------------------------
// Opening a file for the update, and building one image by image

class DfuFileBuilding : public ::testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so each one has its own folder and may
    // count the entries in it.
    test::TempDir dir;
};

TEST_F(DfuFileBuilding, OpenReadsTheHeaderAndTheImages) {
    const auto path = (dir / "sample.dfu").string();
    ASSERT_TRUE(writeDfuFile(path, sampleFile()));

    const Result<DfuFile> file = openDfuFile(path);
    ASSERT_TRUE(file.ok()) << file.text();
    EXPECT_EQ(file->vendor, 0x0483);
    EXPECT_EQ(file->product, 0xDF11);
    EXPECT_EQ(file->device, 0x2200);
    ASSERT_EQ(file->images.size(), 2u);
    EXPECT_EQ(file->images[1].alternate, 1);
    expectSameFile(*file, sampleFile());

    // An image taken from the file is a copy of its own: changing it leaves the file as it was.
    DfuImage copy = file->images[1];
    ASSERT_TRUE(putImageElement(copy, 0, true, {0x10, {9}}).ok());
    EXPECT_EQ(file->images[1].elements.size(), 1u);
    EXPECT_EQ(copy.elements.size(), 2u);
}

// A path that gives no bytes, whether missing or a folder, is an open error; a file that can be
// read but does not parse is a format error. Callers can tell the two apart by code, without
// reading the text.
TEST_F(DfuFileBuilding, OpenTellsUnreadableFromRefusedFiles) {
    Bytes damaged = serializeDfuFile(sampleFile());
    // Inverts the first byte of the stored CRC, leaving the contents as they were.
    damaged[SUFFIX + 12] ^= 0xFF;
    writeAll(dir / "damaged.dfu", damaged);

    const struct {
        std::string path;
        DfuError code;
        std::string because;
    } cases[] = {
        {(dir / "missing.dfu").string(), DFU_ERR_FILE_OPEN, "cannot be read"},
        {dir.path().string(), DFU_ERR_FILE_OPEN, "cannot be read"},
        {(dir / "damaged.dfu").string(), DFU_ERR_FILE_FORMAT, "CRC"},
    };
    for (const auto& c : cases) {
        const Result<DfuFile> file = openDfuFile(c.path);
        EXPECT_FALSE(file.ok()) << c.path;
        EXPECT_EQ(file.code(), c.code) << c.path;
        EXPECT_NE(file.text().find(c.because), std::string::npos) << file.text();
    }
}

TEST_F(DfuFileBuilding, PutImageElementInsertsReplacesAndAppends) {
    DfuImage image;
    image.alternate = 1;
    // Three different lengths and contents, so that the checks at the end can tell which data
    // ended up at which rank.
    const Bytes a = {0xA0, 0xA1}, b = {0xB0}, c = {0xC0, 0xC1, 0xC2};

    // The steps run on one image in turn, each building on the result of the last. A refused step
    // repeats the previous addresses, which shows that it changed nothing.
    const struct {
        std::size_t rank;
        bool insert;
        DfuElement element;
        bool accepted;
        std::vector<std::uint32_t> addresses; // after the call
    } steps[] = {
        {1, true, {0x100, a}, false, {}},                            // past the end of an empty image
        {0, false, {0x100, a}, true, {0x100}},                       // rank == count adds, either way
        {1, true, {0x300, c}, true, {0x100, 0x300}},                 //
        {1, true, {0x200, b}, true, {0x100, 0x200, 0x300}},          // before the element there
        {0, false, {0x000, b}, true, {0x000, 0x200, 0x300}},         // replaces
        {3, false, {0x400, {}}, true, {0x000, 0x200, 0x300, 0x400}}, // empty element
        {5, false, {0x500, b}, false, {0x000, 0x200, 0x300, 0x400}}, //
    };
    for (const auto& step : steps) {
        const Status put = putImageElement(image, step.rank, step.insert, step.element);
        EXPECT_EQ(put.ok(), step.accepted) << std::hex << step.element.address << ": " << put.text();
        if (!step.accepted) {
            EXPECT_EQ(put.code(), DFU_ERR_BAD_PARAMETER);
            EXPECT_NE(put.text().find("past the end"), std::string::npos) << put.text();
        }
        std::vector<std::uint32_t> addresses;
        for (const auto& element : image.elements) addresses.push_back(element.address);
        EXPECT_EQ(addresses, step.addresses) << std::hex << step.element.address;
    }
    // Rank 0 was first given a and then replaced by b; c was put in at rank 1 and moved to rank 2
    // when 0x200 was inserted before it.
    EXPECT_EQ(image.elements[0].data, b);
    EXPECT_EQ(image.elements[2].data, c);
    EXPECT_TRUE(image.elements[3].data.empty());
}

TEST_F(DfuFileBuilding, NameImageKeepsWhatFitsAFile) {
    DfuImage image;
    EXPECT_TRUE(nameImage(image, std::string(255, 'x')).ok());
    EXPECT_EQ(nameImage(image, std::string(256, 'x')).code(), DFU_ERR_BAD_PARAMETER);
    // The length is passed explicitly, or the string would end at the NUL. Such a name has to be
    // refused: the field in the file is padded with zeros, so what follows an inner NUL could not
    // be told from padding.
    EXPECT_EQ(nameImage(image, std::string("a\0b", 3)).code(), DFU_ERR_BAD_PARAMETER);
    // The two refused names have not touched the one set before them.
    EXPECT_EQ(image.name, std::string(255, 'x'));
    EXPECT_TRUE(image.named);
}

TEST_F(DfuFileBuilding, PreparationPreparesTheImageOrRefuses) {
    const auto mapping = parseMemoryLayout(INTERNAL, 0);
    ASSERT_TRUE(mapping);
    DfuImage image;
    // One byte more than the first 16 KiB sector holds, so the preparation must list a second
    // sector, at 0x08004000.
    const Bytes data(0x4001, 0x42);
    ASSERT_TRUE(putImageElement(image, 0, true, {0x08000000, data}).ok());

    EXPECT_FALSE(prepareImage(image, *mapping, ImageOperation(7)));
    ASSERT_TRUE(prepareImage(image, *mapping, ImageOperation::Erase));
    ASSERT_TRUE(image.prepared);
    EXPECT_EQ(image.prepared->operation, ImageOperation::Erase);
    ASSERT_EQ(image.prepared->sectors.size(), 2u);
    EXPECT_EQ(image.prepared->sectors[1].address, 0x08004000u);

    // Changing the contents drops the preparation.
    ASSERT_TRUE(putImageElement(image, 1, true, {0x20000000, {0x42}}).ok());
    EXPECT_FALSE(image.prepared);
    std::string error;
    EXPECT_FALSE(prepareImage(image, *mapping, ImageOperation::Write, &error));
    EXPECT_NE(error.find("0x20000000"), std::string::npos) << error;
}

// dfu-suffix checks the suffix and its CRC the way other tools will.
void expectDfuSuffixAccepts(const std::string& dfuSuffix, const fs::path& path) {
    // The option -c only checks the file; the exit code tells whether suffix and CRC were
    // accepted, and the program's output is shown on failure.
    const auto r = gpsu::test::runProcess(dfuSuffix, {"-c", path.string()});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}

TEST_F(DfuFileBuilding, BuildAFileImageByImage) {
    const auto path = dir / "built.dfu";
    DfuFile built{0x0483, 0xDF11, 0x0000, {}};
    std::string error;
    ASSERT_TRUE(writeDfuFile(path, built, &error)) << error;
    // Valid without any image.
    auto onDisk = readDfuFile(path);
    ASSERT_TRUE(onDisk);
    EXPECT_TRUE(onDisk->images.empty());
    EXPECT_EQ(onDisk->vendor, 0x0483);

    DfuFile expected = sampleFile();
    expected.device = 0;
    for (const auto& wanted : expected.images) {
        DfuImage image;
        image.alternate = wanted.alternate;
        // Naming an image also sets its name flag, so calling this for the unnamed image would
        // write a flag of 1 and no longer match the sample.
        if (wanted.named) {
            ASSERT_TRUE(nameImage(image, wanted.name).ok());
        }
        // The rank equals the current element count each time, so the element is added at the end
        // although insert is false.
        for (std::size_t rank = 0; rank < wanted.elements.size(); ++rank)
            ASSERT_TRUE(putImageElement(image, rank, false, wanted.elements[rank]).ok());
        built.images.push_back(std::move(image));
        // The file is written after each image, so each write replaces a shorter valid file with a
        // longer one.
        ASSERT_TRUE(writeDfuFile(path, built, &error)) << error;
    }
    onDisk = readDfuFile(path);
    ASSERT_TRUE(onDisk);
    expectSameFile(*onDisk, expected);

    const std::string dfuSuffix = gpsu::test::findProgram("dfu-suffix");
    // Skipped only here, after the round trip has been checked; without the program just the
    // outside opinion is missing.
    if (dfuSuffix.empty()) GTEST_SKIP() << "dfu-suffix is not on PATH (scripts/setup installs it)";
    expectDfuSuffixAccepts(dfuSuffix, path);
}

TEST_F(DfuFileBuilding, AFailedWriteLeavesNothingBehind) {
    const auto path = dir / "built.dfu";
    ASSERT_TRUE(writeDfuFile(path, DfuFile{1, 2, 3, {DfuImage{}}}));

    // Something that cannot be replaced now stands under the file's name.
    fs::remove(path);
    // A folder that is not empty stands where the file should go, so the final replacement cannot
    // succeed.
    fs::create_directory(path);
    writeAll(path / "keep", {1});
    const DfuFile twoImages{1, 2, 3, {DfuImage{}, DfuImage{}}};
    EXPECT_FALSE(writeDfuFile(path, twoImages));
    // The one entry is the folder itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
        << "a temporary file was left behind";

    // With the way clear again, the file is written whole.
    fs::remove_all(path);
    std::string error;
    ASSERT_TRUE(writeDfuFile(path, twoImages, &error)) << error;
    EXPECT_EQ(readAll(path), serializeDfuFile(twoImages));
}

TEST_F(DfuFileBuilding, AFileTakesAtMost255Images) {
    const auto path = dir / "full.dfu";
    DfuFile full;
    full.images.resize(255);
    ASSERT_TRUE(writeDfuFile(path, full));
    const Bytes before = readAll(path);

    Result<DfuFile> file = openDfuFile(path.string());
    ASSERT_TRUE(file.ok()) << file.text();
    EXPECT_EQ(file->images.size(), 255u);
    // The 256th image exists only in memory: the opened file is a value of its own, and the limit
    // is enforced when it is written.
    file->images.emplace_back();
    std::string error;
    EXPECT_FALSE(writeDfuFile(path, *file, &error));
    EXPECT_NE(error.find("at most 255 images"), std::string::npos) << error;
    // The refusal leaves the full file with its 255 images as it was, byte for byte.
    EXPECT_EQ(readAll(path), before);
}

} // namespace
} // namespace gpsu
