/*
 * Serves canned replies to HTTP requests from a worker thread, so that a test can block in its own
 * thread while it downloads. The test fills a table of replies by target; each connection looks
 * its target up there, logs it, and is answered, delayed, cut short, stalled or dropped as the
 * reply says. The table and the log are shared by both threads and guarded by one mutex. The
 * sockets and the listener are touched on the worker thread alone.
 */
#include "testhttpserver.h"

#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <sys/socket.h>
#include <zlib.h>

namespace {

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    // Other codes work too: 503 goes out as "503 Status".
    default: return "Status";
    }
}

}  // namespace

// Context exists to run calls on the worker thread. The port is written once, before the
// constructor returns, and is therefore read without the mutex.
struct TestHttpServer::Private {
    QThread thread;
    QObject* context = nullptr;  // lives on the thread
    QTcpServer* server = nullptr;  // lives on the thread
    quint16 port = 0;
    mutable QMutex mutex;
    QHash<QByteArray, Reply> routes;
    QList<QByteArray> requests;

    void listen()
    {
        server = new QTcpServer;
        // Port 0 lets the system choose a free one; if listening fails, the port stays 0.
        server->listen(QHostAddress::LocalHost, 0);
        port = server->serverPort();
        QObject::connect(server, &QTcpServer::newConnection, server, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied.
            while (QTcpSocket* socket = server->nextPendingConnection())
                serve(socket);
        });
    }

    void stop()
    {
        delete server;  // its sockets are its children
        server = nullptr;
    }

    void serve(QTcpSocket* socket)
    {
        // Collects the request across reads, as the header block may arrive in pieces; it is freed
        // with the socket.
        auto* head = new QByteArray;
        QObject::connect(socket, &QObject::destroyed, [head] { delete head; });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, head] {
            if (head->endsWith("\r\n\r\n"))
                return;  // one request per connection
            head->append(socket->readAll());
            if (!head->contains("\r\n\r\n"))
                return;
            // "GET /a?b=1 HTTP/1.1" gives "/a?b=1"; a line without a second word gives an empty
            // target.
            const QList<QByteArray> requestLine = head->left(head->indexOf("\r\n")).split(' ');
            const QByteArray target = requestLine.value(1);
            // Ending exactly at the blank line is what marks the request as handled for the check
            // above, even if more bytes came along.
            head->truncate(head->indexOf("\r\n\r\n") + 4);
            Reply reply;
            {
                // The reply is copied under the lock, so changing the routes later does not affect
                // an answer under way. Logging comes first, so stalled and dropped requests are
                // listed too.
                QMutexLocker lock(&mutex);
                requests.append(target);
                reply = routes.value(target, TestHttpServer::status(404));
            }
            if (reply.stall)
                return;
            if (reply.drop) {
                socket->abort();
                socket->deleteLater();
                return;
            }
            QPointer<QTcpSocket> guarded(socket);
            auto answer = [guarded, reply] {
                if (!guarded)
                    return;
                QByteArray bytes = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason(reply.status) + "\r\n";
                // Always the full size: a body of 1000 bytes with cutAfter 10 announces 1000 and
                // sends 10.
                bytes += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n";
                for (const auto& header : reply.headers)
                    bytes += header.first + ": " + header.second + "\r\n";
                bytes += "\r\n" + (reply.cutAfter >= 0 ? reply.body.left(reply.cutAfter) : reply.body);
                guarded->write(bytes);
                if (reply.cutAfter < 0) {
                    guarded->disconnectFromHost();
                    return;
                }
                if (reply.cut == Reply::Hang)
                    return;
                // The cut follows once the client has had the bytes.
                const bool reset = reply.cut == Reply::Reset;
                // abort() discards unsent data, so the reset waits for the event loop to write the
                // bytes out first.
                QTimer::singleShot(100, guarded, [guarded, reset] {
                    if (!guarded)
                        return;
                    if (!reset) {
                        guarded->disconnectFromHost();
                        return;
                    }
                    // Linger switched on with a time of zero makes the close send RST instead of
                    // an orderly FIN.
                    const linger now = {1, 0};
                    setsockopt(int(guarded->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
                    guarded->abort();
                    guarded->deleteLater();
                });
            };
            if (reply.delayMs > 0)
                QTimer::singleShot(reply.delayMs, socket, answer);
            else
                answer();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
};

QByteArray TestHttpServer::compress(const QByteArray& text, const QByteArray& encoding, int nTimes)
{
    // HTTP's "deflate" is the zlib format; "gzip" the gzip one.
    z_stream stream = {};
    // Adding 16 to the window bits tells zlib to write a gzip header and trailer.
    const int windowBits = encoding == "gzip" ? 15 + 16 : 15;
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    QByteArray out;
    char buffer[16384];
    for (int i = 0; i < nTimes; ++i) {
        // All copies go into one stream, finished only with the last, so the uncompressed whole is
        // never held in memory.
        const int flush = i + 1 == nTimes ? Z_FINISH : Z_NO_FLUSH;
        // deflate() moves the input pointer forward, so each copy starts by setting it back.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.constData()));
        stream.avail_in = uInt(text.size());
        // A full buffer means more output may be waiting; a partly filled one means this input is
        // used up.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            out.append(buffer, int(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

TestHttpServer::Reply TestHttpServer::compressed(const QByteArray& body, const QByteArray& encoding, int nTimes)
{
    Reply r = page(compress(body, encoding, nTimes));
    r.headers.append({"Content-Encoding", encoding});
    return r;
}

TestHttpServer::TestHttpServer() : d(new Private)
{
    d->context = new QObject;
    d->context->moveToThread(&d->thread);
    d->thread.start();
    // Waits until the listener is up, so url() has a valid port as soon as the constructor
    // returns.
    QMetaObject::invokeMethod(d->context, [this] { d->listen(); }, Qt::BlockingQueuedConnection);
    Q_ASSERT(d->port != 0);
}

TestHttpServer::~TestHttpServer()
{
    // The listener must be deleted on the thread it lives on, while that thread's event loop still
    // runs. The context goes last, once the thread has ended.
    QMetaObject::invokeMethod(d->context, [this] { d->stop(); }, Qt::BlockingQueuedConnection);
    d->thread.quit();
    d->thread.wait();
    delete d->context;
}

void TestHttpServer::route(const QByteArray& target, const Reply& reply)
{
    QMutexLocker lock(&d->mutex);
    d->routes.insert(target, reply);
}

void TestHttpServer::clearRoutes()
{
    QMutexLocker lock(&d->mutex);
    d->routes.clear();
}

QByteArray TestHttpServer::url(const QByteArray& target) const
{
    return "http://127.0.0.1:" + QByteArray::number(d->port) + target;
}

QList<QByteArray> TestHttpServer::requests() const
{
    QMutexLocker lock(&d->mutex);
    return d->requests;
}

void TestHttpServer::clearRequests()
{
    QMutexLocker lock(&d->mutex);
    d->requests.clear();
}
