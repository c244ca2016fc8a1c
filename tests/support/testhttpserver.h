// An HTTP server for tests, on 127.0.0.1 only, running on a thread of its
// own: downloads block the thread that starts them, so the server must
// answer from elsewhere.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

class TestHttpServer {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        int delayMs = 0;     // answer after this long
        bool stall = false;  // read the request, never answer
        bool drop = false;   // read the request, close the connection
        // How a body cut part-way ends, a moment after its bytes went out:
        // the connection closed, reset (TCP RST), or left open with nothing
        // more to come.
        enum Cut { Close, Reset, Hang };
        int cutAfter = -1;   // send only this many bytes of the body; its full size is announced
        Cut cut = Close;
    };

    static Reply page(const QByteArray& body) { Reply r; r.body = body; return r; }
    static Reply status(int code) { Reply r; r.status = code; r.body = "error"; return r; }
    static Reply redirect(const QByteArray& location)
    {
        Reply r;
        r.status = 302;
        r.headers.append({"Location", location});
        return r;
    }
    static Reply stalled() { Reply r; r.stall = true; return r; }
    static Reply dropped() { Reply r; r.drop = true; return r; }
    // body sent with nBytes of it, Content-Length promising all of it.
    static Reply cut(const QByteArray& body, int nBytes, Reply::Cut how)
    {
        Reply r = page(body);
        r.cutAfter = nBytes;
        r.cut = how;
        return r;
    }
    // body compressed as Content-Encoding names it ("gzip" or "deflate"),
    // whatever the request asked for.
    static Reply compressed(const QByteArray& body, const QByteArray& encoding, int nTimes = 1);
    // nTimes copies of text, compressed; a body of gigabytes fits in kilobytes.
    static QByteArray compress(const QByteArray& text, const QByteArray& encoding, int nTimes = 1);

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // Answers requests for the target (path and query, as sent) with reply.
    // Unknown targets get 404.
    void route(const QByteArray& target, const Reply& reply);
    void clearRoutes();
    // "http://127.0.0.1:<port>" + target.
    QByteArray url(const QByteArray& target) const;
    // The targets requested so far, in order.
    QList<QByteArray> requests() const;
    void clearRequests();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
