#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>
#include <memory>

namespace vorlan::test {

// One answer of the test server.
struct HttpResponse {
    enum class Kind {
        // 200 with the body.
        Body,
        // The status code with a short body.
        Status,
        // 302 to location.
        Redirect,
        // Promises the whole body, sends `stops[0]` bytes of it and closes the connection.
        Cut,
        // Reads the request and never answers.
        Silent,
        // Sends the body up to each stop in turn, waiting for Release() at each.
        Paced,
        // 200 with the body and no Content-Length; the end of the connection ends the body.
        Unsized,
        // 200 without Content-Length, sending bytes until the client leaves (at most 64 MiB).
        Endless,
    };
    Kind kind = Kind::Body;
    QByteArray body;
    int status = 200;
    QByteArray location;
    QList<int> stops;

    static HttpResponse Ok(const QByteArray& body) { return {Kind::Body, body, 200, {}, {}}; }
    static HttpResponse Status(int code) { return {Kind::Status, {}, code, {}, {}}; }
    static HttpResponse Redirect(const QByteArray& location) {
        return {Kind::Redirect, {}, 302, location, {}};
    }
    static HttpResponse Cut(const QByteArray& body, int sent) { return {Kind::Cut, body, 200, {}, {sent}}; }
    static HttpResponse Silent() { return {Kind::Silent, {}, 0, {}, {}}; }
    static HttpResponse Paced(const QByteArray& body, const QList<int>& stops) {
        return {Kind::Paced, body, 200, {}, stops};
    }
    static HttpResponse Unsized(const QByteArray& body) { return {Kind::Unsized, body, 200, {}, {}}; }
    static HttpResponse Endless() { return {Kind::Endless, {}, 200, {}, {}}; }
};

// What a client asked for.
struct HttpRequest {
    QString path;
    QByteArray userAgent;
    QByteArray accept;
};

// An HTTP/1.1 server on 127.0.0.1 (a free port) for the update tests, serving from a thread of its
// own so that the test thread may block. Paths not served answer 404; every answer closes its
// connection. Over https it shows the certificate TestServer.crt of this folder, which the test
// process then trusts.
class HttpTestServer {
  public:
    enum class Scheme { Http, Https };
    explicit HttpTestServer(Scheme scheme = Scheme::Http);
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // "http://127.0.0.1:port" (or https) + path.
    QString Url(const QString& path) const;
    // Answers path with the responses in turn; the last one repeats.
    void Serve(const QString& path, const QList<HttpResponse>& responses);
    // The requests so far, in order.
    QList<HttpRequest> Requests() const;
    QStringList RequestedPaths() const;
    // Lets a paced answer go on to its next stop.
    void Release();
    // The bytes sent so far by endless answers.
    qint64 EndlessBytesSent() const;

    class Worker;

  private:
    QThread FThread;
    Worker* FWorker = nullptr;
    quint16 FPort = 0;
    Scheme FScheme;
};

} // namespace vorlan::test
