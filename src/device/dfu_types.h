#pragma once
// Constants and small value types shared by the DfuSe library: request codes, states,
// status codes and the failure codes of the library's calls.

#include <cstdint>
#include <string>

#include "util/result.h"

namespace gpsu {

// The codes of the library's failures (Failure::code), so that a caller, a log or a test
// can tell them apart; the failure's text says the rest.
enum DfuError : std::uint32_t {
    DFU_ERR_BAD_PARAMETER = 0x12340101,
    DFU_ERR_NO_DEVICE = 0x12340102,    // path unknown, unit gone
    DFU_ERR_ACCESS = 0x12340103,       // permission denied opening the interface
    DFU_ERR_BUSY = 0x12340104,         // interface claimed elsewhere
    DFU_ERR_TRANSFER = 0x12340105,     // a control transfer failed
    DFU_ERR_TIMEOUT = 0x12340106,      // a bounded wait on the unit ran out
    DFU_ERR_DEVICE_STATE = 0x12340107, // the unit answered with a state we did not expect
    DFU_ERR_DEVICE_ERROR = 0x12340108, // the unit reported dfuERROR
    DFU_ERR_DESCRIPTOR = 0x12340109,   // descriptor or memory layout string refused
    DFU_ERR_FILE_OPEN = 0x1234010A,
    DFU_ERR_FILE_FORMAT = 0x1234010B,
    DFU_ERR_FILE_WRITE = 0x1234010C,
    DFU_ERR_BAD_HANDLE = 0x1234010D,
    DFU_ERR_OUT_OF_RANGE = 0x1234010E, // an element lies outside the memory mapping
    DFU_ERR_STOPPED = 0x1234010F,      // an operation was stopped by its owner
    DFU_ERR_VERIFY = 0x12340110,
};

// DFU class requests (bRequest).
enum class DfuRequest : std::uint8_t {
    Detach = 0,
    Dnload = 1,
    Upload = 2,
    GetStatus = 3,
    ClrStatus = 4,
    GetState = 5,
    Abort = 6,
};

// DFU 1.1 device states (bState).
enum DfuState : std::uint8_t {
    appIDLE = 0,                // running its application
    appDETACH = 1,              // told to detach, waiting for the reset
    dfuIDLE = 2,                // in DFU mode, waiting for a request
    dfuDNLOAD_SYNC = 3,         // a block received, waiting for GETSTATUS
    dfuDNBUSY = 4,              // programming: the poll time-out must pass first
    dfuDNLOAD_IDLE = 5,         // ready for the next block
    dfuMANIFEST_SYNC = 6,       // the download is over, waiting for GETSTATUS
    dfuMANIFEST = 7,            // making the new firmware its own
    dfuMANIFEST_WAIT_RESET = 8, // done, waiting for a reset
    dfuUPLOAD_IDLE = 9,         // an upload under way
    dfuERROR = 10,              // stopped until CLRSTATUS
};

// DFU 1.1 status codes (bStatus).
enum DfuStatusCode : std::uint8_t {
    STATUS_OK = 0x00,
    errTARGET = 0x01,       // the file is not meant for this device
    errFILE = 0x02,         // the file failed the device's own checks
    errWRITE = 0x03,        // memory cannot be written
    errERASE = 0x04,        // an erase failed
    errCHECK_ERASED = 0x05, // the check after an erase failed
    errPROG = 0x06,         // programming failed
    errVERIFY = 0x07,       // programmed memory did not read back the same
    errADDRESS = 0x08,      // an address out of range
    errNOTDONE = 0x09,      // an empty DNLOAD before all the data came
    errFIRMWARE = 0x0A,     // the firmware is corrupt: no way back to the application
    errVENDOR = 0x0B,       // the device's own error, told by iString
    errUSBR = 0x0C,         // an unexpected USB reset
    errPOR = 0x0D,          // an unexpected power-on reset
    errUNKNOWN = 0x0E,      // something failed, the device does not know what
    errSTALLEDPKT = 0x0F,   // the device stalled an unexpected request
};

// DfuSe commands, sent as DNLOAD block 0.
inline constexpr std::uint8_t DFUSE_CMD_GET_COMMANDS = 0x00;
inline constexpr std::uint8_t DFUSE_CMD_SET_ADDRESS = 0x21;
inline constexpr std::uint8_t DFUSE_CMD_ERASE = 0x41;
inline constexpr std::uint8_t DFUSE_CMD_READ_UNPROTECT = 0x92;

// The 6-byte answer to GETSTATUS.
struct DfuStatus {
    std::uint8_t statusCode = 0;
    std::uint8_t pollTimeout[3] = {0, 0, 0};
    std::uint8_t state = 0;
    std::uint8_t stringIndex = 0;

    std::uint32_t pollTimeoutMs() const { return pollTimeout[0] | (pollTimeout[1] << 8) | (pollTimeout[2] << 16); }
};

// The DFU functional descriptor (type 0x21) of an interface.
struct DfuFunctionalDescriptor {
    std::uint8_t bmAttributes = 0;
    std::uint16_t wDetachTimeOut = 0;
    std::uint16_t wTransferSize = 0;
    std::uint16_t bcdDFUVersion = 0;
};

const char* dfuStateName(std::uint8_t state);
const char* dfuStatusName(std::uint8_t status);

// What a background operation does with an image.
enum class ImageOperation : std::uint8_t { Erase, Write };

} // namespace gpsu
