/*
 * Opens a unit, reads the name of each alternate setting and parses it into a memory layout. The
 * transport is held only for the length of the call, and the first failure drops the layouts
 * gathered so far.
 */
#include "device/layout_reader.h"

#include "device/dfu_failure.h"
#include "device/discovery.h"
#include "util/translation.h"

namespace gpsu {

Result<std::vector<MemoryLayout>> readMemoryLayouts(const std::string& path) {
    auto transport = openDfuInterface(path);
    if (!transport) return transport.failure();
    std::vector<MemoryLayout> layouts;
    // The count is a byte too, so alt reaches 255 at most and cannot wrap round to 0.
    for (std::uint8_t alt = 0; alt < (*transport)->alternateCount(); ++alt) {
        auto text = (*transport)->alternateName(alt);
        if (!text)
            return dfuFailure(DFU_ERR_DESCRIPTOR,
                              fillIn(translate("LayoutReader",
                                               "The unit's memory description of alternate setting %1 cannot be read."),
                                     alt));
        std::string why;
        auto layout = parseMemoryLayout(*text, alt, &why);
        if (!layout)
            //: %2 is the description exactly as the unit sent it, %3 what is wrong with it.
            return dfuFailure(DFU_ERR_DESCRIPTOR,
                              fillIn(translate("LayoutReader", "The unit's memory description of alternate setting %1 "
                                                               "(\"%2\") is not understood: %3"),
                                     alt, *text, why));
        // No setting is skipped, which keeps a layout's index equal to its alternate setting.
        layouts.push_back(std::move(*layout));
    }
    // Only a unit with no alternate settings gets here with an empty list.
    if (layouts.empty())
        return dfuFailure(DFU_ERR_DESCRIPTOR, translate("LayoutReader", "The unit describes no memory."));
    return layouts;
}

} // namespace gpsu
