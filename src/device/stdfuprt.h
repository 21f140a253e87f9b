#pragma once
// The memory mapping of a unit and the background erase and write operations.

#include <cstdint>
#include <functional>
#include <string>

#include "device/dfu_types.h"
#include "device/memory_layout.h"
#include "device/stdfufiles.h"

namespace gpsu {

using PMAPPING = MAPPING*;

// The record a caller fills to launch an operation and reads back its state from.
struct OPERATION_RECORD {
    // The launch record keeps the fields of the handle API's record, so that a launch is
    // filled exactly as that API's callers fill it (and tests can check it is). The
    // GUIDs, the filter flag and the tag are carried and never read: libusb needs no
    // driver class, and an image is always prepared whole.
    std::string DfuGUID; // interface class of the driver
    std::string AppGUID; // the application's
    DWORD Operation = 0; // OPERATION_ERASE or OPERATION_WRITE
    int bFilterFlag = 0;
    DFU_IMAGE hImage = nullptr;
    std::string szDevLink; // device path
    DWORD dwTag = 0;       // the caller's own
    std::uint8_t Percent = 0;
    // Optional: told each new percent, on the operation's own thread.
    std::function<void(std::uint8_t)> OnProgress;
    // Filled by the library: the operation's outcome so far.
    DWORD ErrorCode = DFU_OK;
    std::string ErrorText;
    bool Finished = false;
};

// Builds one entry per alternate setting (entry n for alternate setting n) from the
// interface strings; a string that cannot be read or parsed fails the whole mapping.
DWORD STDFUPRT_CreateMappingFromDevice(const std::string& path, PMAPPING* ppMapping, DWORD* pNbAlternates);
DWORD STDFUPRT_DestroyMapping(PMAPPING* ppMapping);

// Starts the record's operation on its image (prepared for that operation) at its
// device path; *pOperationId identifies it from then on.
DWORD STDFUPRT_LaunchOperation(OPERATION_RECORD* pRecord, DWORD* pOperationId);
// Fills the record with the operation's state. DFU_OK while it runs or after it has
// succeeded (Percent 100); an operation that failed answers its failure code, and its
// Percent never reaches 100.
DWORD STDFUPRT_GetOperationStatus(DWORD operationId, OPERATION_RECORD* pRecord);
// Ends the operation (waiting for its thread) and fills the record a last time; the
// caller then destroys the record's image.
DWORD STDFUPRT_StopOperation(DWORD operationId, OPERATION_RECORD* pRecord);

// Number of operations launched and not yet stopped (for tests).
std::size_t runningOperationCount();
// Waits until the operation has ended by itself (for tests and tools that need no
// progress); false for an unknown id.
bool joinOperation(DWORD operationId);

} // namespace gpsu
