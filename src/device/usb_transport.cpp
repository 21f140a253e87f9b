/*
 * Gives each transfer error a translated phrase that fits into a longer line, as after "failed: "
 * in the trace.
 */
#include "device/usb_transport.h"

#include "util/translation.h"

namespace gpsu {

std::string transferErrorText(TransferError error) {
    switch (error) {
    case TransferError::None: return translate("UsbTransport", "no error");
    case TransferError::NoDevice: return translate("UsbTransport", "the unit is no longer connected");
    case TransferError::Timeout: return translate("UsbTransport", "the unit did not answer in time");
    case TransferError::Stall: return translate("UsbTransport", "the unit refused the request");
    case TransferError::Access: return translate("UsbTransport", "permission denied");
    case TransferError::Busy: return translate("UsbTransport", "the unit is in use by another program");
    case TransferError::Io: return translate("UsbTransport", "USB input/output error");
    }
    // The switch has no default, so a value outside the enumerators ends up here and the caller
    // still gets a text.
    return translate("UsbTransport", "unknown error");
}

} // namespace gpsu
