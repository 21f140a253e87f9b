/*
 * Puts a handle-based call interface over DfuDevice, answering with DFU codes. STDFU_Open wraps
 * the transport for a path in a DfuDeviceObject and stores it in one registry shared by the whole
 * process. The request calls find that object again through lookup, check their arguments and hand
 * over to its device. A handle has to be opened first and is no longer found after STDFU_Close.
 */
#include "device/stdfu.h"

#include "device/dfu_device.h"
#include "device/dfu_error.h"
#include "device/discovery.h"
#include "device/handle_registry.h"

namespace gpsu {

struct DfuDeviceObject {
    explicit DfuDeviceObject(std::unique_ptr<UsbTransport> transport) : device(std::move(transport)) {}
    DfuDevice device;
};

namespace {

// Built on first use, so no other static object depends on its construction order.
HandleRegistry<DfuDeviceObject>& devices() {
    static HandleRegistry<DfuDeviceObject> registry;
    return registry;
}

// Looks the handle up; the shared pointer keeps the object alive during the call.
std::shared_ptr<DfuDeviceObject> lookup(DFU_DEVICE* phDevice, DWORD* code) {
    // A null address and an unknown handle both end as a null object and DFU_ERR_BAD_HANDLE.
    std::shared_ptr<DfuDeviceObject> object = phDevice ? devices().find(*phDevice) : nullptr;
    *code = object ? DFU_OK : dfuFail(DFU_ERR_BAD_HANDLE, "The device handle is not open.");
    return object;
}

} // namespace

DWORD STDFU_Open(const std::string& path, DFU_DEVICE* phDevice) {
    if (!phDevice) return dfuFail(DFU_ERR_BAD_PARAMETER, "No handle to open into.");
    *phDevice = nullptr;
    DWORD code = DFU_OK;
    auto transport = openDfuInterface(path, &code);
    if (!transport) return code;
    *phDevice = devices().add(std::make_shared<DfuDeviceObject>(std::move(transport)));
    return DFU_OK;
}

DWORD STDFU_SelectCurrentConfiguration(DFU_DEVICE* phDevice, unsigned configuration, unsigned interface,
                                       unsigned alternate) {
    DWORD code;
    auto object = lookup(phDevice, &code);
    if (!object) return code;
    if (configuration != 0 || interface != 0)
        return dfuFail(DFU_ERR_BAD_PARAMETER, "Only the first configuration and interface can be selected.");
    // The full unsigned value is tested before it is narrowed to eight bits; 256 would otherwise
    // turn into 0 and select another setting.
    if (alternate >= object->device.transport().alternateCount())
        return dfuFail(DFU_ERR_BAD_PARAMETER, "The unit has no alternate setting " + std::to_string(alternate) + ".");
    return object->device.selectAlternate(std::uint8_t(alternate), "alternate setting " + std::to_string(alternate));
}

DWORD STDFU_Getstatus(DFU_DEVICE* phDevice, DFUSTATUS* pStatus) {
    DWORD code;
    auto object = lookup(phDevice, &code);
    if (!object) return code;
    if (!pStatus) return dfuFail(DFU_ERR_BAD_PARAMETER, "No status to fill.");
    return object->device.getStatus(*pStatus);
}

DWORD STDFU_Clrstatus(DFU_DEVICE* phDevice) {
    DWORD code;
    auto object = lookup(phDevice, &code);
    return object ? object->device.clearStatus() : code;
}

DWORD STDFU_Getstate(DFU_DEVICE* phDevice, std::uint8_t* pState) {
    DWORD code;
    auto object = lookup(phDevice, &code);
    if (!object) return code;
    if (!pState) return dfuFail(DFU_ERR_BAD_PARAMETER, "No state to fill.");
    return object->device.getState(*pState);
}

DWORD STDFU_Abort(DFU_DEVICE* phDevice) {
    DWORD code;
    auto object = lookup(phDevice, &code);
    return object ? object->device.abort() : code;
}

DWORD STDFU_Dnload(DFU_DEVICE* phDevice, const std::uint8_t* pBuffer, DWORD length, std::uint16_t block) {
    DWORD code;
    auto object = lookup(phDevice, &code);
    if (!object) return code;
    // A null buffer is accepted with length 0, which makes an empty download. The upper bound is
    // the largest value the 16-bit length of a USB control request can hold.
    if ((!pBuffer && length) || length > 0xFFFF) return dfuFail(DFU_ERR_BAD_PARAMETER, "Bad download buffer.");
    return object->device.download(block, std::span(pBuffer, length));
}

DWORD STDFU_Upload(DFU_DEVICE* phDevice, std::uint8_t* pBuffer, DWORD length, std::uint16_t block, DWORD* pReceived) {
    // Cleared before the handle is looked up, so the early failures below also leave a count of 0.
    if (pReceived) *pReceived = 0;
    DWORD code;
    auto object = lookup(phDevice, &code);
    if (!object) return code;
    if ((!pBuffer && length) || length > 0xFFFF) return dfuFail(DFU_ERR_BAD_PARAMETER, "Bad upload buffer.");
    std::size_t received = 0;
    code = object->device.upload(block, std::span(pBuffer, length), &received);
    // Set after a failed upload too, with whatever count the device call left in received.
    if (pReceived) *pReceived = DWORD(received);
    return code;
}

DWORD STDFU_Close(DFU_DEVICE* phDevice) {
    if (!phDevice) return dfuFail(DFU_ERR_BAD_PARAMETER, "No handle to close.");
    // Removal drops the registry's share only: a call on another thread that already looked the
    // handle up keeps the object until it returns.
    auto object = devices().remove(*phDevice);
    *phDevice = nullptr;
    return object ? DFU_OK : dfuFail(DFU_ERR_BAD_HANDLE, "The device handle is not open.");
}

std::shared_ptr<DfuDevice> dfuDeviceOf(DFU_DEVICE hDevice) {
    auto object = devices().find(hDevice);
    // The result points at the device member but shares ownership of the whole object, so it stays
    // usable after the handle is closed.
    return object ? std::shared_ptr<DfuDevice>(object, &object->device) : nullptr;
}

} // namespace gpsu
