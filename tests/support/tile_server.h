#pragma once
// A tile server on the loopback address for tests of the map's tiles: it answers
// GET /z/x/y.png with a 256×256 PNG of one colour, tileColour(z, x, y), so a test can
// tell from a pixel which tile was drawn there. It records every request, and can be made
// to fail, to hold its answers back or to send caching headers.
//
//     gpsu::test::TileServer server;
//     gpsu::tiles::TileLoader loader(gpsu::tiles::TileSettings(server.urlTemplate(), cacheDir));
//
// It lives on the thread that made it and answers from that thread's event loop, so a
// test must let events run (QTest::qWaitFor, QSignalSpy::wait) for requests to arrive.

#include <memory>
#include <vector>

#include <QByteArray>
#include <QColor>
#include <QString>

namespace gpsu::test {

class TileServer {
public:
    enum class Answer {
        Tile,        // the tile, or 304 when If-None-Match names its current ETag
        NotFound,    // 404
        ServerError, // 500
        HangUp,      // closes the connection without a word
        // What a broken or hostile server might send:
        NotModified, // 304 whatever the request
        Huge,        // 200 with a body of 100 MB (announced by Content-Length)
        Endless,     // 200 with a body that never ends (no Content-Length)
        TileAndJunk, // the tile, then 100 MB more (no Content-Length)
        Svg,         // 200, an SVG picture that draws a local file
        Redirect,    // 302 to redirectBase() + the path + "?moved"; "?moved" requests get the tile
    };
    struct Request {
        QString path; // "/3/4/2.png"
        QByteArray userAgent;
        QByteArray ifNoneMatch; // empty when the request had none
        int status = 0;         // what was answered; 0: hung up on, or still held
    };

    // Listening on 127.0.0.1 at a free port; aborts the test program when it cannot.
    TileServer();
    ~TileServer();
    TileServer(const TileServer&) = delete;
    TileServer& operator=(const TileServer&) = delete;

    // "http://127.0.0.1:PORT/{z}/{x}/{y}.png"
    QString urlTemplate() const;
    // An opaque colour of its own for each tile (a collision between two tiles of one
    // test is possible but would need bad luck; tests use few tiles).
    static QColor tileColour(int z, int x, int y);
    // The PNG the server sends for a tile of that colour.
    static QByteArray tilePng(const QColor& colour);

    // For the requests from now on.
    void setAnswer(Answer answer);
    // Sent with every tile and 304; empty (the default): no Cache-Control.
    void setCacheControl(const QByteArray& value);
    // Non-empty: tiles carry ETag "VERSION-z-x-y" (quoted), and a request whose
    // If-None-Match is that tag gets 304 Not Modified. Empty (the default): no ETags.
    void setETagVersion(const QByteArray& version);
    // While holding, requests wait unanswered; setHolding(false) answers those waiting.
    void setHolding(bool holding);
    // Where Answer::Redirect sends: "http://HOST:PORT", this server's own by default.
    void setRedirectBase(const QByteArray& base);
    QByteArray ownBase() const;
    // Bytes of bodies written so far: a body cut off by the client stops short of its length.
    qint64 bodyBytesSent() const;

    const std::vector<Request>& requests() const;
    // Requests received and not yet answered (held ones), and the most there ever were.
    int openRequests() const;
    int maxOpenRequests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace gpsu::test
