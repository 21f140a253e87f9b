#include "device/memory_layout.h"

#include <algorithm>
#include <cstdio>

namespace gpsu {

namespace {

// No unit has anywhere near this many sectors; a larger count is a broken string, and
// refusing it keeps a hostile descriptor from making us allocate gigabytes.
constexpr std::uint64_t MAX_SECTORS = 65536;
constexpr std::uint64_t ADDRESS_SPACE_END = std::uint64_t{1} << 32;

std::string hex32(std::uint64_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08llX", static_cast<unsigned long long>(value));
    return text;
}

// A mapping may list its sectors in any order.
std::vector<const MemorySector*> sectorsByAddress(const std::vector<MemorySector>& sectors) {
    std::vector<const MemorySector*> byAddress;
    byAddress.reserve(sectors.size());
    for (const auto& sector : sectors) byAddress.push_back(&sector);
    std::sort(byAddress.begin(), byAddress.end(), [](auto* a, auto* b) { return a->address < b->address; });
    return byAddress;
}

struct LayoutError {
    std::string text;
};

class LayoutParser {
public:
    explicit LayoutParser(std::string_view text) : text_(text) {}

    MemoryLayout parse(std::uint8_t alternate) {
        MemoryLayout mapping;
        mapping.alternate = alternate;
        if (text_.empty()) throw LayoutError{"The memory layout string is empty."};
        if (!take('@')) throw LayoutError{"The memory layout string does not start with '@'."};

        const std::size_t slash = text_.find('/', pos_);
        if (slash == std::string_view::npos) throw LayoutError{"The memory layout string has no '/' after its name."};
        mapping.name = std::string(text_.substr(pos_, slash - pos_));
        pos_ = slash;

        while (take('/')) parseAddressGroup(mapping.sectors);
        if (!atEnd()) throw unexpected("after a sector group");
        if (mapping.sectors.empty()) throw LayoutError{"The memory layout string lists no sectors."};
        checkNoOverlap(mapping.sectors);
        return mapping;
    }

private:
    // "0xADDR/NN*SSSmt[,NN*SSSmt...]", the leading '/' already taken.
    void parseAddressGroup(std::vector<MemorySector>& sectors) {
        std::uint64_t address = parseAddress();
        if (!take('/')) throw LayoutError{"A '/' should follow the address" + at(pos_) + "."};
        do {
            address = parseSectorGroup(address, sectors);
        } while (take(','));
    }

    std::uint64_t parseAddress() {
        const std::size_t start = pos_;
        if (!(take('0') && (take('x') || take('X'))) || hexDigit() < 0)
            throw LayoutError{"A hexadecimal address (0x...) is missing" + at(start) + "."};
        std::uint64_t value = 0;
        for (int digit; (digit = hexDigit()) >= 0; ++pos_) {
            value = value * 16 + static_cast<std::uint64_t>(digit);
            if (value >= ADDRESS_SPACE_END) throw LayoutError{"The address" + at(start) + " does not fit in 32 bits."};
        }
        return value;
    }

    // One "NN*SSSmt" starting at address; returns the address just past its sectors.
    std::uint64_t parseSectorGroup(std::uint64_t address, std::vector<MemorySector>& sectors) {
        const std::size_t start = pos_;
        const std::uint64_t count = parseDecimal("sector count");
        if (!take('*')) throw LayoutError{"A '*' should follow the sector count" + at(pos_) + "."};
        const std::uint64_t number = parseDecimal("sector size");
        const std::uint64_t size = number * parseMultiplier();
        const std::uint8_t type = parseType();

        if (count == 0) throw LayoutError{"The sector group" + at(start) + " has no sectors."};
        if (size == 0) throw LayoutError{"The sector group" + at(start) + " has sectors of size 0."};
        if (size >= ADDRESS_SPACE_END)
            throw LayoutError{"The sector size of the group" + at(start) + " does not fit in 32 bits."};
        if (sectors.size() + count > MAX_SECTORS)
            throw LayoutError{"The memory layout string lists more than " + std::to_string(MAX_SECTORS) + " sectors."};
        if (address + count * size > ADDRESS_SPACE_END)
            throw LayoutError{"The sectors starting at " + hex32(address) +
                              " run past the end of the 32-bit address space."};

        for (std::uint64_t i = 0; i < count; ++i) {
            MemorySector sector;
            sector.address = static_cast<std::uint32_t>(address);
            sector.index = static_cast<std::uint32_t>(sectors.size());
            sector.size = static_cast<std::uint32_t>(size);
            sector.access = type;
            sectors.push_back(sector);
            address += size;
        }
        return address;
    }

