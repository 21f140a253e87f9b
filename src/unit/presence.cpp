#include "unit/presence.h"

#include <chrono>

namespace gpsu {

void PollDevicePresence(DeviceWatch& watch) {
    const bool found = watch.device.findDevice(DFU_DEVICE_DESCRIPTION);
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

PresenceThread::PresenceThread(UnitAccess& device, std::atomic<std::int32_t>& state, unsigned halfPeriodMs)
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
