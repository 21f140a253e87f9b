#pragma once
// The window's workers. Work that talks to the unit or to a file runs on a thread of its
// own; its results reach the UI thread as a queued call, and a message it needs shown is
// shown by the UI thread. The window's destruction waits for every worker, so none
// outlives what it works for.

#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace gpsu::app {

class CWaitDlg;

// Inside a catch block: what was thrown, in words.
std::string describeCurrentException();

// Runs a job's work; an exception it meets becomes the job's failure (its text in
// failure, false returned) instead of leaving the worker.
template <class Work>
bool runGuarded(Work&& work, std::string& failure) noexcept {
    try {
        work();
        return true;
    } catch (...) {
        try {
            failure = describeCurrentException();
        } catch (...) {
            failure.clear(); // no memory even for the words: the caller's own text stands alone
        }
        return false;
    }
}

class Workers : public QObject {
    Q_OBJECT
public:
    explicit Workers(QObject* parent = nullptr);
    ~Workers() override; // waits for every worker

    // Runs work on a thread of its own; then runs on the UI thread after work has ended.
    void start(std::function<void()> work, std::function<void()> then = {});

    // As start, and holds the user in the wait box until the worker ended or the user
    // dismissed the box. Returns true when the worker ended. then runs either way, when
    // the worker ends (possibly after this returned).
    bool runBehindWaitBox(CWaitDlg& box, std::function<void()> work, std::function<void()> then = {});

    // From a worker: runs f on the UI thread and waits for it (a message box, say).
    // Skipped once the window is closing.
    void onUiThread(const std::function<void()>& f);

    // Number of workers still running (for tests).
    int running() const { return running_.load(); }
    // Number of worker threads not yet joined (for tests).
    std::size_t pending() const { return workers_.size(); }
    // Processes events until every worker has ended and its result has been taken up on
    // the UI thread (for tests and shut-down).
    void waitForAll();

private:
    struct Worker {
        std::thread thread;
        std::atomic<bool> ended{false};
    };
    void reap();

    std::list<std::unique_ptr<Worker>> workers_;
    std::atomic<int> running_{0};
    std::atomic<bool> closing_{false};
};

} // namespace gpsu::app
