#include "CatalogServer.h"
#include "catalog/DBSql.h"
#include "model/VorlanError.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <chrono>
#include <future>
#include <gtest/gtest.h>

using namespace vorlan;
using namespace std::chrono_literals;

namespace {
// The message of the error that connecting (and then the step given) ends with.
QString ConnectError(const QString& connectionString,
                     const std::function<void(CatalogConnection&)>& then = {}) {
    return ConnectionErrorOf([&] {
        CatalogConnection connection(connectionString);
        if (then)
            then(connection);
    });
}

QString OleDbTo(quint16 port, const QString& password = QStringLiteral("pw")) {
    return QStringLiteral("Provider=SQLOLEDB.1;Password=%1;User ID=sa;Data Source=127.0.0.1,%2")
        .arg(password)
        .arg(port);
}

// A server that accepts connections on a thread of its own and never answers.
class SilentServer {
  public:
    SilentServer() {
        std::promise<quint16> listening;
        auto port = listening.get_future();
        FThread.reset(QThread::create([&listening] {
            QTcpServer server;
            QObject::connect(&server, &QTcpServer::newConnection, [&server] {
                // Accepted and held by the server until it goes.
                while (server.nextPendingConnection())
                    continue;
            });
            server.listen(QHostAddress::LocalHost, 0);
            listening.set_value(server.serverPort());
            QEventLoop loop;
            loop.exec();
        }));
        FThread->start();
        FPort = port.get();
    }
    ~SilentServer() { Stop(); }
    // Closes the server and every connection it holds.
    void Stop() {
        FThread->quit();
        FThread->wait();
    }
    quint16 Port() const { return FPort; }

  private:
    std::unique_ptr<QThread> FThread;
    quint16 FPort = 0;
};
} // namespace

TEST(CatalogConnection, ConnectsWithTheStoredConnectionString) {
    const CatalogServer server(FixtureWith(QStringLiteral("Shop"), {}));
    CatalogConnection connection(server.ConnectionString());
    EXPECT_EQ(connection.Target(), QStringLiteral("127.0.0.1,%1").arg(server.Port()));
    EXPECT_TRUE(GetDatabases(connection).contains(QStringLiteral("Shop")));
}

TEST(CatalogConnection, WrongPasswordFailsWithTheServersMessageAndWithoutThePassword) {
    const CatalogServer server(FixtureWith(QStringLiteral("Shop"), {}));
    const QString password = QStringLiteral("not-the-password;x");
    const QString message = ConnectError(server.ConnectionString(password));
    EXPECT_TRUE(message.contains(QStringLiteral("Login failed for user 'sa'"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("127.0.0.1,%1").arg(server.Port()))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("not-the-password"))) << message.toStdString();
}

TEST(CatalogConnection, ClosedPortFailsNamingTheServer) {
    quint16 port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    QElapsedTimer timer;
    timer.start();
    const QString message = ConnectError(OleDbTo(port));
    EXPECT_TRUE(message.startsWith(QStringLiteral("Cannot connect to 127.0.0.1,%1: ").arg(port)))
        << message.toStdString();
    EXPECT_LT(timer.elapsed(), 10000);
}

TEST(CatalogConnection, UnknownDatabaseFailsWithTheServersMessage) {
    const CatalogServer server(FixtureWith(QStringLiteral("Shop"), {}));
    const QString message = ConnectError(server.ConnectionString(), [](CatalogConnection& connection) {
        connection.SetDefaultDatabase(QStringLiteral("Nowhere"));
    });
    EXPECT_TRUE(message.contains(QStringLiteral("Nowhere"))) << message.toStdString();
}

// The login time-out ends a connection to a server that never answers.
TEST(CatalogConnection, ServerThatNeverAnswersFailsWithinTheLoginTimeOut) {
    SilentServer silent;
    QElapsedTimer timer;
    timer.start();
    auto attempt =
        std::async(std::launch::async, [port = silent.Port()] { return ConnectError(OleDbTo(port)); });
    if (attempt.wait_for(30s) == std::future_status::timeout) {
        ADD_FAILURE() << "still connecting after 30 s";
        silent.Stop();
    }
    const QString message = attempt.get();
    EXPECT_LT(timer.elapsed(), 20000);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Cannot connect to 127.0.0.1,%1: ").arg(silent.Port())))
        << message.toStdString();
}

