#include "device/stuapi.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "device/dfu_device.h"
#include "device/dfu_error.h"
#include "device/discovery.h"
#include "device/stdfu.h"

namespace gpsu {

namespace {

// Bounds of the waits for dfuIDLE in ReadMemory: a unit that never gets there, or
// vanishes meanwhile, ends the read instead of holding its caller for ever.
constexpr int IDLE_WAIT_TRIES = 32;
constexpr std::uint64_t IDLE_WAIT_MS = 5000;

// GETSTATUS until the unit says dfuIDLE, clearing whatever else it says. A unit busy
// with the last command is given the poll time-out it asks for first. After a command,
// dfuERROR before the unit has finished it means the command was refused (a bad
// address): the read must not go on from wherever the pointer was.
bool waitForIdle(DFU_DEVICE& handle, Clock& clock, bool afterCommand) {
    const std::uint64_t start = clock.nowMs();
    DFUSTATUS status;
    if (STDFU_Getstatus(&handle, &status) != DFU_OK) return false;
    bool commandDone = !afterCommand;
    for (int tries = 0; status.bState != dfuIDLE; ++tries) {
        if (tries >= IDLE_WAIT_TRIES || clock.nowMs() - start > IDLE_WAIT_MS) {
            dfuFail(DFU_ERR_TIMEOUT, std::string("The unit did not return to dfuIDLE; it stayed in ") +
                                         dfuStateName(status.bState) + ".");
            return false;
        }
        if (status.bState == dfuDNBUSY) {
            clock.sleepMs(status.pollTimeoutMs());
        } else {
            if (!commandDone && status.bState == dfuERROR) {
                dfuFail(DFU_ERR_DEVICE_ERROR,
                        std::string("The unit refused the address: ") + dfuStatusName(status.bStatus) + ".");
                return false;
            }
            commandDone = true;
            if (STDFU_Clrstatus(&handle) != DFU_OK) return false;
        }
        if (STDFU_Getstatus(&handle, &status) != DFU_OK) return false;
    }
    return true;
}

} // namespace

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

int STUAPI::ReadMemory(std::uint8_t* buffer, int length, int address) {
    if (!buffer || length < 0) return 0;
    std::memset(buffer, 0, std::size_t(length));
    DFU_DEVICE handle = nullptr;
    if (STDFU_Open(devicePath(), &handle) != DFU_OK) return 0;
    auto device = dfuDeviceOf(handle);
    Clock& clock = device->transport().clock();
    auto fail = [&] {
        STDFU_Close(&handle);
        return 0;
    };
    if (STDFU_SelectCurrentConfiguration(&handle, 0, 0, 1) != DFU_OK) return fail();
    if (!waitForIdle(handle, clock, false)) return fail();
    const std::uint32_t a = std::uint32_t(address);
    buffer[0] = DFUSE_CMD_SET_ADDRESS;
    buffer[1] = std::uint8_t(a);
    buffer[2] = std::uint8_t(a >> 8);
    buffer[3] = std::uint8_t(a >> 16);
    buffer[4] = std::uint8_t(a >> 24);
    STDFU_Dnload(&handle, buffer, 5, 0);
    if (!waitForIdle(handle, clock, true)) return fail();
    DWORD received = 0;
    DWORD result = STDFU_Upload(&handle, buffer, DWORD(length), 2, &received);
    STDFU_Close(&handle);
    // A short answer would leave zeros that look like data: the block was not read.
    return result == DFU_OK && received == DWORD(length) ? 1 : 0;
}

void PollDevicePresence(DeviceWatch& watch) {
    const int found = watch.device.FindDevice(DFU_DEVICE_DESCRIPTION);
    if (!found) {
        watch.m_nDeviceState = DS_NODEVICE;
    } else {
        std::int32_t expected = DS_NODEVICE;
        // Only 0 becomes 1: the update sequence's states are never overwritten.
        watch.m_nDeviceState.compare_exchange_strong(expected, DS_READY);
    }
}

int DeviceWatchThread(DeviceWatch* watch) {
    auto pause = [watch] {
        std::unique_lock lock(watch->mutex);
        watch->wake.wait_for(lock, std::chrono::milliseconds(watch->halfPeriodMs),
                             [watch] { return watch->m_bWatchDevice == 0; });
    };
    while (watch->m_bWatchDevice) {
        pause();
        if (!watch->m_bWatchDevice) break;
        PollDevicePresence(*watch);
        pause();
    }
    return 1;
}

PresenceThread::PresenceThread(STUAPI& device, std::atomic<std::int32_t>& state, unsigned halfPeriodMs)
    : watch_(device, state) {
    watch_.halfPeriodMs = halfPeriodMs;
    thread_ = std::thread([this] { DeviceWatchThread(&watch_); });
}

PresenceThread::~PresenceThread() { stop(); }

void PresenceThread::stop() {
    {
        std::lock_guard lock(watch_.mutex);
        watch_.m_bWatchDevice = 0;
    }
    watch_.wake.notify_all();
    if (thread_.joinable()) thread_.join();
}

} // namespace gpsu
