#pragma once
// Presence: a thread that looks for the unit about every 200 ms and keeps the state the
// window shows, without ever overwriting the states an update sequence sets.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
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

// What one presence poll works on: the device object and the state it keeps.
struct DeviceWatch {
    UnitAccess& device;
    std::atomic<std::int32_t>& state;

    DeviceWatch(UnitAccess& d, std::atomic<std::int32_t>& s) : device(d), state(s) {}
};

// One presence poll: 0 when the unit is not found, 1 when found and the state was 0;
// any other state is left alone.
void PollDevicePresence(DeviceWatch& watch);

// Owns the presence thread, which polls about every 2 x halfPeriodMs until stop() or its
// destruction, which wake it and join it, so it never outlives what it watches.
class PresenceThread {
public:
    // Polls with poll (the window: its unit session's look).
    explicit PresenceThread(std::function<void()> poll, unsigned halfPeriodMs = 100);
    // Polls the device into state with PollDevicePresence.
    PresenceThread(UnitAccess& device, std::atomic<std::int32_t>& state, unsigned halfPeriodMs = 100);
    ~PresenceThread();
    PresenceThread(const PresenceThread&) = delete;
    PresenceThread& operator=(const PresenceThread&) = delete;
    void stop();

private:
    void run();

    std::function<void()> poll_;
    const unsigned halfPeriodMs_;
    std::mutex mutex_; // with wake_, lets stop() end a pause at once
    std::condition_variable wake_;
    bool watching_ = true; // guarded by mutex_
    std::thread thread_;
};

} // namespace gpsu