TEST(CatalogConnection, DriverNamedInTheEnvironmentIsTheOneUsed) {
    const CatalogServer server(FixtureWith(QStringLiteral("Shop"), {}));
    struct Restore {
        ~Restore() {
            if (wasSet)
                qputenv("VORLAN_ODBC_DRIVER", value);
            else
                qunsetenv("VORLAN_ODBC_DRIVER");
        }
        bool wasSet = qEnvironmentVariableIsSet("VORLAN_ODBC_DRIVER");
        QByteArray value = qgetenv("VORLAN_ODBC_DRIVER");
    } restore;
    qputenv("VORLAN_ODBC_DRIVER", "No Such Driver");
    const QString message = ConnectError(server.ConnectionString());
    EXPECT_TRUE(message.contains(QStringLiteral("No Such Driver"))) << message.toStdString();
    qputenv("VORLAN_ODBC_DRIVER", "FreeTDS");
    EXPECT_EQ(ConnectError(server.ConnectionString()), QStringLiteral("<no error>"));
}

// A statement the server stops answering ends after the statement time-out (30 s, as ADO waits
// for a command), and the connection can go on.
TEST(CatalogConnection, StatementThatGetsNoAnswerEndsAfterTheTimeOut) {
    const QJsonObject answering = FixtureWith(QStringLiteral("Shop"), {});
    QJsonObject stalled = answering;
    stalled.insert(QStringLiteral("delayMs"), 120000);
    const CatalogServer server(answering);
    const auto connection = server.Connect(QStringLiteral("Shop"));
    server.SetFixture(stalled);
    QElapsedTimer timer;
    timer.start();
    auto attempt = std::async(
        std::launch::async, [&connection] { return ConnectionErrorOf([&] { GetDatabases(*connection); }); });
    if (attempt.wait_for(60s) == std::future_status::timeout) {
        ADD_FAILURE() << "still waiting after 60 s";
        server.SetFixture(answering);
    }
    const QString message = attempt.get();
    EXPECT_GE(timer.elapsed(), 29000);
    EXPECT_LT(timer.elapsed(), 45000);
    EXPECT_TRUE(message.contains(QStringLiteral("imeout"))) << message.toStdString();
    server.SetFixture(answering);
    EXPECT_TRUE(GetDatabases(*connection).contains(QStringLiteral("Shop")));
}

// A statement cut off by the statement time-out is cancelled and the rest of its reply read with it:
// each statement after it on the same connection gets its own answer (the fixture changes between
// them so that an answer read one statement late shows).
TEST(CatalogConnection, StatementCutOffByTheTimeOutLeavesTheConnectionUsable) {
    const QJsonObject answering = FixtureWith(QStringLiteral("Shop"), {});
    QJsonObject stalled = answering;
    stalled.insert(QStringLiteral("delayMs"), 4000);
    QJsonObject twoDatabases = answering;
    QJsonArray databases = twoDatabases.value(QStringLiteral("databases")).toArray();
    databases.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("Stock")}});
    twoDatabases.insert(QStringLiteral("databases"), databases);

    const CatalogServer server(answering);
    const auto connection = server.Connect(QStringLiteral("Shop"));
    connection->SetStatementTimeout(1);
    server.SetFixture(stalled);
    const QString message = ConnectionErrorOf([&] { GetDatabases(*connection); });
    EXPECT_TRUE(message.contains(QStringLiteral("Timeout expired"))) << message.toStdString();

    server.SetFixture(answering);
    const QStringList first = GetDatabases(*connection);
    EXPECT_TRUE(first.contains(QStringLiteral("Shop")) && !first.contains(QStringLiteral("Stock")))
        << first.join(u',').toStdString();
    server.SetFixture(twoDatabases);
    const QStringList second = GetDatabases(*connection);
    EXPECT_TRUE(second.contains(QStringLiteral("Shop")) && second.contains(QStringLiteral("Stock")))
        << second.join(u',').toStdString();
}
