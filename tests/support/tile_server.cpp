#include "support/tile_server.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>

#include <QBuffer>
#include <QHostAddress>
#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

namespace gpsu::test {

struct TileServer::State {
    Answer answer = Answer::Tile;
    QByteArray cacheControl;
    QByteArray etagVersion;
    QByteArray redirectBase;
    // Body bytes handed to the sockets, without headers; the client may have received fewer.
    qint64 bodySent = 0;
    bool holding = false;
    std::vector<Request> requests;
    struct Held {
        // Turns null when the socket is destroyed, which setHolding checks before answering.
        QPointer<QTcpSocket> socket;
        // An index rather than a pointer, since requests may move its entries as it grows.
        std::size_t request;
    };
    std::deque<Held> held;
    // Requests read but not yet answered; a streamed reply stops counting when it begins, not when
    // it ends.
    int open = 0;
    int maxOpen = 0;
    bool closing = false;
    // Last, so that it goes first: its sockets go with it, and as they close their handlers
    // still reach the members above (a held request's socket closes on a client's abort).
    QTcpServer listener;

    // A socket the listener destroys says it disconnected from its own destructor, when it
    // is no longer a QTcpSocket: its handler must not so much as compare it then.
    ~State() { closing = true; }

    void accept();
    void readFrom(QTcpSocket* socket);
    void answer_(QTcpSocket* socket, std::size_t index);
    QByteArray ownBase() const { return "http://127.0.0.1:" + QByteArray::number(listener.serverPort()); }
    // Sends head and first, then filler as fast as the client reads, up to total body
    // bytes (-1: until the client goes), closing the connection at the end.
    void stream(QTcpSocket* socket, const QByteArray& head, const QByteArray& first, qint64 total);
    // The tag follows both version and tile: version v1 and /3/4/5.png give "v1-3-4-5", quotes
    // included. A new version therefore makes a client's stored tags stale.
    QByteArray etagOf(const QString& path) const {
        return '"' + etagVersion + '-' + path.mid(1).chopped(4).replace('/', '-').toLatin1() + '"';
    }
};

namespace {

// Names match in any case and the first match wins. Trimming also drops the carriage return that
// splitting at line feeds leaves behind. A missing header gives an empty value.
QByteArray headerOf(const QByteArray& head, const char* name) {
    for (const QByteArray& line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

} // namespace

void TileServer::State::accept() {
    while (QTcpSocket* socket = listener.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            if (!closing) readFrom(socket);
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
            if (closing) return;
            // What was held for a connection the client gave up on is no longer open.
            for (auto it = held.begin(); it != held.end();) {
                // One connection can have several requests held, so the loop runs to the end.
                // answer_ will not run for these, so open is lowered here instead.
                if (it->socket == socket) {
                    --open;
                    it = held.erase(it);
                } else {
                    ++it;
                }
            }
            // Not a plain delete, as the socket is still in the middle of sending this signal.
            socket->deleteLater();
        });
    }
}

// A request may arrive in pieces, or several at once. Each blank line ends one; what is left over
// waits in the socket's buffer property for the next readyRead. Only heads are parsed, so a
// request with a body would not be understood.
void TileServer::State::readFrom(QTcpSocket* socket) {
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    qsizetype end;
    while ((end = buffer.indexOf("\r\n\r\n")) >= 0) {
        const QByteArray head = buffer.left(end);
        buffer.remove(0, end + 4);
        const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
        Request request;
        request.path = requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : QString();
        request.userAgent = headerOf(head, "User-Agent");
        request.ifNoneMatch = headerOf(head, "If-None-Match");
        requests.push_back(request);
        // Counted before answering, so that maxOpen is at least 1 even when each request is
        // answered at once.
        maxOpen = std::max(maxOpen, ++open);
        if (holding) {
            held.push_back({socket, requests.size() - 1});
        } else {
            answer_(socket, requests.size() - 1);
        }
    }
    socket->setProperty("buffer", buffer);
}

void TileServer::State::answer_(QTcpSocket* socket, std::size_t index) {
    --open;
    Request& request = requests[index];
    // The client gets no byte at all, and the recorded status keeps its initial value.
    if (answer == Answer::HangUp) {
        socket->disconnectFromHost();
        return;
    }
    // The last group marks a path that a redirect has already been through. Such a path skips the
    // switch below, so that Redirect takes one hop: /1/2/3.png leads to /1/2/3.png?moved, which
    // gets the ordinary tile.
    static const QRegularExpression tilePath(QStringLiteral("^/(\\d+)/(\\d+)/(\\d+)\\.png(\\?moved)?$"));
    const QRegularExpressionMatch tile = tilePath.match(request.path);
    const bool moved = !tile.captured(4).isEmpty();
    const auto tilePng = [&] {
        return TileServer::tilePng(
            tileColour(tile.captured(1).toInt(), tile.captured(2).toInt(), tile.captured(3).toInt()));
    };
    constexpr qint64 HUNDRED_MB = 100'000'000;
    QByteArray status, body, headers;
    if (tile.hasMatch() && !moved) {
        switch (answer) {
        case Answer::Huge:
            request.status = 200;
            return stream(socket,
                          "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                              QByteArray::number(HUNDRED_MB) + "\r\n\r\n",
                          {}, HUNDRED_MB);
        case Answer::Endless:
            request.status = 200;
            // No length is announced, so only the end of the connection could tell the client that
            // the body is over, and with -1 the server never ends it.
            return stream(socket, "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n\r\n", {}, -1);
        case Answer::TileAndJunk: {
            request.status = 200;
            const QByteArray first = tilePng();
            // The body starts with a complete, valid PNG, and the filler follows it; total covers
            // both parts.
            return stream(socket, "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n\r\n", first,
                          first.size() + HUNDRED_MB);
        }
        case Answer::NotModified:
            // Sent whether or not the client asked with If-None-Match, unlike the 304 further
            // down, which needs a matching tag.
            request.status = 304;
            socket->write("HTTP/1.1 304 Not Modified\r\nContent-Length: 0\r\n\r\n");
            return;
        case Answer::Svg: {
            request.status = 200;
            const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                                   "width='256' height='256'><rect width='256' height='256' fill='#ff0000'/>"
                                   "<image xlink:href='file:///etc/hostname' width='256' height='256'/></svg>";
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/svg+xml\r\nContent-Length: " +
                          QByteArray::number(svg.size()) + "\r\n\r\n" + svg);
            // Added here because this case returns before the common count at the end.
            bodySent += svg.size();
            return;
        }
        case Answer::Redirect:
            request.status = 302;
            socket->write("HTTP/1.1 302 Found\r\nLocation: " + (redirectBase.isEmpty() ? ownBase() : redirectBase) +
                          request.path.toLatin1() + "?moved\r\nContent-Length: 0\r\n\r\n");
            return;
        default: break;
        }
    }
    // ServerError applies to any path. A path that is not a tile's gets 404 even when the answer
    // is set to Tile.
    if (answer == Answer::ServerError) {
        request.status = 500;
        status = "500 Internal Server Error";
    } else if (answer == Answer::NotFound || !tile.hasMatch()) {
        request.status = 404;
        status = "404 Not Found";
    } else {
        if (!cacheControl.isEmpty()) headers += "Cache-Control: " + cacheControl + "\r\n";
        const QByteArray etag = etagVersion.isEmpty() ? QByteArray() : etagOf(request.path);
        if (!etag.isEmpty()) headers += "ETag: " + etag + "\r\n";
        // Compared as one exact string: a list of tags or a * does not match and gets the full
        // tile. On a match body stays empty, so nothing is added to bodySent.
        if (!etag.isEmpty() && request.ifNoneMatch == etag) {
            request.status = 304;
            status = "304 Not Modified";
        } else {
            request.status = 200;
            status = "200 OK";
            headers += "Content-Type: image/png\r\n";
            body = tilePng();
        }
    }
    bodySent += body.size();
    socket->write("HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + QByteArray::number(body.size()) +
                  "\r\n\r\n" + body);
}

