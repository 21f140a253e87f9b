/*
 * Runs a polling loop on its own thread: wait half a period, call the poll, wait the other half,
 * repeat. The device poll turns a bus lookup into the shared atomic state. stop() clears the flag
 * under the mutex, wakes a waiting loop and joins it.
 */
#include "unit/presence.h"

#include <chrono>
#include <utility>

namespace gpsu {

void PollDevicePresence(DeviceWatch& watch) {
    const bool found = watch.device.findDevice(DFU_DEVICE_DESCRIPTION);
    if (!found) {
        watch.state = DS_NODEVICE;
    } else {
        std::int32_t expected = DS_NODEVICE;
        // Only 0 becomes 1: the update sequence's states are never overwritten.
        watch.state.compare_exchange_strong(expected, DS_READY);
    }
}

PresenceThread::PresenceThread(std::function<void()> poll, unsigned halfPeriodMs)
    : poll_(std::move(poll)), halfPeriodMs_(halfPeriodMs) {
    // Started in the body, once the mutex and flag that run() uses exist.
    thread_ = std::thread([this] { run(); });
}

PresenceThread::PresenceThread(UnitAccess& device, std::atomic<std::int32_t>& state, unsigned halfPeriodMs)
    : PresenceThread(
          [&device, &state] {
              DeviceWatch watch(device, state);
              PollDevicePresence(watch);
          },
          halfPeriodMs) {}

PresenceThread::~PresenceThread() { stop(); }

void PresenceThread::run() {
    // false once stop() was called.
    auto pause = [this] {
        std::unique_lock lock(mutex_);
        wake_.wait_for(lock, std::chrono::milliseconds(halfPeriodMs_), [this] { return !watching_; });
        return watching_;
    };
    while (pause()) {
        // Runs with mutex_ released, so stop() can clear the flag during a long poll, though its
        // join still waits for that poll to return.
        poll_();
        if (!pause()) break;
    }
}

void PresenceThread::stop() {
    {
        std::lock_guard lock(mutex_);
        watching_ = false;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

} // namespace gpsu
