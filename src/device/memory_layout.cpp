/*
 * Turns a DfuSe memory layout string into a list of sectors and answers address questions about
 * such a list. parseMemoryLayout runs a recursive descent parser that moves one shared position
 * forward through the text: name, address groups, sector groups, then the parts of one sector. The
 * first thing that does not fit is thrown as a LayoutError, which parseMemoryLayout turns into an
 * empty result and a sentence. Sector ends are computed in 64 bits throughout, because a sector
 * may end exactly at 2^32. The overlap check and readableEnd both work on a view of the sectors
 * sorted by address, leaving the list itself in its own order.
 */
#include "device/memory_layout.h"
#include "util/translation.h"

#include <algorithm>
#include <cstdio>

namespace gpsu {

namespace {

// No unit has anywhere near this many sectors; a larger count is a broken string, and
// refusing it keeps a hostile descriptor from making us allocate gigabytes.
constexpr std::uint64_t MAX_SECTORS = 65536;
// One past the last 32-bit address, so an exclusive end may equal it while an address or a size
// may not.
constexpr std::uint64_t ADDRESS_SPACE_END = std::uint64_t{1} << 32;

// Eight digits is a minimum width: a group that would start at 2^32, right after one that filled
// the space, is reported as 0x100000000, which still fits the buffer.
std::string hex32(std::uint64_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08llX", static_cast<unsigned long long>(value));
    return text;
}

// A mapping may list its sectors in any order.
std::vector<const MemorySector*> sectorsByAddress(const std::vector<MemorySector>& sectors) {
    // The pointers refer into the caller's vector, so the result is good only while that vector
    // lives and is not changed.
    std::vector<const MemorySector*> byAddress;
    byAddress.reserve(sectors.size());
    for (const auto& sector : sectors) byAddress.push_back(&sector);
    std::sort(byAddress.begin(), byAddress.end(), [](auto* a, auto* b) { return a->address < b->address; });
    return byAddress;
}

// Thrown from any depth of the parser and caught in parseMemoryLayout. It derives from nothing, so
// that catch takes parse failures only and lets others, such as a failed allocation, pass through.
struct LayoutError {
    std::string text;
};

// Positions in the failures' texts count from 1, as a reader counts characters.
class LayoutParser {
public:
    explicit LayoutParser(std::string_view text) : text_(text) {}

    // Runs once per parser, since the position is never set back to the start.
    MemoryLayout parse(std::uint8_t alternate) {
        MemoryLayout mapping;
        mapping.alternate = alternate;
        if (text_.empty()) throw LayoutError{translate("MemoryLayout", "The memory layout string is empty.")};
        if (!take('@'))
            throw LayoutError{translate("MemoryLayout", "The memory layout string does not start with '@'.")};

        const std::size_t slash = text_.find('/', pos_);
        if (slash == std::string_view::npos)
            throw LayoutError{translate("MemoryLayout", "The memory layout string has no '/' after its name.")};
        // The name is everything between '@' and the first '/', so it can be empty but cannot hold
        // a '/'. The position is left on that '/' for the loop below to take as the start of the
        // first address group.
        mapping.name = std::string(text_.substr(pos_, slash - pos_));
        pos_ = slash;

        while (take('/')) parseAddressGroup(mapping.sectors);
        //: %1 is the offending character ('x' or byte 0x01), %2 its position in the string.
        if (!atEnd())
            throw LayoutError{fillIn(translate("MemoryLayout", "Unexpected %1 at character %2 of the memory layout "
                                                               "string, after a sector group."),
                                     describeChar(), pos_ + 1)};
        if (mapping.sectors.empty())
            throw LayoutError{translate("MemoryLayout", "The memory layout string lists no sectors.")};
        // Has to wait until every address group is read, as a later group may start below or
        // inside an earlier one.
        checkNoOverlap(mapping.sectors);
        return mapping;
    }

private:
    // "0xADDR/NN*SSSmt[,NN*SSSmt...]", the leading '/' already taken.
    void parseAddressGroup(std::vector<MemorySector>& sectors) {
        std::uint64_t address = parseAddress();
        if (!take('/'))
            throw LayoutError{
                fillIn(translate("MemoryLayout", "A '/' should follow the address at character %1."), pos_ + 1)};
        do {
            // Each sector group starts where the one before it ended: in
            // "0x08000000/04*016Kg,01*064Kg" the first covers 4 * 0x4000 bytes, so the second
            // starts at 0x08010000.
            address = parseSectorGroup(address, sectors);
        } while (take(','));
    }

