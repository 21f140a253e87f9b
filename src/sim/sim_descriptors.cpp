/*
 * Builds the descriptors as byte vectors in the order they go over the wire, with 16-bit fields
 * low byte first. The device descriptor names strings by index, and the same indexes lead through
 * stringText to the text that buildStringDescriptor encodes. That text arrives as UTF-8, is split
 * into code points and leaves as UTF-16. The configuration and string builders fill in their
 * length last, once the content is known.
 */
#include "sim/sim_descriptors.h"

#include "sim/sim_unit.h"

namespace gpsu::sim {

namespace {

// bDescriptorType: the standard types in their order from 1, and DFU's functional one.
enum DescriptorType : std::uint8_t {
    DESCRIPTOR_DEVICE = 1,
    DESCRIPTOR_CONFIGURATION,
    DESCRIPTOR_STRING,
    DESCRIPTOR_INTERFACE,
    DESCRIPTOR_DFU_FUNCTIONAL = 0x21,
};

void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void appendInterface(std::vector<std::uint8_t>& out, std::uint8_t alternate, std::uint8_t iInterface) {
    // 0xFE, 0x01, 0x02 are the class, subclass and protocol of an interface in DFU mode. Both
    // alternates belong to interface 0 and differ in number and string.
    out.insert(out.end(), {9, DESCRIPTOR_INTERFACE, 0 /* bInterfaceNumber */, alternate, 0 /* bNumEndpoints */, 0xFE,
                           0x01, 0x02, iInterface});
}

// Decodes UTF-8 to code points; a malformed sequence becomes U+FFFD.
std::vector<char32_t> codePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        // The lead byte's high bits give the number of continuation bytes, or -1 for a byte that
        // cannot start a sequence. C3 A9 has one: (0x03 << 6) | 0x29 = 0xE9.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        char32_t cp = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
        // Tested before the loop reads ahead, so a sequence cut off by the end of the text is
        // malformed.
        bool good = extra >= 0 && i + extra < text.size();
        for (int k = 1; good && k <= extra; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) good = false;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!good || cp > 0x10FFFF) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so decoding picks up again at the next valid lead byte.
            ++i;
        } else {
            out.push_back(cp);
            i += 1 + extra;
        }
    }
    return out;
}

} // namespace

std::vector<std::uint8_t> buildDeviceDescriptor(const SimIdentity& identity) {
    std::vector<std::uint8_t> d{18, DESCRIPTOR_DEVICE};
    put16(d, 0x0200);                 // bcdUSB
    d.insert(d.end(), {0, 0, 0, 64}); // class, subclass, protocol per interface; EP0 size
    put16(d, identity.vendor);
    put16(d, identity.product);
    put16(d, 0x2200); // bcdDevice
    // Index 0 tells the host there is no product string. A name that exists but is not readable
    // keeps its index, and stringText then yields nothing for it.
    const std::uint8_t iProduct = identity.productName ? SIM_STRING_PRODUCT : 0;
    d.insert(d.end(), {SIM_STRING_MANUFACTURER, iProduct, SIM_STRING_SERIAL, 1});
    return d;
}

std::vector<std::uint8_t> buildConfigDescriptor(std::uint16_t transferSize) {
    std::vector<std::uint8_t> d{9, DESCRIPTOR_CONFIGURATION, 0, 0, 1 /* interfaces */, 1 /* bConfigurationValue */,
                                0, 0xC0 /* self powered */,  50 /* 100 mA */};
    appendInterface(d, 0, SIM_STRING_ALT0);
    appendInterface(d, 1, SIM_STRING_ALT1);
    // 0x0B sets the download, upload and will-detach bits; the manifestation-tolerant bit is
    // clear.
    d.insert(d.end(), {9, DESCRIPTOR_DFU_FUNCTIONAL, 0x0B});
    put16(d, 255); // wDetachTimeOut
    put16(d, transferSize);
    put16(d, 0x011A); // bcdDFUVersion: DfuSe
    // The total covers the parts that follow as well: four of 9 bytes each, 36.
    d[2] = static_cast<std::uint8_t>(d.size());
    d[3] = static_cast<std::uint8_t>(d.size() >> 8);
    return d;
}

std::optional<std::string> stringText(std::uint8_t index, const SimOptions& options) {
    switch (index) {
    case SIM_STRING_MANUFACTURER: return SIM_MANUFACTURER;
    case SIM_STRING_PRODUCT:
        if (!options.identity.productNameReadable) return std::nullopt;
        return options.identity.productName;
    case SIM_STRING_SERIAL: return options.serial;
    case SIM_STRING_ALT0: return SIM_ALT0_LAYOUT;
    case SIM_STRING_ALT1: return SIM_ALT1_LAYOUT;
    default: return std::nullopt;
    }
}

std::optional<std::vector<std::uint8_t>> buildStringDescriptor(std::uint8_t index, const SimOptions& options) {
    if (index == 0)
        return std::vector<std::uint8_t>{4, DESCRIPTOR_STRING, SIM_LANGUAGE_ID & 0xFF, SIM_LANGUAGE_ID >> 8};
    auto text = stringText(index, options);
    if (!text) return std::nullopt;
    std::vector<std::uint8_t> d{0, DESCRIPTOR_STRING};
    for (char32_t cp : codePoints(*text)) {
        // bLength is one byte: a longer text is cut, never a surrogate pair in half.
        const std::size_t units = cp > 0xFFFF ? 2 : 1;
        // The 2 header bytes and at most 126 UTF-16 units make 254, which still fits the length
        // byte.
        if (d.size() + 2 * units > 254) break;
        if (cp > 0xFFFF) {
            // U+1F600 becomes 0xF600, then D83D and DE00.
            cp -= 0x10000;
            put16(d, static_cast<std::uint16_t>(0xD800 + (cp >> 10)));
            put16(d, static_cast<std::uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            put16(d, static_cast<std::uint16_t>(cp));
        }
    }
    d[0] = static_cast<std::uint8_t>(d.size());
    return d;
}

} // namespace gpsu::sim