void TileServer::State::stream(QTcpSocket* socket, const QByteArray& head, const QByteArray& first, qint64 total) {
    socket->write(head + first);
    bodySent += first.size();
    // Shared because the lambda is copied into the connection below: that copy and the one called
    // here must count down the same number. A value of -1 is never lowered and so never reaches 0.
    auto left = std::make_shared<qint64>(total < 0 ? -1 : total - first.size());
    const auto more = [this, socket, left] {
        static const QByteArray filler(64 * 1024, 'j');
        // A little ahead of the client, never the whole body at once.
        while (*left != 0 && socket->state() == QAbstractSocket::ConnectedState &&
               socket->bytesToWrite() < 256 * 1024) {
            // The last piece is cut to fit: 100,000,000 bytes go out as 1525 full pieces of 65,536
            // and one of 57,600.
            const qint64 n = *left < 0 ? filler.size() : std::min<qint64>(*left, filler.size());
            socket->write(filler.constData(), n);
            bodySent += n;
            if (*left > 0) *left -= n;
        }
        // Bytes already queued are still sent before the connection closes.
        if (*left == 0) socket->disconnectFromHost();
    };
    // Each time the client takes some bytes the queue is topped up again. The socket is the
    // context object, so the connection ends with it.
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
    more();
}

TileServer::TileServer() : state_(std::make_unique<State>()) {
    QObject::connect(&state_->listener, &QTcpServer::newConnection, &state_->listener, [this] { state_->accept(); });
    // Port 0 lets the system pick a free one, so servers can run side by side; urlTemplate and
    // ownBase read the port back.
    if (!state_->listener.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "tile server: cannot listen on 127.0.0.1: %s\n",
                     qPrintable(state_->listener.errorString()));
        std::abort();
    }
}

