/*
 * Turns DfuSe files into DfuFile structures and back, and matches an image's elements to the
 * sectors of a memory before an erase or a write. Reading runs in two stages, the bytes of the
 * file first and then FileParser over them, and the parser reports trouble by throwing FileError,
 * which parseDfuFile turns into an empty result with a sentence. Writing asks unwritableReason
 * first, then serializes, then hands the bytes to the atomic writer. The parser and the serializer
 * share the signatures and size constants, so a change of layout has to be made on both sides.
 * prepareImage works on an image already in memory and leaves its result in image.prepared.
 */
#include "device/dfu_file.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "device/dfu_failure.h"
#include "util/atomic_file.h"
#include "util/translation.h"
#include "util/utf8_path.h"

namespace gpsu {

namespace {

// The signatures are passed on as string_view, which stops at the terminating NUL, so 5, 6 and 3
// bytes are compared and written.
constexpr char PREFIX_SIGNATURE[] = "DfuSe";
constexpr char TARGET_SIGNATURE[] = "Target";
constexpr char SUFFIX_SIGNATURE[] = "UFD";
constexpr std::uint64_t FIELD_LIMIT = 0xFFFFFFFFull; // what a 32-bit size field can say

// Offsets within the target prefix and the suffix.
constexpr std::size_t TARGET_ALTERNATE = 6;
// A four-byte field, which is why the name starts at 11.
constexpr std::size_t TARGET_NAMED = 7;
constexpr std::size_t TARGET_NAME = 11;
// The name takes a fixed 255 bytes whatever its length: 11 + 255 = 266. Two 32-bit fields follow,
// which brings the target prefix to 274 bytes.
constexpr std::size_t TARGET_SIZE = 266;
constexpr std::size_t TARGET_ELEMENTS = 270;
// Suffix offsets count from the first of the file's last 16 bytes. The two bytes at offset 6 have
// no constant here: the serializer puts DFU_BCD_DFUSE there and the parser does not check them.
constexpr std::size_t SUFFIX_DEVICE = 0;
constexpr std::size_t SUFFIX_PRODUCT = 2;
constexpr std::size_t SUFFIX_VENDOR = 4;
constexpr std::size_t SUFFIX_SIGNATURE_AT = 8;
constexpr std::size_t SUFFIX_LENGTH = 11;
constexpr std::size_t SUFFIX_CRC = 12;

// Thrown inside FileParser and caught in parseDfuFile, so it never leaves this file. The text is
// already translated and complete.
struct FileError {
    std::string text;
};

// Pads to at least eight digits, so 0x1000 shows as 0x00001000. The buffer would hold even a full
// 64-bit value: 2 + 16 digits and the NUL.
std::string hex32(std::uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%08llX", static_cast<unsigned long long>(value));
    return text;
}

// "1 byte", "N bytes" in the reader's language. Plural rules go by the last digits, so a
// count past int's range chooses its form by a smaller number with the same last six
// digits, whose digits are then replaced by the count's own.
std::string bytesText(std::uint64_t count) {
    if (count == 1) return translate("DfuFile", "%n byte", nullptr, 1);
    constexpr std::uint64_t FITS = 1000000000;
    // For 4294967295 this gives 1000000000 + 967295 = 1000967295, which fits an int and ends in
    // the same six digits.
    const int n = int(count < FITS ? count : FITS + count % 1000000);
    std::string text = translate("DfuFile", "%n bytes", nullptr, n);
    if (count >= FITS) {
        const std::string shown = std::to_string(n);
        if (const std::size_t at = text.find(shown); at != std::string::npos)
            text.replace(at, shown.size(), std::to_string(count));
    }
    return text;
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // Sends the low byte first: 0x08004000 goes out as 00 40 00 08.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void putText(std::vector<std::uint8_t>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

// Reads the file from front to back; every offset it touches has been checked against
// the bytes present before it is read.
class FileParser {
public:
    explicit FileParser(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // The order of the checks matters. The minimum length of 27 bytes comes first, because it
    // makes the fixed offsets of prefix and suffix readable; the signatures come before the CRC,
    // so that a file of another kind is called that and not damaged. The images are walked only
    // once the frame around them has held.
    DfuFile parse() {
        const std::uint64_t length = bytes_.size();
        if (length == 0) throw FileError{translate("DfuFile", "The file is empty.")};
        if (length < DFU_PREFIX_SIZE + DFU_SUFFIX_SIZE)
            //: %1 is a number of bytes, such as "12 bytes".
            throw FileError{
                fillIn(translate("DfuFile", "The file holds only %1, too few for a DfuSe file."), bytesText(length))};
        if (!matches(0, PREFIX_SIGNATURE))
            throw FileError{translate("DfuFile", "The file does not start with \"DfuSe\": it is not a DfuSe file.")};

        const std::uint64_t suffix = length - DFU_SUFFIX_SIZE;
        if (!matches(suffix + SUFFIX_SIGNATURE_AT, SUFFIX_SIGNATURE))
            throw FileError{
                translate("DfuFile", "The file does not end with a DFU suffix (its \"UFD\" signature is missing).")};
        if (byte(suffix + SUFFIX_LENGTH) != DFU_SUFFIX_SIZE)
            throw FileError{
                fillIn(translate("DfuFile", "The file's suffix gives its own length as %1; only 16 is known."),
                       bytesText(byte(suffix + SUFFIX_LENGTH)))};
        // The CRC covers everything before its own four bytes, including the first twelve bytes of
        // the suffix.
        if (get32(suffix + SUFFIX_CRC) != dfuCrc(bytes_.first(bytes_.size() - 4)))
            throw FileError{translate("DfuFile", "The file's CRC does not match its contents (damaged file).")};
        if (byte(5) != 1)
            throw FileError{
                fillIn(translate("DfuFile", "The file is DfuSe version %1; only version 1 can be read."), byte(5))};
        // Tools differ on whether the suffix counts: accept both.
        const std::uint64_t declared = get32(6);
        if (declared != length && declared != suffix)
            throw FileError{
                fillIn(translate("DfuFile", "The file's header gives its size as %1, but the file holds %2."),
                       bytesText(declared), bytesText(length))};

        DfuFile file;
        file.device = get16(suffix + SUFFIX_DEVICE);
        file.product = get16(suffix + SUFFIX_PRODUCT);
        file.vendor = get16(suffix + SUFFIX_VENDOR);

        const unsigned targets = byte(10);
        pos_ = DFU_PREFIX_SIZE;
        // Images must end where the suffix begins, so no size inside them can reach into the
        // suffix.
        end_ = suffix;
        for (unsigned number = 1; number <= targets; ++number) file.images.push_back(parseTarget(number, targets));
        // The image count and the image sizes have to account for every byte between prefix and
        // suffix.
        if (pos_ != end_)
            throw FileError{
                fillIn(translate("DfuFile", "The file holds %1 after its last image that belong to no image."),
                       bytesText(end_ - pos_))};
        return file;
    }

private:
    // Reads one image at pos_ and leaves pos_ just behind it, ready for the next call. The sizes
    // nest: the image must fit in what is left before the suffix, and each element in what is left
    // of its image. number counts from 1 and serves the messages only.
    DfuImage parseTarget(unsigned number, unsigned targets) {
        const std::uint64_t left = end_ - pos_;
        if (left == 0)
            throw FileError{fillIn(translate("DfuFile", "The file says it holds %1 images but holds only %2."), targets,
                                   number - 1)};
        if (left < DFU_TARGET_PREFIX_SIZE)
            throw FileError{
                fillIn(translate("DfuFile", "Image %1 is cut off: the file ends inside its header."), number)};
        if (!matches(pos_, TARGET_SIGNATURE))
            throw FileError{fillIn(translate("DfuFile", "Image %1 does not start with \"Target\"."), number)};

        DfuImage result;
        result.alternate = byte(pos_ + TARGET_ALTERNATE);
        // Any nonzero value counts as named. The name field is read either way, so a name can be
        // present while named is false.
        result.named = get32(pos_ + TARGET_NAMED) != 0;
        const auto name = bytes_.subspan(pos_ + TARGET_NAME, DFU_TARGET_NAME_SIZE);
        // The name ends at its first zero byte; one that fills the field has none and is taken at
        // its full 255 bytes.
        result.name.assign(name.begin(), std::find(name.begin(), name.end(), 0));
        const std::uint64_t targetSize = get32(pos_ + TARGET_SIZE);
        const std::uint64_t elements = get32(pos_ + TARGET_ELEMENTS);
        pos_ += DFU_TARGET_PREFIX_SIZE;

        // Comparing with the bytes left, rather than adding the size to pos_, keeps the test free
        // of overflow. The same form is used for each element below.
        if (targetSize > end_ - pos_)
            //: %2 is a number of bytes ("300 bytes"); %3 a bare number of bytes.
            throw FileError{fillIn(translate("DfuFile", "Image %1 says it holds %2 but the file ends after %3."),
                                   number, bytesText(targetSize), end_ - pos_)};
        // Both values came from 32-bit fields but are held in 64 bits, so the product cannot wrap.
        // An image of 20 bytes can claim at most two elements, as three headers alone would take
        // 24.
        if (elements * DFU_ELEMENT_HEADER_SIZE > targetSize)
            throw FileError{fillIn(translate("DfuFile", "Image %1 says it has %2 elements, more than its %3 can hold."),
                                   number, elements, bytesText(targetSize))};
        // Refused before any is read, so that such a file costs no more than its bytes.
        elementsSeen_ += elements;
        if (elementsSeen_ > DFU_MAX_ELEMENTS)
            throw FileError{fillIn(translate("DfuFile", "Image %1 brings the file to %2 elements; a file for the unit "
                                                        "holds at most %3."),
                                   number, elementsSeen_, DFU_MAX_ELEMENTS)};
        // The count has passed both limits above, so the file cannot ask for an outsized
        // reservation.
        result.elements.reserve(static_cast<std::size_t>(elements));

        const std::uint64_t targetEnd = pos_ + targetSize;
        for (std::uint64_t index = 1; index <= elements; ++index) {
            // pos_ never passes targetEnd, as each size is checked before pos_ moves, so this
            // unsigned difference cannot wrap.
            if (targetEnd - pos_ < DFU_ELEMENT_HEADER_SIZE)
                throw FileError{fillIn(translate("DfuFile", "Element %1 of image %2 is cut off: its image ends inside "
                                                            "its header."),
                                       index, number)};
            DfuElement parsed;
            parsed.address = get32(pos_);
            const std::uint64_t size = get32(pos_ + 4);
            pos_ += DFU_ELEMENT_HEADER_SIZE;
            // With an image size of 20, the first header leaves 12 bytes: an element of 12 fits
            // exactly, one of 13 is refused.
            if (size > targetEnd - pos_)
                throw FileError{fillIn(translate("DfuFile", "Element %1 of image %2 says it holds %3 but its image "
                                                            "ends after %4."),
                                       index, number, bytesText(size), targetEnd - pos_)};
            const auto data = bytes_.subspan(pos_, size);
            // The data is copied, so the parsed file does not depend on the caller's buffer once
            // parsing is over.
            parsed.data.assign(data.begin(), data.end());
            pos_ += size;
            result.elements.push_back(std::move(parsed));
        }
        // Bytes left over inside an image are refused, just as bytes after the last image are.
        if (pos_ != targetEnd)
            throw FileError{fillIn(translate("DfuFile", "Image %1 says it holds %2 but its elements take only %3."),
                                   number, bytesText(targetSize), targetSize - (targetEnd - pos_))};
        return result;
    }

    // No range check here or in the readers below: the caller must have made sure that the bytes
    // exist.
    std::uint8_t byte(std::uint64_t at) const { return bytes_[at]; }
    std::uint16_t get16(std::uint64_t at) const { return static_cast<std::uint16_t>(byte(at) | byte(at + 1) << 8); }
    std::uint32_t get32(std::uint64_t at) const {
        // Each byte is widened to 32 bits unsigned before its shift; as a plain int, a high byte
        // of 0x80 or more would be shifted into the sign bit.
        return std::uint32_t{byte(at)} | std::uint32_t{byte(at + 1)} << 8 | std::uint32_t{byte(at + 2)} << 16 |
               std::uint32_t{byte(at + 3)} << 24;
    }
    bool matches(std::uint64_t at, std::string_view signature) const {
        return std::equal(signature.begin(), signature.end(), bytes_.begin() + at);
    }

    std::span<const std::uint8_t> bytes_;
    // Start of the next unread byte; it is moved only past bytes known to lie before end_.
    std::uint64_t pos_ = 0;
    std::uint64_t end_ = 0;
    // Counted across images because DFU_MAX_ELEMENTS applies to the whole file; many small images
    // could otherwise pass one by one.
    std::uint64_t elementsSeen_ = 0; // in the images so far
};

// What dwTargetSize says: element headers and data, without the target's own prefix.
std::uint64_t bodySize(const DfuImage& image) {
    std::uint64_t size = 0;
    for (const auto& element : image.elements) size += DFU_ELEMENT_HEADER_SIZE + element.data.size();
    return size;
}

// What stops the file from being written faithfully, if anything: serializeDfuFile
// cannot refuse, so writeDfuFile asks first.
std::optional<std::string> unwritableReason(const DfuFile& file) {
    // The prefix stores the image count in a single byte.
    if (file.images.size() > 255)
        return fillIn(translate("DfuFile", "A DfuSe file holds at most 255 images; this one has %1."),
                      file.images.size());
    // Starts from the prefix alone, as the size field this total must fit leaves out the 16-byte
    // suffix.
    std::uint64_t total = DFU_PREFIX_SIZE;
    std::uint64_t elements = 0;
    for (const auto& image : file.images) elements += image.elements.size();
    if (elements > DFU_MAX_ELEMENTS)
        return fillIn(
            translate("DfuFile", "A DfuSe file for the unit holds at most %1 elements; these images have %2."),
            DFU_MAX_ELEMENTS, elements);
    for (std::size_t i = 0; i < file.images.size(); ++i) {
        const auto& image = file.images[i];
        const std::size_t number = i + 1;
        if (image.name.size() > DFU_TARGET_NAME_SIZE)
            return fillIn(translate("DfuFile", "The name of image %1 is longer than 255 bytes."), number);
        // The reader stops at the first zero byte, so a name with one inside would come back
        // shortened.
        if (image.name.find('\0') != std::string::npos)
            return fillIn(translate("DfuFile", "The name of image %1 holds a NUL character."), number);
        const std::uint64_t size = bodySize(image);
        if (size > FIELD_LIMIT || image.elements.size() > FIELD_LIMIT)
            return fillIn(translate("DfuFile", "Image %1 is too large for a DfuSe file."), number);
        total += DFU_TARGET_PREFIX_SIZE + size;
    }
    if (total > FIELD_LIMIT) return translate("DfuFile", "The images are too large for a DfuSe file.");
    return std::nullopt;
}

std::string describeErrno(int error) {
    // A stream can fail without setting errno; zero therefore gives a general text instead of the
    // system's message for success.
    return error ? std::error_code(error, std::generic_category()).message() : translate("DfuFile", "unknown error");
}

std::string trimmedName(const MemoryLayout& mapping) {
    // A name of nothing but spaces gives an empty pair of quotes, as no last character is found.
    const auto end = mapping.name.find_last_not_of(' ');
    return "'" + mapping.name.substr(0, end == std::string::npos ? 0 : end + 1) + "'";
}

} // namespace

std::uint64_t DfuImage::dataSize() const {
    std::uint64_t size = 0;
    for (const auto& element : elements) size += element.data.size();
    return size;
}

std::uint32_t dfuCrc(std::span<const std::uint8_t> bytes) {
    uLong crc = crc32(0, Z_NULL, 0);
    // zlib takes a 32-bit length: feed it a piece at a time.
    constexpr std::size_t PIECE = std::size_t{1} << 30;
    while (!bytes.empty()) {
        const std::size_t piece = std::min(bytes.size(), PIECE);
        crc = crc32(crc, bytes.data(), static_cast<uInt>(piece));
        bytes = bytes.subspan(piece);
    }
    // zlib inverts its result at the end and this suffix does not, so the inversion is undone. For
    // the ASCII digits 123456789 zlib gives 0xCBF43926 and this returns 0x340BC6D9; for no bytes
    // it returns the preset, 0xFFFFFFFF.
    return ~static_cast<std::uint32_t>(crc);
}

// Only FileError becomes an empty result; other exceptions, such as a failed allocation, pass
// through to the caller. error is left untouched on success.
std::optional<DfuFile> parseDfuFile(std::span<const std::uint8_t> bytes, std::string* error) {
    try {
        return FileParser(bytes).parse();
    } catch (const FileError& failure) {
        if (error) *error = failure.text;
        return std::nullopt;
    }
}

// Expects a file that unwritableReason has no objection to: the counts and sizes are cast down to
// their fields here without a check. One image with one element of 4 bytes takes 11 + 274 + 8 + 4
// + 16 = 313 bytes; its header then says 297 and its target size 12.
std::vector<std::uint8_t> serializeDfuFile(const DfuFile& file) {
    std::uint64_t total = DFU_PREFIX_SIZE + DFU_SUFFIX_SIZE;
    for (const auto& image : file.images) total += DFU_TARGET_PREFIX_SIZE + bodySize(image);

    std::vector<std::uint8_t> out;
    out.reserve(total);
    putText(out, PREFIX_SIGNATURE);
    out.push_back(1);
    put32(out, static_cast<std::uint32_t>(total - DFU_SUFFIX_SIZE));
    out.push_back(static_cast<std::uint8_t>(file.images.size()));

    for (const auto& image : file.images) {
        putText(out, TARGET_SIGNATURE);
        out.push_back(image.alternate);
        put32(out, image.named ? 1 : 0);
        // The cut at 255 bytes keeps the fields behind the name at their offsets and the padding
        // count below from wrapping.
        const std::string_view name(image.name.data(), std::min(image.name.size(), DFU_TARGET_NAME_SIZE));
        putText(out, name);
        out.insert(out.end(), DFU_TARGET_NAME_SIZE - name.size(), 0);
        put32(out, static_cast<std::uint32_t>(bodySize(image)));
        put32(out, static_cast<std::uint32_t>(image.elements.size()));
        for (const auto& element : image.elements) {
            put32(out, element.address);
            put32(out, static_cast<std::uint32_t>(element.data.size()));
            out.insert(out.end(), element.data.begin(), element.data.end());
        }
    }

    put16(out, file.device);
    put16(out, file.product);
    put16(out, file.vendor);
    put16(out, DFU_BCD_DFUSE);
    putText(out, SUFFIX_SIGNATURE);
    out.push_back(static_cast<std::uint8_t>(DFU_SUFFIX_SIZE));
    // The CRC is worked out before put32 appends anything, so it covers exactly the bytes that the
    // parser checks.
    put32(out, dfuCrc(out));
    return out;
}

std::optional<std::vector<std::uint8_t>> readDfuFileBytes(const std::filesystem::path& path, std::string* error) {
    auto fail = [&](std::string text) -> std::optional<std::vector<std::uint8_t>> {
        if (error) *error = std::move(text);
        return std::nullopt;
    };
    std::error_code ec;
    // The size is asked for before the file is opened, so an oversized file is refused before any
    // memory is set aside for it.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    //: %2 is the system's reason.
    if (ec)
        return fail(fillIn(translate("DfuFile", "The file \"%1\" cannot be read: %2."), utf8Of(path), ec.message()));
    if (size > DFU_FILE_MAX_SIZE)
        return fail(fillIn(translate("DfuFile", "The file \"%1\" is %2 long; files over 256 MiB are refused."),
                           utf8Of(path), bytesText(size)));

    // Cleared so that a failure below is not explained by an error left over from an earlier call.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (in) in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // A file that shrank after its size was taken ends up here, as fewer bytes arrive than were
    // asked for. An empty file passes and is left for the parser to refuse.
    if (!in || static_cast<std::uintmax_t>(in.gcount()) != size)
        return fail(
            fillIn(translate("DfuFile", "The file \"%1\" cannot be read: %2."), utf8Of(path), describeErrno(errno)));
    return bytes;
}

std::optional<DfuFile> readDfuFile(const std::filesystem::path& path, std::string* error) {
    const auto bytes = readDfuFileBytes(path, error);
    if (!bytes) return std::nullopt;
    return parseDfuFile(*bytes, error);
}

// The check has to come before serializing, which has no way to refuse. Nothing on disk has been
// touched when it fails.
bool writeDfuFile(const std::filesystem::path& path, const DfuFile& file, std::string* error) {
    if (auto reason = unwritableReason(file)) {
        if (error)
            *error = fillIn(translate("DfuFile", "The file \"%1\" cannot be written: %2"), utf8Of(path), *reason);
        return false;
    }
    return writeFileAtomically(path, serializeDfuFile(file), error);
}

// Walks each element sector by sector, marks the sectors it meets and then collects the marked
// ones in address order. mapping must not be the copy held in image.prepared, which is cleared
// first. An image without data in any element succeeds with an empty sector list.
bool prepareImage(DfuImage& image, const MemoryLayout& mapping, ImageOperation operation, std::string* error) {
    // An image that failed preparation must not keep an older, now stale, preparation.
    image.prepared.reset();
    auto fail = [&](std::string text) {
        if (error) *error = std::move(text);
        return false;
    };
    // Has to come before the choice below, which would take any operation other than an erase for
    // a write.
    if (operation != ImageOperation::Erase && operation != ImageOperation::Write)
        return fail(fillIn(translate("DfuFile", "Operation %1 is neither an erase nor a write."), int(operation)));

    const std::uint8_t needed = operation == ImageOperation::Erase ? SECTOR_ERASABLE : SECTOR_WRITEABLE;

    // Sectors by address, so that an element's sectors follow one another.
    std::vector<const MemorySector*> byAddress;
    byAddress.reserve(mapping.sectors.size());
    for (const auto& sector : mapping.sectors) byAddress.push_back(&sector);
    // The binary search below relies on this order. Pointers are sorted instead of sectors, so the
    // caller's mapping keeps its own order.
    std::stable_sort(byAddress.begin(), byAddress.end(), [](auto* a, auto* b) { return a->address < b->address; });
    std::vector<bool> touched(byAddress.size(), false);

    for (const auto& element : image.elements) {
        // Worked out in 64 bits, as an element near the top of the address space could end past
        // 0xFFFFFFFF.
        const std::uint64_t end = std::uint64_t{element.address} + element.data.size();
        std::uint64_t cursor = element.address;
        while (cursor < end) {
            // The last sector starting at or before cursor; it must hold cursor, as a
            // gap between sectors is memory the mapping does not have.
            auto after =
                std::upper_bound(byAddress.begin(), byAddress.end(), cursor,
                                 [](std::uint64_t at, const MemorySector* sector) { return at < sector->address; });
            // With sectors of 0x4000 bytes at 0x08000000 and 0x08004000, an element of 0x20 bytes
            // at 0x08003FF0 finds the first sector, moves cursor to 0x08004000, finds the second
            // and stops, as 0x08008000 lies past its end at 0x08004010.
            const MemorySector* sector = after == byAddress.begin() ? nullptr : *(after - 1);
            if (!sector || cursor >= std::uint64_t{sector->address} + sector->size)
                //: %3 is the memory's name as the unit gives it, in quotes: 'Internal Flash'.
                return fail(fillIn(translate("DfuFile", "The element at %1 (%2) reaches outside the memory %3."),
                                   hex32(element.address), bytesText(element.data.size()), trimmedName(mapping)));
            if (!(sector->access & needed)) {
                if (operation == ImageOperation::Erase)
                    return fail(fillIn(translate("DfuFile", "The element at %1 lies in sector %2 of %3, which cannot "
                                                            "be erased."),
                                       hex32(element.address), sector->index, trimmedName(mapping)));
                return fail(fillIn(translate("DfuFile", "The element at %1 lies in sector %2 of %3, which cannot be "
                                                        "written."),
                                   hex32(element.address), sector->index, trimmedName(mapping)));
            }
            // A flag for each sector, so one shared by several elements is still listed once.
            touched[static_cast<std::size_t>(after - 1 - byAddress.begin())] = true;
            // Always moves forward, since cursor was just found to lie below the sector's end.
            cursor = std::uint64_t{sector->address} + sector->size;
        }
    }

    DfuPreparation preparation;
    preparation.operation = operation;
    // Copied along with the sectors, so the preparation stays valid after the caller's mapping is
    // gone.
    preparation.mapping = mapping;
    for (std::size_t i = 0; i < byAddress.size(); ++i)
        if (touched[i]) preparation.sectors.push_back(*byAddress[i]);
    // Set only after every element has passed; each failure above leaves the image unprepared.
    image.prepared = std::move(preparation);
    return true;
}

// Does the two stages itself instead of calling readDfuFile, which would not tell which of them
// failed and so which code to give.
Result<DfuFile> openDfuFile(const std::string& path) {
    std::string error;
    const auto bytes = readDfuFileBytes(pathFromUtf8(path), &error);
    if (!bytes) return dfuFailure(DFU_ERR_FILE_OPEN, error);
    auto file = parseDfuFile(*bytes, &error);
    //: %2 says what is wrong with the file.
    if (!file)
        return dfuFailure(DFU_ERR_FILE_FORMAT,
                          fillIn(translate("DfuFile", "The file \"%1\" is not a usable DfuSe file. %2"), path, error));
    if (file->images.size() > 255)
        return dfuFailure(DFU_ERR_FILE_FORMAT,
                          fillIn(translate("DfuFile", "The file \"%1\" holds more than 255 images."), path));
    return std::move(*file);
}

} // namespace gpsu
