#include "device/layout_reader.h"

#include "device/dfu_failure.h"
#include "device/discovery.h"

namespace gpsu {

Result<std::vector<MemoryLayout>> readMemoryLayouts(const std::string& path) {
    auto transport = openDfuInterface(path);
    if (!transport) return transport.failure();
    std::vector<MemoryLayout> layouts;
    for (std::uint8_t alt = 0; alt < (*transport)->alternateCount(); ++alt) {
        auto text = (*transport)->alternateName(alt);
        if (!text)
            return dfuFailure(DFU_ERR_DESCRIPTOR, "The unit's memory description of alternate setting " +
                                                      std::to_string(alt) + " cannot be read.");
        std::string why;
        auto layout = parseMemoryLayout(*text, alt, &why);
        if (!layout)
            return dfuFailure(DFU_ERR_DESCRIPTOR, "The unit's memory description of alternate setting " +
                                                      std::to_string(alt) + " (\"" + *text +
                                                      "\") is not understood: " + why);
        layouts.push_back(std::move(*layout));
    }
    if (layouts.empty()) return dfuFailure(DFU_ERR_DESCRIPTOR, "The unit describes no memory.");
    return layouts;
}

} // namespace gpsu