// Defined here, where State is complete, as the unique_ptr needs that to destroy it.
TileServer::~TileServer() = default;

QString TileServer::urlTemplate() const {
    return QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(state_->listener.serverPort());
}

// Depends on nothing but the three numbers, so a test can work out the colour it should see. x and
// y below 2^24 fill separate bits of the start value. Each channel comes from a different part of
// the hash and lies between 32 and 223.
QColor TileServer::tileColour(int z, int x, int y) {
    // splitmix64 of the tile's numbers: neighbours and parents come out in clearly different colours.
    std::uint64_t h = (std::uint64_t(z) << 48) ^ (std::uint64_t(x) << 24) ^ std::uint64_t(y);
    h += 0x9E3779B97F4A7C15ull;
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    h ^= h >> 31;
    // Kept off black and white, which the map's own drawing uses.
    return QColor(int(32 + h % 192), int(32 + (h >> 16) % 192), int(32 + (h >> 32) % 192));
}

// Read when a reply is made, not when its request arrives, so it also decides how requests already
// held are answered.
void TileServer::setAnswer(Answer answer) { state_->answer = answer; }
void TileServer::setRedirectBase(const QByteArray& base) { state_->redirectBase = base; }
QByteArray TileServer::ownBase() const { return state_->ownBase(); }
qint64 TileServer::bodyBytesSent() const { return state_->bodySent; }
void TileServer::setCacheControl(const QByteArray& value) { state_->cacheControl = value; }
void TileServer::setETagVersion(const QByteArray& version) { state_->etagVersion = version; }

void TileServer::setHolding(bool holding) {
    state_->holding = holding;
    if (holding) return;
    while (!state_->held.empty()) {
        // Copied and taken off the queue before the answer, because a hang-up can run the
        // disconnected handler, which edits held itself. Requests are let go in the order they
        // came.
        const State::Held held = state_->held.front();
        state_->held.pop_front();
        if (held.socket) state_->answer_(held.socket, held.request);
    }
}

// The live list, not a copy: it grows with later requests, which can invalidate references to its
// entries.
const std::vector<TileServer::Request>& TileServer::requests() const { return state_->requests; }
int TileServer::openRequests() const { return state_->open; }
int TileServer::maxOpenRequests() const { return state_->maxOpen; }

// PNG loses nothing, so a decoded tile shows exactly the given colour in its pixels.
QByteArray TileServer::tilePng(const QColor& colour) {
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace gpsu::test