    std::uint64_t parseAddress() {
        const std::size_t start = pos_;
        // The last test only looks at the next character, so "0x" without a digit is refused while
        // a first digit stays in place for the loop.
        if (!(take('0') && (take('x') || take('X'))) || hexDigit() < 0)
            throw LayoutError{fillIn(
                translate("MemoryLayout", "A hexadecimal address (0x...) is missing at character %1."), start + 1)};
        std::uint64_t value = 0;
        for (int digit; (digit = hexDigit()) >= 0; ++pos_) {
            value = value * 16 + static_cast<std::uint64_t>(digit);
            // Tested after each digit, so value is below 2^32 before every multiplication and a
            // long run of digits cannot wrap the 64-bit number.
            if (value >= ADDRESS_SPACE_END)
                throw LayoutError{fillIn(
                    translate("MemoryLayout", "The address at character %1 does not fit in 32 bits."), start + 1)};
        }
        return value;
    }

    // One "NN*SSSmt" starting at address; returns the address just past its sectors.
    std::uint64_t parseSectorGroup(std::uint64_t address, std::vector<MemorySector>& sectors) {
        const std::size_t start = pos_;
        const std::uint64_t count = parseDecimal(Number::SectorCount);
        if (!take('*'))
            throw LayoutError{
                fillIn(translate("MemoryLayout", "A '*' should follow the sector count at character %1."), pos_ + 1)};
        const std::uint64_t number = parseDecimal(Number::SectorSize);
        // Cannot overflow: number is below 2^32 and the multiplier at most 2^20, so the product
        // stays below 2^52. "016K" gives 16 * 1024 = 16384.
        const std::uint64_t size = number * parseMultiplier();
        const std::uint8_t type = parseType();

        // The values are judged only after the whole group has been read, so a malformed group is
        // reported for its syntax before a zero count or size.
        if (count == 0)
            throw LayoutError{
                fillIn(translate("MemoryLayout", "The sector group at character %1 has no sectors."), start + 1)};
        if (size == 0)
            throw LayoutError{fillIn(
                translate("MemoryLayout", "The sector group at character %1 has sectors of size 0."), start + 1)};
        if (size >= ADDRESS_SPACE_END)
            throw LayoutError{fillIn(
                translate("MemoryLayout", "The sector size of the group at character %1 does not fit in 32 bits."),
                start + 1)};
        // Comes before the end-of-space test and the loop: with count at most 65536 and size below
        // 2^32, count * size stays below 2^48 and cannot wrap.
        if (sectors.size() + count > MAX_SECTORS)
            throw LayoutError{
                fillIn(translate("MemoryLayout", "The memory layout string lists more than %1 sectors."), MAX_SECTORS)};
        if (address + count * size > ADDRESS_SPACE_END)
            throw LayoutError{fillIn(translate("MemoryLayout", "The sectors starting at %1 run past the end of the "
                                                               "32-bit address space."),
                                     hex32(address))};

        for (std::uint64_t i = 0; i < count; ++i) {
            MemorySector sector;
            sector.address = static_cast<std::uint32_t>(address);
            // Counts on across groups because the vector is shared by the whole string: after
            // "04*016Kg" the next group's first sector has index 4.
            sector.index = static_cast<std::uint32_t>(sectors.size());
            sector.size = static_cast<std::uint32_t>(size);
            sector.access = type;
            sectors.push_back(sector);
            // May reach 2^32 after the last sector, which is why address is 64 bits wide; the
            // narrowing cast above sees only sector starts, which are below that.
            address += size;
        }
        return address;
    }

    // The decimal numbers of a sector group, each named in its own sentences.
    enum class Number { SectorCount, SectorSize };

    // Leading zeros are plain decimal padding, so "016" is 16 and not an octal number.
    std::uint64_t parseDecimal(Number what) {
        const std::size_t start = pos_;
        const bool count = what == Number::SectorCount;
        if (decimalDigit() < 0)
            throw LayoutError{fillIn(count ? translate("MemoryLayout", "A sector count is missing at character %1.")
                                           : translate("MemoryLayout", "A sector size is missing at character %1."),
                                     start + 1)};
        std::uint64_t value = 0;
        for (int digit; (digit = decimalDigit()) >= 0; ++pos_) {
            value = value * 10 + static_cast<std::uint64_t>(digit);
            if (value >= ADDRESS_SPACE_END)
                throw LayoutError{
                    fillIn(count ? translate("MemoryLayout", "The sector count at character %1 is too large.")
                                 : translate("MemoryLayout", "The sector size at character %1 is too large."),
                           start + 1)};
        }
        return value;
    }

    // The multiplier is not optional: a size in bytes needs a 'B' or a blank before its type
    // letter.
    std::uint64_t parseMultiplier() {
        if (atEnd())
            throw LayoutError{translate("MemoryLayout", "The memory layout string ends where a size multiplier "
                                                        "(' ', 'B', 'K' or 'M') should be.")};
        switch (text_[pos_]) {
        case ' ':
        case 'B': ++pos_; return 1;
        case 'K': ++pos_; return 1024;
        case 'M': ++pos_; return 1024 * 1024;
        default:
            throw LayoutError{fillIn(translate("MemoryLayout", "Unknown size multiplier %1 at character %2 (expected "
                                                               "' ', 'B', 'K' or 'M')."),
                                     describeChar(), pos_ + 1)};
        }
    }

