#include "unit/stuapi.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "device/dfu_device.h"
#include "device/dfu_error.h"
#include "device/discovery.h"
#include "device/stdfu.h"

namespace gpsu {

STUAPI::STUAPI() = default;

STUAPI::~STUAPI() {
    if (m_nOperation) STDFUPRT_StopOperation(m_nOperation, nullptr);
    if (m_hDownloadImage) STDFUFILES_DestroyImage(&m_hDownloadImage);
    if (m_pMapping) STDFUPRT_DestroyMapping(&m_pMapping);
}

std::string STUAPI::devicePath() const {
    std::lock_guard lock(m_mutex);
    return m_strDevicePath;
}

std::string STUAPI::deviceName() const {
    std::lock_guard lock(m_mutex);
    return m_strDeviceName;
}

void STUAPI::setDevicePath(const std::string& path) {
    std::lock_guard lock(m_mutex);
    m_strDevicePath = path;
}

int STUAPI::FindDevice(std::string name) {
    std::vector<DfuInterfaceInfo> interfaces = listDfuInterfaces();
    std::lock_guard lock(m_mutex);
    m_strDeviceName.clear();
    // Each interface overwrites the one before: the one listed last is the one kept.
    for (const DfuInterfaceInfo& info : interfaces) {
        std::string path = info.path;
        std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        m_strDevicePath = path;
        m_strDeviceName = info.description.empty() ? UNNAMED_DFU_DEVICE : info.description;
    }
    return m_strDeviceName == name ? 1 : 0;
}

bool STUAPI::IsAttached() const {
    const std::string path = devicePath();
    if (path.empty()) return false;
    auto same = [&](const std::string& other) {
        return other.size() == path.size() && std::equal(other.begin(), other.end(), path.begin(), [](char a, char b) {
                   return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
               });
    };
    const std::vector<DfuInterfaceInfo> interfaces = listDfuInterfaces();
    return std::any_of(interfaces.begin(), interfaces.end(), [&](const DfuInterfaceInfo& i) { return same(i.path); });
}

int STUAPI::ReadMemory(std::uint8_t* buffer, int length, int address) {
    if (!buffer || length < 0) {
        dfuFail(DFU_ERR_BAD_PARAMETER, "No buffer to read into.");
        return 0;
    }
    std::memset(buffer, 0, std::size_t(length));
    DFU_DEVICE handle = nullptr;
    if (STDFU_Open(devicePath(), &handle) != DFU_OK) return 0;
    // Every way out closes the unit again; the reason of a failure is already recorded.
    struct Closer {
        DFU_DEVICE& handle;
        ~Closer() { STDFU_Close(&handle); }
    } closer{handle};
    if (STDFU_SelectCurrentConfiguration(&handle, 0, 0, 1) != DFU_OK) return 0;
    const auto device = dfuDeviceOf(handle);
    if (!device) return 0;
    device->setWaitBound(waits::MEMORY_READ);
    // The request layer clears dfuERROR and aborts the idle states, as ST's stack
    // expects (a clear outside dfuERROR would put the unit into it), and a refused
    // address is a failure rather than a read from wherever the pointer was.
    if (device->toIdle() != DFU_OK) return 0;
    // The command is built in the caller's buffer, which holds at least five bytes.
    const auto command = dfuseCommand(DFUSE_CMD_SET_ADDRESS, std::uint32_t(address));
    std::copy(command.begin(), command.end(), buffer);
    if (device->setAddress(std::uint32_t(address)) != DFU_OK) return 0;
    // Uploads start from dfuIDLE.
    if (device->toIdle() != DFU_OK) return 0;
    DWORD received = 0;
    if (STDFU_Upload(&handle, buffer, DWORD(length), 2, &received) != DFU_OK) return 0;
    // A short answer would leave zeros that look like data: the block was not read.
    if (received != DWORD(length)) {
        dfuFail(DFU_ERR_OUT_OF_RANGE, "The unit sent " + std::to_string(received) + " of the " +
                                          std::to_string(length) + " bytes asked for.");
        return 0;
    }
    return 1;
}

} // namespace gpsu
