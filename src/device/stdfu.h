#pragma once
// The DFU request calls: open a unit's DFU interface by its path and send it the class
// requests. A handle is passed by address, as every caller of these calls expects.

#include <cstdint>
#include <memory>
#include <string>

#include "device/dfu_types.h"

namespace gpsu {

class DfuDevice;
struct DfuDeviceObject;
using DFU_DEVICE = DfuDeviceObject*;

DWORD STDFU_Open(const std::string& path, DFU_DEVICE* phDevice);
// Configuration and interface are counted from 0 (the interface the path names);
// selects the alternate setting.
DWORD STDFU_SelectCurrentConfiguration(DFU_DEVICE* phDevice, unsigned configuration, unsigned interface,
                                       unsigned alternate);
DWORD STDFU_Getstatus(DFU_DEVICE* phDevice, DFUSTATUS* pStatus);
DWORD STDFU_Clrstatus(DFU_DEVICE* phDevice);
DWORD STDFU_Getstate(DFU_DEVICE* phDevice, std::uint8_t* pState);
DWORD STDFU_Abort(DFU_DEVICE* phDevice);
DWORD STDFU_Dnload(DFU_DEVICE* phDevice, const std::uint8_t* pBuffer, DWORD length, std::uint16_t block);
// pReceived, when given, is set to the number of bytes the unit sent (a short frame
// sends fewer than length).
DWORD STDFU_Upload(DFU_DEVICE* phDevice, std::uint8_t* pBuffer, DWORD length, std::uint16_t block,
                   DWORD* pReceived = nullptr);
// Closes the interface and sets *phDevice to null.
DWORD STDFU_Close(DFU_DEVICE* phDevice);

// The request layer behind a handle, for code that needs more than single requests
// (the memory reader, tests); null for an unknown handle.
std::shared_ptr<DfuDevice> dfuDeviceOf(DFU_DEVICE hDevice);

} // namespace gpsu
