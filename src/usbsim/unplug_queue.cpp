/*
 * Runs posted jobs one at a time, in posting order, on a single thread. One mutex guards the queue
 * and both flags, and one condition variable wakes the worker as well as settle().
 */
#include "usbsim/unplug_queue.h"

namespace gpsu::usbsim {

UnplugQueue::UnplugQueue() : thread_([this] { run(); }) {}

UnplugQueue::~UnplugQueue() { stop(); }

void UnplugQueue::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void UnplugQueue::post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        jobs_.push_back(std::move(job));
    }
    changed_.notify_all();
}

bool UnplugQueue::settle(std::chrono::milliseconds deadline) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, deadline, [this] { return jobs_.empty() && !busy_; });
}

void UnplugQueue::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return; // stopping, and nothing left to do
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // Unlocked, so a job may take long or post another; busy_ keeps settle() waiting for it
        // although the queue may already be empty.
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

} // namespace gpsu::usbsim
