#pragma once
// Presence: a thread that looks for the unit about every 200 ms and keeps the state the
// window shows, without ever overwriting the states an update sequence sets.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "unit/unit_access.h"

namespace gpsu {

// Device states kept by the presence thread and the update sequence.
enum DeviceState : std::int32_t {
    DS_NODEVICE = 0,
    DS_READY = 1,
    DS_ERASING = 2,
    DS_WRITING = 3,
    DS_SLOTDONE = 4,
};

// What the presence thread works on: the device object, the state it keeps, and the flag
// that keeps it looping.
struct DeviceWatch {
    UnitAccess& device;
    std::atomic<std::int32_t>& m_nDeviceState;
    std::atomic<std::int32_t> m_bWatchDevice{1};
    std::mutex mutex; // with wake, lets stop() end a sleep at once
    std::condition_variable wake;
    unsigned halfPeriodMs = 100;

    DeviceWatch(UnitAccess& d, std::atomic<std::int32_t>& state) : device(d), m_nDeviceState(state) {}
};

// One presence poll: 0 when the unit is not found, 1 when found and the state was 0;
// any other state is left alone.
void PollDevicePresence(DeviceWatch& watch);

// The presence thread's routine: polls about every 200 ms while m_bWatchDevice is set.
int DeviceWatchThread(DeviceWatch* watch);

// Owns the presence thread: starts it, and on stop() or destruction clears the flag,
// wakes it and joins it, so it never outlives what it watches.
class PresenceThread {
public:
    PresenceThread(UnitAccess& device, std::atomic<std::int32_t>& state, unsigned halfPeriodMs = 100);
    ~PresenceThread();
    PresenceThread(const PresenceThread&) = delete;
    PresenceThread& operator=(const PresenceThread&) = delete;
    void stop();

private:
    DeviceWatch watch_;
    std::thread thread_;
};

} // namespace gpsu
