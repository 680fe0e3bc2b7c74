#include "HttpTestServer.h"

#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <stdexcept>

namespace vorlan::test {

namespace {

QByteArray Header(int status, const char* reason, qint64 length, const QByteArray& extra = {}) {
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\nContent-Length: " + QByteArray::number(length) +
           "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n" + extra + "\r\n";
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
    quint16 Listen() {
        FServer = new QTcpServer(this);
        if (!FServer->listen(QHostAddress::LocalHost, 0))
            return 0;
        connect(FServer, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = FServer->nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        return FServer->serverPort();
    }

    void Serve(const QString& path, const QList<HttpResponse>& responses) {
        QMutexLocker lock(&FMutex);
        FRoutes.insert(path, responses);
    }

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
};

HttpTestServer::HttpTestServer() {
    FThread.start();
    FWorker = new Worker;
    FWorker->moveToThread(&FThread);
    QMetaObject::invokeMethod(
        FWorker, [this] { FPort = FWorker->Listen(); }, Qt::BlockingQueuedConnection);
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
    return QStringLiteral("http://127.0.0.1:%1%2").arg(FPort).arg(path);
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

void HttpTestServer::Release() {
    QMetaObject::invokeMethod(
        FWorker, [this] { FWorker->Release(); }, Qt::QueuedConnection);
}

} // namespace vorlan::test
