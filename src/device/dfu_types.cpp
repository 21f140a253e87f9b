/*
 * Turns the state and status bytes of a GETSTATUS answer into their DFU names.
 */
#include "device/dfu_types.h"

namespace gpsu {

const char* dfuStateName(std::uint8_t state) {
    // The position is the state value, so the order must follow DfuState: names[4] is dfuDNBUSY.
    static const char* const names[] = {
        "appIDLE",        "appDETACH",        "dfuIDLE",     "dfuDNLOAD-SYNC",         "dfuDNBUSY",
        "dfuDNLOAD-IDLE", "dfuMANIFEST-SYNC", "dfuMANIFEST", "dfuMANIFEST-WAIT-RESET", "dfuUPLOAD-IDLE",
        "dfuERROR",
    };
    // The byte can hold values outside DfuState; 11 and above get the fallback text instead of
    // reading past the table.
    return state < std::size(names) ? names[state] : "unknown state";
}

const char* dfuStatusName(std::uint8_t status) {
    static const char* const names[] = {
        "OK",      "errTARGET", "errFILE",    "errWRITE",      "errERASE",    "errCHECK_ERASED",
        "errPROG", "errVERIFY", "errADDRESS", "errNOTDONE",    "errFIRMWARE", "errVENDOR",
        "errUSBR", "errPOR",    "errUNKNOWN", "errSTALLEDPKT",
    };
    return status < std::size(names) ? names[status] : "unknown status";
}

} // namespace gpsu