    std::uint8_t parseType() {
        if (atEnd())
            throw LayoutError{translate("MemoryLayout", "The memory layout string ends where a sector type letter "
                                                        "('a' to 'g') should be.")};
        const char c = text_[pos_];
        // The range must be tested before the mask, which would otherwise accept other characters:
        // 'A' (0x41) would pass as 1, the same as 'a'.
        if (c < 'a' || c > 'g')
            throw LayoutError{fillIn(translate("MemoryLayout", "Unknown sector type %1 at character %2 (expected a "
                                                               "letter from 'a' to 'g')."),
                                     describeChar(), pos_ + 1)};
        ++pos_;
        // 'a' is 0x61: its low three bits are the access bits, and so on up to 'g' (7).
        return static_cast<std::uint8_t>(c & 0x07);
    }

    static void checkNoOverlap(const std::vector<MemorySector>& sectors) {
        const auto byAddress = sectorsByAddress(sectors);
        // Comparing neighbours is enough: in address order, if any two sectors overlap, some
        // adjacent pair does too. Sectors that merely touch, one ending at 0x08010000 where the
        // next starts, are allowed.
        for (std::size_t i = 1; i < byAddress.size(); ++i) {
            const auto& previous = *byAddress[i - 1];
            const std::uint64_t previousEnd = std::uint64_t{previous.address} + previous.size;
            if (previousEnd > byAddress[i]->address)
                throw LayoutError{fillIn(translate("MemoryLayout", "The sectors at %1 and %2 overlap."),
                                         hex32(previous.address), hex32(byAddress[i]->address))};
        }
    }

    // Reads the current character without a bounds test, so callers must have ruled out the end of
    // the text.
    std::string describeChar() const {
        // Unsigned, so that bytes from 0x80 up do not turn negative and print as long
        // sign-extended numbers.
        const auto byte = static_cast<unsigned char>(text_[pos_]);
        if (byte >= 0x20 && byte < 0x7F) return std::string("'") + char(byte) + "'";
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", byte);
        //: A byte that is no printable character, by its value.
        return fillIn(translate("MemoryLayout", "byte %1"), hex);
    }

    bool atEnd() const { return pos_ >= text_.size(); }
    // Our own digit tests: the <cctype> ones follow the locale.
    int decimalDigit() const {
        if (atEnd()) return -1;
        const char c = text_[pos_];
        return c >= '0' && c <= '9' ? c - '0' : -1;
    }
    // Looks without moving on, like decimalDigit; the number loops advance the position
    // themselves. The end of the text gives -1 as well, which ends those loops.
    int hexDigit() const {
        if (atEnd()) return -1;
        const char c = text_[pos_];
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    // Moves on only when the character matches, so a failed attempt can be followed by another at
    // the same place, as with 'x' and 'X'.
    bool take(char c) {
        if (atEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    // Not a copy: the caller's characters must outlive the parser. The finished layout holds its
    // own copy of the name.
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

const MemorySector* MemoryLayout::sectorAt(std::uint32_t addr) const {
    // Linear: a mapping may be put together by hand in any order, and a few thousand
    // comparisons cost nothing next to a USB transfer.
    for (const auto& sector : sectors) {
        // The first comparison keeps the subtraction from wrapping. Comparing the offset with the
        // size avoids computing an end that might not fit in 32 bits.
        if (addr >= sector.address && std::uint64_t{addr} - sector.address < sector.size) return &sector;
    }
    return nullptr;
}

std::uint64_t MemoryLayout::readableEnd(std::uint32_t addr) const {
    const auto byAddress = sectorsByAddress(sectors);
    // The last sector starting at or before addr, then those that continue it.
    auto at = std::upper_bound(byAddress.begin(), byAddress.end(), addr,
                               [](std::uint32_t a, const MemorySector* s) { return a < s->address; });
    // Every sector starts above addr, or there are none.
    if (at == byAddress.begin()) return addr;
    std::uint64_t end = addr;
    for (--at; at != byAddress.end(); ++at) {
        const MemorySector& sector = **at;
        // At the first sector, address > end cannot hold, so only its access bits count; from then
        // on it detects a gap. With the sectors of "/0x08000000/04*016Kg,01*064Kg" and addr
        // 0x08005000, end goes to 0x08008000, then sector by sector to 0x08020000.
        if (sector.address > end || !(sector.access & SECTOR_READABLE)) break;
        // The maximum matters when addr lies in a gap past the first sector's end: end stays at
        // addr, the next sector starts beyond it, and addr is returned.
        end = std::max(end, std::uint64_t{sector.address} + sector.size);
    }
    return end;
}

// alternate is only copied into the result, and error is left untouched on success.
std::optional<MemoryLayout> parseMemoryLayout(std::string_view text, std::uint8_t alternate, std::string* error) {
    try {
        return LayoutParser(text).parse(alternate);
    } catch (const LayoutError& failure) {
        if (error) *error = failure.text;
        return std::nullopt;
    }
}

} // namespace gpsu
