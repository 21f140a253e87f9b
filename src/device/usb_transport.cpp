#include "device/usb_transport.h"

namespace gpsu {

const char* transferErrorText(TransferError error) {
    switch (error) {
    case TransferError::None: return "no error";
    case TransferError::NoDevice: return "the unit is no longer connected";
    case TransferError::Timeout: return "the unit did not answer in time";
    case TransferError::Stall: return "the unit refused the request";
    case TransferError::Access: return "permission denied";
    case TransferError::Busy: return "the unit is in use by another program";
    case TransferError::Io: return "USB input/output error";
    }
    return "unknown error";
}

} // namespace gpsu
