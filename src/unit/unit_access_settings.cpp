// The settings block's way into the unit: erase its sector, point at it, send it.

#include "device/dfu_device.h"
#include "device/dfu_failure.h"
#include "device/discovery.h"
#include "settings/settings_block.h"
#include "unit/settings_transfer.h"
#include "unit/unit_access.h"
#include "util/translation.h"

namespace gpsu {

Status UnitAccess::writeSettings(std::span<const std::uint8_t> block, std::string* message) {
    std::string unused;
    std::string& shown = message ? *message : unused;
    shown.clear();
    if (block.size() < SETTINGS_BLOCK_LENGTH)
        return dfuFailure(DFU_ERR_BAD_PARAMETER,
                          fillIn(translate("UnitAccessSettings", "The settings block holds %1 bytes instead of %2."),
                                 block.size(), SETTINGS_BLOCK_LENGTH));

    // A unit that cannot be reached shows nothing: the page has nothing to tell.
    auto transport = openForAlternate(SETTINGS_BLOCK_ALTERNATE);
    if (!transport) return transport.status();
    DfuDevice device(std::move(*transport));
    if (Status selected =
            device.selectAlternate(SETTINGS_BLOCK_ALTERNATE, alternateSettingText(SETTINGS_BLOCK_ALTERNATE));
        !selected)
        return selected;
    device.setWaitBound(waits::SETTINGS_WRITE);

    // Each step needs the one before: data sent after a failed erase would be ANDed into
    // old bytes, after a failed address it would land wherever the pointer was. So the
    // first failure ends the write, with one message and its reason. The address is set
    // after the erase: some boot loaders move the pointer when erasing.
    Status written = device.toIdle();
    if (written) written = device.erasePage(SETTINGS_BLOCK_ADDRESS);
    if (written) written = device.setAddress(SETTINGS_BLOCK_ADDRESS);
    if (written) written = device.programBlock(2, block.first(SETTINGS_BLOCK_LENGTH));
    shown = setOptionResultText(bool(written));
    return written;
}

std::string setOptionResultText(bool written) {
    //: The settings page's message after Apply, in the unit's own manner.
    return written ? translate("UnitAccessSettings", "SetOption Complete!")
                   //: The settings page's message when Apply could not write.
                   : translate("UnitAccessSettings", "SetOption Failed!");
}

} // namespace gpsu
