#pragma once
// A thread of its own that takes units off the bus when they vanish in the middle of a
// request. umockdev's request thread only posts here: it must never wait for the
// testbed, whose owner may be waiting for umockdev's thread at that moment.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace gpsu::usbsim {

class UnplugQueue {
public:
    UnplugQueue();
    ~UnplugQueue(); // stop()
    UnplugQueue(const UnplugQueue&) = delete;
    UnplugQueue& operator=(const UnplugQueue&) = delete;

    // Jobs posted once stop() has begun never run.
    void post(std::function<void()> job);
    // Waits until every job posted so far has run; false if the deadline came first.
    bool settle(std::chrono::milliseconds deadline);
    // Runs what was posted, then ends the thread.
    void stop();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace gpsu::usbsim
