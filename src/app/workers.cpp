#include "app/workers.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <exception>

#include "app/wait_dlg.h"

namespace gpsu::app {

Workers::Workers(QObject* parent) : QObject(parent) {}

Workers::~Workers() {
    closing_ = true;
    waitForAll();
    for (auto& worker : workers_)
        if (worker->thread.joinable()) worker->thread.join();
}

void Workers::reap() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if ((*it)->ended) {
            (*it)->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

void Workers::start(std::function<void()> work, std::function<void()> then) {
    reap();
    auto worker = std::make_unique<Worker>();
    Worker* self = worker.get();
    ++running_;
    worker->thread = std::thread([this, self, work = std::move(work), then = std::move(then)]() mutable {
        // An exception leaving a thread ends the program. Each job turns what it meets
        // into its own failure (runGuarded); this is the last line for one that did not.
        try {
            work();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "gps-update: a worker stopped on an error: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "gps-update: a worker stopped on an unknown error\n");
        }
        if (then && !closing_) {
            QMetaObject::invokeMethod(
                this, [then = std::move(then)] { then(); }, Qt::QueuedConnection);
        }
        // Ended first: once the count reads 0, every worker can be joined.
        self->ended = true;
        --running_;
    });
    workers_.push_back(std::move(worker));
}

bool Workers::runBehindWaitBox(CWaitDlg& box, std::function<void()> work, std::function<void()> then) {
    auto run = std::make_shared<WaitRun>();
    // The box is told on the UI thread, after then, so the handler sees the results.
    start(std::move(work), [run, then = std::move(then), box = QPointer<CWaitDlg>(&box)] {
        if (then) then();
        run->done = true;
        if (box) box->finish(run);
    });
    return box.DoModal(run);
}

void Workers::onUiThread(const std::function<void()>& f) {
    if (closing_) return;
    if (QThread::currentThread() == thread()) {
        f();
        return;
    }
    QMetaObject::invokeMethod(this, f, Qt::BlockingQueuedConnection);
}

std::string describeCurrentException() {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return QCoreApplication::translate("Workers", "not enough memory").toStdString();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return QCoreApplication::translate("Workers", "an unknown error").toStdString();
    }
}

void Workers::waitForAll() {
    // Events keep flowing so that a worker waiting for the UI thread can finish. A worker
    // hands its result over before it is counted out: the last handover may still be
    // queued, and may start work of its own (a backup before an update), which is waited
    // for in turn.
    do {
        while (running_.load() > 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::yieldCurrentThread();
        }
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    } while (running_.load() > 0);
    reap();
}

} // namespace gpsu::app
