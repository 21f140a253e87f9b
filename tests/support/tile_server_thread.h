#pragma once
// A TileServer on a thread of its own, for a test whose own thread is busy elsewhere: one
// that waits on a child process (gps-update-cli db map --tiles) asking the server for tiles.
// The process needs a QCoreApplication for the thread's event loop.

#include <memory>
#include <vector>

#include <QString>
#include <QThread>

#include "support/tile_server.h"

namespace gpsu::test {

class TileServerThread {
public:
    TileServerThread();
    ~TileServerThread();
    TileServerThread(const TileServerThread&) = delete;
    TileServerThread& operator=(const TileServerThread&) = delete;

    // The server's address, which stays the same once it is stopped.
    const QString& urlTemplate() const { return url_; }
    // What it was asked so far.
    std::vector<TileServer::Request> requests();
    // Closes the server: from now on its port refuses connections.
    void stop();

private:
    void onServerThread(const std::function<void()>& work);

    QThread thread_;
    std::unique_ptr<QObject> context_; // lives on thread_: what work is queued to
    std::unique_ptr<TileServer> server_;
    QString url_;
};

} // namespace gpsu::test
