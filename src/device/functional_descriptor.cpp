/*
 * Steps through a run of USB descriptors, each led by its length and type bytes, and decodes the
 * first DFU functional descriptor.
 */
#include "device/functional_descriptor.h"

namespace gpsu {

std::optional<DfuFunctionalDescriptor> findFunctionalDescriptor(std::span<const std::uint8_t> extra) {
    constexpr std::uint8_t DFU_FUNCTIONAL = 0x21;
    std::size_t at = 0;
    while (at + 2 <= extra.size()) {
        std::size_t length = extra[at];
        // A length of 0 would keep the loop in place forever, and one past the end would read
        // outside extra.
        if (length < 2 || at + length > extra.size()) return std::nullopt;
        // DFU 1.0 devices send a 7-byte descriptor without bcdDFUVersion.
        if (extra[at + 1] == DFU_FUNCTIONAL && length >= 7) {
            const std::uint8_t* d = extra.data() + at;
            DfuFunctionalDescriptor result;
            result.bmAttributes = d[2];
            result.wDetachTimeOut = std::uint16_t(d[3] | (d[4] << 8));
            // Low byte first: 0x00 then 0x08 gives 0x0800, 2048 bytes.
            result.wTransferSize = std::uint16_t(d[5] | (d[6] << 8));
            result.bcdDFUVersion = length >= 9 ? std::uint16_t(d[7] | (d[8] << 8)) : 0x0100;
            return result;
        }
        at += length;
    }
    return std::nullopt;
}

} // namespace gpsu