    std::uint64_t parseDecimal(const char* what) {
        const std::size_t start = pos_;
        if (decimalDigit() < 0) throw LayoutError{std::string("A ") + what + " is missing" + at(start) + "."};
        std::uint64_t value = 0;
        for (int digit; (digit = decimalDigit()) >= 0; ++pos_) {
            value = value * 10 + static_cast<std::uint64_t>(digit);
            if (value >= ADDRESS_SPACE_END)
                throw LayoutError{std::string("The ") + what + at(start) + " is too large."};
        }
        return value;
    }

    std::uint64_t parseMultiplier() {
        if (atEnd())
            throw LayoutError{"The memory layout string ends where a size multiplier "
                              "(' ', 'B', 'K' or 'M') should be."};
        switch (text_[pos_]) {
        case ' ':
        case 'B': ++pos_; return 1;
        case 'K': ++pos_; return 1024;
        case 'M': ++pos_; return 1024 * 1024;
        default:
            throw LayoutError{"Unknown size multiplier " + describeChar() + at(pos_) +
                              " (expected ' ', 'B', 'K' or 'M')."};
        }
    }

    std::uint8_t parseType() {
        if (atEnd())
            throw LayoutError{"The memory layout string ends where a sector type "
                              "letter ('a' to 'g') should be."};
        const char c = text_[pos_];
        if (c < 'a' || c > 'g')
            throw LayoutError{"Unknown sector type " + describeChar() + at(pos_) +
                              " (expected a letter from 'a' to 'g')."};
        ++pos_;
        // 'a' is 0x61: its low three bits are the access bits, and so on up to 'g' (7).
        return static_cast<std::uint8_t>(c & 0x07);
    }

    static void checkNoOverlap(const std::vector<MemorySector>& sectors) {
        const auto byAddress = sectorsByAddress(sectors);
        for (std::size_t i = 1; i < byAddress.size(); ++i) {
            const auto& previous = *byAddress[i - 1];
            const std::uint64_t previousEnd = std::uint64_t{previous.address} + previous.size;
            if (previousEnd > byAddress[i]->address)
                throw LayoutError{"The sectors at " + hex32(previous.address) + " and " + hex32(byAddress[i]->address) +
                                  " overlap."};
        }
    }

    LayoutError unexpected(const char* where) const {
        return LayoutError{"Unexpected " + describeChar() + at(pos_) + " of the memory layout string, " + where + "."};
    }

    std::string describeChar() const {
        const auto byte = static_cast<unsigned char>(text_[pos_]);
        if (byte >= 0x20 && byte < 0x7F) return std::string("'") + char(byte) + "'";
        char text[16];
        std::snprintf(text, sizeof text, "byte 0x%02X", byte);
        return text;
    }

    // Positions are told counting from 1, as a reader counts characters.
    static std::string at(std::size_t index) { return " at character " + std::to_string(index + 1); }

    bool atEnd() const { return pos_ >= text_.size(); }
    // Our own digit tests: the <cctype> ones follow the locale.
    int decimalDigit() const {
        if (atEnd()) return -1;
        const char c = text_[pos_];
        return c >= '0' && c <= '9' ? c - '0' : -1;
    }
    int hexDigit() const {
        if (atEnd()) return -1;
        const char c = text_[pos_];
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    bool take(char c) {
        if (atEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

const MemorySector* MemoryLayout::sectorAt(std::uint32_t addr) const {
    // Linear: a mapping may be put together by hand in any order, and a few thousand
    // comparisons cost nothing next to a USB transfer.
    for (const auto& sector : sectors) {
        if (addr >= sector.address && std::uint64_t{addr} - sector.address < sector.size) return &sector;
    }
    return nullptr;
}

std::uint64_t MemoryLayout::readableEnd(std::uint32_t addr) const {
    const auto byAddress = sectorsByAddress(sectors);
    // The last sector starting at or before addr, then those that continue it.
    auto at = std::upper_bound(byAddress.begin(), byAddress.end(), addr,
                               [](std::uint32_t a, const MemorySector* s) { return a < s->address; });
    if (at == byAddress.begin()) return addr;
    std::uint64_t end = addr;
    for (--at; at != byAddress.end(); ++at) {
        const MemorySector& sector = **at;
        if (sector.address > end || !(sector.access & SECTOR_READABLE)) break;
        end = std::max(end, std::uint64_t{sector.address} + sector.size);
    }
    return end;
}

std::optional<MemoryLayout> parseMemoryLayout(std::string_view text, std::uint8_t alternate, std::string* error) {
    try {
        return LayoutParser(text).parse(alternate);
    } catch (const LayoutError& failure) {
        if (error) *error = failure.text;
        return std::nullopt;
    }
}

} // namespace gpsu
