#include "tds/FixtureServer.h"

#include "model/VorlanError.h"
#include "tds/ServedFixture.h"
#include "tds/TdsSession.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <future>

namespace vorlan::tds {

// The serving thread: owns the listening socket and the sessions, all deleted when it ends.
class FixtureServer::Serving : public QThread {
  public:
    Serving(ServedFixture& served, quint16 port) : FServed(served), FPort(port) {}

    // Waits until the thread listens; the port, or the reason it cannot listen.
    quint16 Listening() { return FListening.get_future().get(); }

  protected:
    void run() override {
        QTcpServer server;
        if (!server.listen(QHostAddress::LocalHost, FPort)) {
            FListening.set_exception(std::make_exception_ptr(VorlanError(
                ErrorKind::Connection, QStringLiteral("The fixture server cannot listen on 127.0.0.1:%1: %2")
                                           .arg(FPort)
                                           .arg(server.errorString()))));
            return;
        }
        quint16 spid = 50;
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                new TdsSession(socket, FServed, ++spid, &server);
        });
        FListening.set_value(server.serverPort());
        exec();
    }

  private:
    ServedFixture& FServed;
    quint16 FPort;
    std::promise<quint16> FListening;
};

FixtureServer::FixtureServer(const QByteArray& fixtureJson)
    : FServed(std::make_unique<ServedFixture>(Fixture::FromJson(fixtureJson))) {}

FixtureServer::~FixtureServer() {
    if (!FServing)
        return;
    FServing->quit();
    FServing->wait();
}

quint16 FixtureServer::Start(quint16 port) {
    if (FServing)
        return FPort;
    auto serving = std::make_unique<Serving>(*FServed, port);
    serving->start();
    try {
        FPort = serving->Listening();
    } catch (...) {
        serving->wait();
        throw;
    }
    FServing = std::move(serving);
    return FPort;
}

quint16 FixtureServer::Port() const {
    return FPort;
}

void FixtureServer::SetFixture(const QByteArray& fixtureJson) {
    FServed->Replace(Fixture::FromJson(fixtureJson));
}

int FixtureServer::RequestsServed() const {
    return FServed->Served();
}

QByteArray FixtureServer::RowsJson() const {
    return FServed->Store()->RowsJson();
}

StoredTable FixtureServer::Rows(const QString& database, const QString& table, const QString& schema) const {
    std::optional<StoredTable> rows = FServed->Store()->Snapshot(database, schema, table);
    if (!rows)
        throw VorlanError(ErrorKind::Other,
                          QStringLiteral("The fixture has no table %1.%2.%3").arg(database, schema, table));
    return std::move(*rows);
}

} // namespace vorlan::tds
