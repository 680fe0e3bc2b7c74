#include "HttpTestServer.h"

#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <atomic>
#include <stdexcept>

namespace vorlan::test {

namespace {

QByteArray Header(int status, const char* reason, qint64 length, const QByteArray& extra = {}) {
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\nContent-Length: " + QByteArray::number(length) +
           "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n" + extra + "\r\n";
}

// Without a length, the end of the connection ends the body.
const QByteArray UnsizedHeader =
    "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n";

constexpr qint64 EndlessCap = 64 * 1024 * 1024;

// A self-signed certificate for 127.0.0.1, valid for 100 years, made once with
//   openssl req -x509 -newkey rsa:2048 -nodes -days 36500 -subj "/CN=127.0.0.1"
//     -addext "subjectAltName=IP:127.0.0.1" -keyout TestServer.key -out TestServer.crt
QByteArray TlsFile(const char* name) {
    QFile file(QStringLiteral(VORLAN_UPDATE_TEST_TLS_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("The test server cannot read ") + name);
    return file.readAll();
}

// The process's clients take the test certificate as a root of trust, besides the system's.
void TrustTestCertificate(const QSslCertificate& certificate) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    if (configuration.caCertificates().contains(certificate))
        return;
    configuration.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

QByteArray HeaderValue(const QList<QByteArray>& lines, const QByteArray& name) {
    for (const QByteArray& line : lines) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

} // namespace

class HttpTestServer::Worker : public QObject {
  public:
    quint16 Listen(Scheme scheme) {
        if (scheme == Scheme::Https) {
            auto* server = new QSslServer(this);
            QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
            configuration.setLocalCertificate(QSslCertificate(TlsFile("TestServer.crt")));
            configuration.setPrivateKey(QSslKey(TlsFile("TestServer.key"), QSsl::Rsa));
            server->setSslConfiguration(configuration);
            FServer = server;
        } else {
            FServer = new QTcpServer(this);
        }
        if (!FServer->listen(QHostAddress::LocalHost, 0))
            return 0;
        // A TLS server hands a connection over after its handshake, with pendingConnectionAvailable
        // only and the request perhaps already read.
        const auto accept = [this] {
            while (QTcpSocket* socket = FServer->nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                if (socket->bytesAvailable() > 0)
                    Read(socket);
            }
        };
        connect(FServer, &QTcpServer::newConnection, this, accept);
        connect(FServer, &QTcpServer::pendingConnectionAvailable, this, accept);
        return FServer->serverPort();
    }

    void Serve(const QString& path, const QList<HttpResponse>& responses) {
        QMutexLocker lock(&FMutex);
        FRoutes.insert(path, responses);
    }

    qint64 EndlessSent() const { return FEndlessSent; }

    QList<HttpRequest> Requests() const {
        QMutexLocker lock(&FMutex);
        return FRequests;
    }

    void Release() {
        if (!FPaced)
            return;
        FPacedStop += 1;
        SendPaced();
    }

  private:
    void Read(QTcpSocket* socket) {
        QByteArray& buffer = FBuffers[socket];
        buffer += socket->readAll();
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        FBuffers.remove(socket);
        disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        const QString path = QString::fromLatin1(requestLine.value(1));
        Answer(socket,
               Next(HttpRequest{path, HeaderValue(lines, "user-agent"), HeaderValue(lines, "accept")}));
    }

    HttpResponse Next(const HttpRequest& request) {
        QMutexLocker lock(&FMutex);
        FRequests.append(request);
        auto route = FRoutes.find(request.path);
        if (route == FRoutes.end() || route->isEmpty())
            return HttpResponse::Status(404);
        return route->size() > 1 ? route->takeFirst() : route->first();
    }

    void Answer(QTcpSocket* socket, const HttpResponse& response) {
        switch (response.kind) {
        case HttpResponse::Kind::Body:
            socket->write(Header(200, "OK", response.body.size()) + response.body);
            socket->disconnectFromHost();
            break;
        case HttpResponse::Kind::Status: {
            const QByteArray body = "status " + QByteArray::number(response.status);
            socket->write(Header(response.status, "Status", body.size()) + body);
            socket->disconnectFromHost();
            break;
        }
        case HttpResponse::Kind::Redirect:
            socket->write(Header(302, "Found", 0, "Location: " + response.location + "\r\n"));
            socket->disconnectFromHost();
            break;
        case HttpResponse::Kind::Cut:
            socket->write(Header(200, "OK", response.body.size()) +
                          response.body.left(response.stops.value(0)));
            socket->disconnectFromHost();
            break;
        case HttpResponse::Kind::Silent:
            break;
        case HttpResponse::Kind::Paced:
            socket->write(Header(200, "OK", response.body.size()));
            FPaced = socket;
            FPacedResponse = response;
            FPacedSent = 0;
            FPacedStop = 0;
            SendPaced();
            break;
        case HttpResponse::Kind::Unsized:
            socket->write(UnsizedHeader + response.body);
            socket->disconnectFromHost();
            break;
        case HttpResponse::Kind::Endless:
            socket->write(UnsizedHeader);
            connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { Feed(socket); });
            Feed(socket);
            break;
        }
    }

    // Keeps about a mebibyte queued, so that what was sent tells how far the client read.
    void Feed(QTcpSocket* socket) {
        static const QByteArray chunk(64 * 1024, 'e');
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 1024 * 1024) {
            if (FEndlessSent >= EndlessCap) {
                socket->disconnectFromHost();
                return;
            }
            socket->write(chunk);
            FEndlessSent += chunk.size();
        }
    }

