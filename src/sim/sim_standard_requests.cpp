// The standard USB requests the simulated unit answers.

#include "sim/sim_descriptors.h"
#include "sim/sim_unit_impl.h"

namespace gpsu::sim {

namespace {

enum : std::uint8_t {
    GET_STATUS = 0,
    CLEAR_FEATURE = 1,
    GET_DESCRIPTOR = 6,
    GET_CONFIGURATION = 8,
    SET_CONFIGURATION = 9,
    GET_INTERFACE = 10,
    SET_INTERFACE = 11,
};

// The low five bits of bmRequestType.
enum : std::uint8_t { RECIPIENT_DEVICE = 0, RECIPIENT_INTERFACE = 1, RECIPIENT_ENDPOINT = 2 };

} // namespace

// Called by SimUnit::control with the mutex held. A case that does not accept the request breaks
// out of the switch and so reaches the stall at the end.
ControlResult SimUnit::Impl::standardRequest(const SetupPacket& setup) {
    const bool in = (setup.bmRequestType & 0x80) != 0;
    const std::uint8_t recipient = setup.bmRequestType & 0x1F;
    const bool toInterface = recipient == RECIPIENT_INTERFACE && setup.wIndex == 0;

    switch (setup.bRequest) {
    case GET_STATUS:
        if (!in || recipient > RECIPIENT_ENDPOINT) break;
        // Self powered, as the descriptor says; interfaces and endpoint 0 report nothing.
        return ControlResult::ok({static_cast<std::uint8_t>(recipient == RECIPIENT_DEVICE ? 1 : 0), 0});
    // The mask drops the direction bit of the endpoint address, so 0x00 and 0x80 both mean
    // endpoint 0.
    case CLEAR_FEATURE:
        // Clearing endpoint 0's halt is all a host ever asks of this device.
        if (in || recipient != RECIPIENT_ENDPOINT || setup.wValue != 0 || (setup.wIndex & 0x7F) != 0) break;
        return ControlResult::ok();
    case GET_DESCRIPTOR: {
        if (!in || recipient != RECIPIENT_DEVICE) break;
        // The high byte of wValue is the descriptor type and the low byte its index: 0x0302 asks
        // for string 2.
        const std::uint8_t type = setup.wValue >> 8;
        const std::uint8_t index = setup.wValue & 0xFF;
        if (type == 1 && index == 0) return ControlResult::ok(deviceDescriptor);
        if (type == 2 && index == 0) return ControlResult::ok(configDescriptor);
        if (type == 3) {
            // A string that cannot be built ends in the stall below.
            if (auto d = buildStringDescriptor(index, options)) return ControlResult::ok(std::move(*d));
        }
        break;
    }
    case GET_CONFIGURATION:
        if (!in || recipient != RECIPIENT_DEVICE) break;
        return ControlResult::ok({configuration});
    case SET_CONFIGURATION:
        // Value 0 returns the device to the unconfigured state; 1 is the only configuration
        // accepted.
        if (in || recipient != RECIPIENT_DEVICE || setup.wValue > 1) break;
        configuration = static_cast<std::uint8_t>(setup.wValue);
        return ControlResult::ok();
    case GET_INTERFACE:
        if (!in || !toInterface) break;
        return ControlResult::ok({dfu.alternate()});
    case SET_INTERFACE:
        // Without the upper limit the cast below would wrap, and 0x0100 would select alternate 0.
        if (in || !toInterface || setup.wValue > 0xFF) break;
        if (selectAlternate(static_cast<std::uint8_t>(setup.wValue))) return ControlResult::ok();
        break;
    default: break;
    }
    return ControlResult::stall();
}

bool SimUnit::Impl::selectAlternate(std::uint8_t alternate) {
    // This check has to come first, because baseOf indexes memories without one. On failure the
    // current selection stays as it was.
    if (alternate >= memories.size()) return false;
    dfu.selectAlternate(alternate, baseOf(alternate));
    return true;
}

} // namespace gpsu::sim
