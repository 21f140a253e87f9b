/*
 * Runs every use of the server as work queued to its thread and waited for, so server_ needs no
 * lock.
 */
#include "support/tile_server_thread.h"

#include <functional>

#include <QMetaObject>

namespace gpsu::test {

TileServerThread::TileServerThread() : context_(std::make_unique<QObject>()) {
    context_->moveToThread(&thread_);
    thread_.start();
    // Made on its thread, so that its sockets answer from that thread's event loop.
    onServerThread([this] {
        server_ = std::make_unique<TileServer>();
        url_ = server_->urlTemplate();
    });
}

TileServerThread::~TileServerThread() {
    // Before quit(): once the event loop ends, the queued reset would never run and this would
    // block forever.
    stop();
    thread_.quit();
    thread_.wait();
}

void TileServerThread::onServerThread(const std::function<void()>& work) {
    // Blocking lets work capture the caller's locals by reference; called from thread_ itself, it
    // would deadlock.
    QMetaObject::invokeMethod(context_.get(), work, Qt::BlockingQueuedConnection);
}

std::vector<TileServer::Request> TileServerThread::requests() {
    std::vector<TileServer::Request> copy;
    onServerThread([&] {
        // After stop() the list comes back empty.
        if (server_) copy = server_->requests();
    });
    return copy;
}

void TileServerThread::stop() {
    onServerThread([this] { server_.reset(); });
}

} // namespace gpsu::test