    void SendPaced() {
        const QList<int>& stops = FPacedResponse.stops;
        const qsizetype upTo = FPacedStop < stops.size() ? stops.at(FPacedStop) : FPacedResponse.body.size();
        FPaced->write(FPacedResponse.body.mid(FPacedSent, upTo - FPacedSent));
        FPaced->flush();
        FPacedSent = upTo;
        if (FPacedStop >= stops.size()) {
            FPaced->disconnectFromHost();
            FPaced = nullptr;
        }
    }

    QTcpServer* FServer = nullptr;
    QHash<QTcpSocket*, QByteArray> FBuffers;
    QPointer<QTcpSocket> FPaced;
    HttpResponse FPacedResponse;
    qsizetype FPacedSent = 0;
    qsizetype FPacedStop = 0;
    mutable QMutex FMutex;
    QHash<QString, QList<HttpResponse>> FRoutes;
    QList<HttpRequest> FRequests;
    std::atomic<qint64> FEndlessSent = 0;
};

HttpTestServer::HttpTestServer(Scheme scheme) : FScheme(scheme) {
    if (scheme == Scheme::Https)
        TrustTestCertificate(QSslCertificate(TlsFile("TestServer.crt")));
    FThread.start();
    FWorker = new Worker;
    FWorker->moveToThread(&FThread);
    QMetaObject::invokeMethod(
        FWorker, [this, scheme] { FPort = FWorker->Listen(scheme); }, Qt::BlockingQueuedConnection);
    if (FPort == 0)
        throw std::runtime_error("The test HTTP server cannot listen on 127.0.0.1.");
}

HttpTestServer::~HttpTestServer() {
    QMetaObject::invokeMethod(
        FWorker, [this] { delete FWorker; }, Qt::BlockingQueuedConnection);
    FThread.quit();
    FThread.wait();
}

QString HttpTestServer::Url(const QString& path) const {
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(FScheme == Scheme::Https ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(FPort)
        .arg(path);
}

void HttpTestServer::Serve(const QString& path, const QList<HttpResponse>& responses) {
    FWorker->Serve(path, responses);
}

QList<HttpRequest> HttpTestServer::Requests() const {
    return FWorker->Requests();
}

QStringList HttpTestServer::RequestedPaths() const {
    QStringList paths;
    for (const HttpRequest& request : Requests())
        paths.append(request.path);
    return paths;
}

qint64 HttpTestServer::EndlessBytesSent() const {
    return FWorker->EndlessSent();
}

void HttpTestServer::Release() {
    QMetaObject::invokeMethod(
        FWorker, [this] { FWorker->Release(); }, Qt::QueuedConnection);
}

} // namespace vorlan::test
