// The settings block's way into the unit: erase its sector, point at it, send it.

#include <span>

#include "device/dfu_device.h"
#include "device/stdfu.h"
#include "settings/settings_block.h"
#include "unit/settings_transfer.h"
#include "unit/stuapi.h"

namespace gpsu {

namespace {

// Closes the handle however SetOption ends.
class OpenHandle {
public:
    OpenHandle() = default;
    ~OpenHandle() {
        if (handle_) STDFU_Close(&handle_);
    }
    OpenHandle(const OpenHandle&) = delete;
    OpenHandle& operator=(const OpenHandle&) = delete;
    DFU_DEVICE* ptr() { return &handle_; }

private:
    DFU_DEVICE handle_ = nullptr;
};

} // namespace

int STUAPI::SetOption(const std::uint8_t* pBlock, std::string* pMessage) {
    std::string unused;
    std::string& message = pMessage ? *pMessage : unused;
    message.clear();
    if (!pBlock) return 0;

    // A unit that cannot be reached shows nothing: the page has nothing to tell.
    OpenHandle handle;
    if (STDFU_Open(devicePath(), handle.ptr()) != DFU_OK) return 0;
    if (STDFU_SelectCurrentConfiguration(handle.ptr(), 0, 0, SETTINGS_BLOCK_ALTERNATE) != DFU_OK) return 0;
    const auto device = dfuDeviceOf(*handle.ptr());
    if (!device) return 0;
    device->setWaitBound(waits::SETTINGS_WRITE);

    // Each step needs the one before: data sent after a failed erase would be ANDed into
    // old bytes, after a failed address it would land wherever the pointer was. So the
    // first failure ends the write, with one message; its reason stays recorded. The
    // address is set after the erase: some boot loaders move the pointer when erasing.
    const bool written = device->toIdle() == DFU_OK && device->erasePage(SETTINGS_BLOCK_ADDRESS) == DFU_OK &&
                         device->setAddress(SETTINGS_BLOCK_ADDRESS) == DFU_OK &&
                         device->programBlock(2, std::span(pBlock, SETTINGS_BLOCK_LENGTH)) == DFU_OK;
    message = written ? SET_OPTION_COMPLETE : SET_OPTION_FAILED;
    return written ? 1 : 0;
}

} // namespace gpsu
