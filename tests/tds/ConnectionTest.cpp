/*
 * Tests the fixture server through the FreeTDS ODBC driver and through a small raw TDS client.
 * They cover logins that are accepted and refused, catalog and autocommit changes, prepared
 * statements, and connections that each keep their own database and are served at the same time.
 * They also check the fixture's delay, query timeouts, attention handling, fixtures replaced while
 * connections stay open, and a port already in use. RequestsServed counts logins and batches,
 * which lets several tests tell which driver actions reach the server as requests.
 */
#include "OdbcClient.h"
#include "catalog/CatalogStatements.h"
#include "tds/FixtureServer.h"
#include "tds/TdsPackets.h"
#include "tds/TdsTokens.h"
#include "tds/TdsWriter.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <thread>

using namespace vorlan;
using namespace vorlan::tds;
namespace Statements = vorlan::CatalogStatements;

namespace {
const QByteArray TwoDatabases = R"({"login":{"user":"sa","password":"p;w'}"},"databases":[
  {"name":"Shop","tables":[{"name":"Users","columns":[{"name":"ID","type":"int"}]}]},
  {"name":"Stock","tables":[{"name":"Items","columns":[{"name":"Code","type":"char","length":8},
                                                       {"name":"Qty","type":"int"}]}]}]})";

// A fixture with no login section, one database and a delay added to every request.
QByteArray Delayed(int delayMs) {
    return QStringLiteral(R"({"delayMs":%1,"databases":[{"name":"Shop","tables":[
        {"name":"Users","columns":[{"name":"ID","type":"int"}]}]}]})")
        .arg(delayMs)
        .toUtf8();
}

// The number of columns the first result of the catalog's column probe reports for dbo.<table>;
// zero if there is no result.
qsizetype ProbedColumns(OdbcConnection& connection, const QString& table) {
    return connection.Execute(Statements::ColumnProbe({QStringLiteral("dbo"), table}))
        .results.value(0)
        .columns.size();
}

// A client that speaks TDS itself, for what the driver never sends on its own; logged in to "Shop".
class RawClient {
  public:
    // The replies to PRELOGIN and LOGIN7 are read and thrown away; they must arrive before the
    // first batch is sent.
    explicit RawClient(quint16 port) {
        FSocket.connectToHost(QHostAddress::LocalHost, port);
        if (!FSocket.waitForConnected(5000))
            throw std::runtime_error("cannot reach the fixture server");
        Send(PacketType::Prelogin, QByteArray());
        Reply();
        Send(PacketType::Login7, Login7());
        Reply();
    }

    void Send(quint8 type, const QByteArray& payload) {
        FSocket.write(ToPackets(type, payload, 4096, 0));
        FSocket.flush();
    }

    // A SQL batch after an ALL_HEADERS block of no headers.
    void Batch(const QString& sql) {
        TdsWriter out;
        // The block's total length counts only these four bytes, which means no headers follow.
        out.ULong(4);
        out.Ucs2(sql);
        Send(PacketType::SqlBatch, out.Data());
    }

    // The tokens of the server's next message; empty when none comes within the time.
    QByteArray Reply(int waitMs = 5000) {
        QElapsedTimer timer;
        timer.start();
        // Returns a whole message as soon as the reader holds one; otherwise waits only for the
        // time still left, so the wait never grows past waitMs.
        for (;;) {
            if (std::optional<TdsMessage> message = FReader.Next())
                return message->payload;
            const int left = waitMs - int(timer.elapsed());
            if (left <= 0 || !FSocket.waitForReadyRead(left))
                return QByteArray();
            FReader.Append(FSocket.readAll());
        }
    }

  private:
    // LOGIN7 of TDS 7.4 with every field empty but the database.
    static QByteArray Login7() {
        constexpr int FixedPart = 94;
        const QString database = QStringLiteral("Shop");
        TdsWriter out;
        // Total length: the 94-byte fixed part plus two bytes per character of the database name,
        // 102 for "Shop".
        out.ULong(FixedPart + database.size() * 2);
        // TDS version 7.4 followed by a packet size of 4096.
        out.ULong(0x74000004);
        out.ULong(4096);
        while (out.Size() < 36)
            out.Byte(0);
        // Nine offset and length pairs from byte 36 to 72; every offset points just past the fixed
        // part, and only the pair at 68, the database, has a length, in characters.
        for (int field = 36; field < 72; field += 4) {
            out.UShort(FixedPart);
            out.UShort(field == 68 ? quint16(database.size()) : 0);
        }
        // The rest of the fixed part, up to byte 94, stays zero.
        while (out.Size() < FixedPart)
            out.Byte(0);
        out.Ucs2(database);
        return out.Data();
    }

    QTcpSocket FSocket;
    MessageReader FReader;
};

// DONE tokens: 0xFD, the status (final; the attention bit), CurCmd none, no row count.
const QByteArray FinalDone = QByteArray::fromHex("fd000000000000000000000000");
const QByteArray AttentionDone = QByteArray::fromHex("fd200000000000000000000000");
} // namespace

TEST(Login, AcceptedOrRefusedAsSqlServerDoes) {
    FixtureServer server(TwoDatabases);
    const quint16 port = server.Start();
    const struct {
        OdbcLogin login;
        const char* refusal;
    } cases[] = {
        {{port, "sa", "p;w'}", ""}, nullptr},
        {{port, "SA", "p;w'}", "stock"}, nullptr},
        {{port, "sa", "P;w'}", ""}, "[FreeTDS][SQL Server]Login failed for user 'sa'."},
        {{port, "bob", "p;w'}", ""}, "[FreeTDS][SQL Server]Login failed for user 'bob'."},
        {{port, "sa", "p;w'}", "Nowhere"},
         "[FreeTDS][SQL Server]Cannot open database \"Nowhere\" requested by the login. The login failed."},
        {{port, "sa", "p;w'}", "", "7.3"}, nullptr},
        {{port, "sa", "p;w'}", "", "7.2"}, "[FreeTDS][SQL Server]The fixture server speaks TDS 7.3 and 7.4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.login.user.toStdString() + " " + c.login.database.toStdString());
        const QString error = ErrorOf([&] {
            OdbcConnection connection(c.login);
            // Runs only for logins that connect: with no database the catalog is master, and
            // "stock" reports the fixture's own spelling, "Stock".
            EXPECT_EQ(connection.CurrentCatalog(),
                      c.login.database.isEmpty() ? QStringLiteral("master") : QStringLiteral("Stock"));
        });
        if (c.refusal)
            EXPECT_TRUE(error.contains(QString::fromUtf8(c.refusal))) << error.toStdString();
        else
            EXPECT_EQ(error, QString());
    }
    // Seven logins, including the refused ones.
    EXPECT_EQ(server.RequestsServed(), int(std::size(cases))) << "each login counts, refused or not";
}

TEST(Login, WithoutLoginInTheFixtureAnyoneGetsIn) {
    FixtureServer server(Delayed(0));
    EXPECT_EQ(ErrorOf([&] { OdbcConnection({server.Start(), "anyone", "anything", "Shop"}); }), QString());
}

TEST(DriverRequests, CatalogAndAutocommitAttributesAreAnswered) {
    FixtureServer server(TwoDatabases);
    OdbcConnection connection({server.Start(), "sa", "p;w'}", "Shop"});
    EXPECT_EQ(server.RequestsServed(), 1) << "FreeTDS sends nothing but PRELOGIN and LOGIN7 to connect";
    // The catalog is looked up without regard to case and reported as the fixture spells it.
    connection.SetCurrentCatalog(QStringLiteral("STOCK"));
    EXPECT_EQ(connection.CurrentCatalog(), "Stock");
    EXPECT_EQ(ProbedColumns(connection, QStringLiteral("Items")), 2);
    EXPECT_TRUE(ErrorOf([&] {
                    connection.SetCurrentCatalog(QStringLiteral("Nowhere"));
                }).contains(QStringLiteral("Database 'Nowhere' does not exist.")));
    // A database that does not exist leaves the current one as it was.
    EXPECT_EQ(connection.CurrentCatalog(), "Stock");
    connection.SetAutocommit(false);
    EXPECT_EQ(ProbedColumns(connection, QStringLiteral("Items")), 2);
    connection.SetAutocommit(true);
    connection.SetAutocommit(false);
    connection.SetAutocommit(true);
    EXPECT_EQ(connection.Execute(QStringLiteral("SET TEXTSIZE 2147483647; SET NOCOUNT ON")).results.size(),
              0);
    // The login, then batches for STOCK, the probe, Nowhere, the probe and the SET statements,
    // which makes six.
    EXPECT_EQ(server.RequestsServed(), 6) << "the login and five batches; transaction requests do not count";
}

// FreeTDS sends a prepared statement without parameters as sp_prepexec; it runs as a batch would.
TEST(DriverRequests, PreparedStatementsAreAnsweredAsBatches) {
    FixtureServer server(TwoDatabases);
    OdbcConnection connection({server.Start(), "sa", "p;w'}", "Shop"});
    const OdbcReply reply = connection.ExecutePrepared(Statements::Databases());
    ASSERT_EQ(reply.results.size(), 1);
    EXPECT_TRUE(Values(reply.results[0], 0).contains(QStringLiteral("Shop")));
    EXPECT_EQ(ProbedColumns(connection, QStringLiteral("Users")), 1);
}

TEST(Connections, EachKeepsItsOwnDatabase) {
    FixtureServer server(TwoDatabases);
    const quint16 port = server.Start();
    OdbcConnection shop({port, "sa", "p;w'}", "Shop"});
    OdbcConnection stock({port, "sa", "p;w'}", "Stock"});
    EXPECT_EQ(ProbedColumns(shop, QStringLiteral("Users")), 1);
    EXPECT_EQ(ProbedColumns(stock, QStringLiteral("Items")), 2);
    shop.Execute(QStringLiteral("USE [Stock]"));
    EXPECT_EQ(ProbedColumns(shop, QStringLiteral("Items")), 2);
    stock.Execute(QStringLiteral("USE [Shop]"));
    EXPECT_EQ(ProbedColumns(stock, QStringLiteral("Users")), 1);
    EXPECT_EQ(shop.CurrentCatalog(), "Stock");
    EXPECT_EQ(stock.CurrentCatalog(), "Shop");
    // Two logins, four probes and two USE batches.
    EXPECT_EQ(server.RequestsServed(), 8);
}

TEST(Connections, AreServedAtTheSameTime) {
    constexpr int DelayMs = 1000;
    FixtureServer server(Delayed(0));
    const quint16 port = server.Start();
    OdbcConnection first({port, "sa", "pw", "Shop"});
    OdbcConnection second({port, "sa", "pw", "Shop"});
    // The delay is set only after both logins, so only the two probes wait.
    server.SetFixture(Delayed(DelayMs));
    QElapsedTimer timer;
    timer.start();
    QString otherError;
    // otherError is read only after the join, so the thread has finished writing it.
    std::thread other([&] { otherError = ErrorOf([&] { ProbedColumns(first, QStringLiteral("Users")); }); });
    EXPECT_EQ(ProbedColumns(second, QStringLiteral("Users")), 1);
    other.join();
    EXPECT_EQ(otherError, QString());
    EXPECT_GE(timer.elapsed(), DelayMs);
    // One after the other the probes would take at least 2000 ms; under 1800 ms means they
    // overlapped.
    EXPECT_LT(timer.elapsed(), 2 * DelayMs - 200) << "one request waited for the other";
}

TEST(Fixture, DelayIsAddedToEveryRequest) {
    constexpr int DelayMs = 300;
    FixtureServer server(Delayed(DelayMs));
    const quint16 port = server.Start();
    QElapsedTimer timer;
    timer.start();
    OdbcConnection connection({port, "sa", "pw", "Shop"});
    EXPECT_GE(timer.elapsed(), DelayMs) << "the login";
    timer.restart();
    EXPECT_EQ(ProbedColumns(connection, QStringLiteral("Users")), 1);
    EXPECT_GE(timer.elapsed(), DelayMs) << "a batch";
}

TEST(Fixture, QueryTimeoutCancelsADelayedRequest) {
    FixtureServer server(Delayed(0));
    OdbcConnection connection({server.Start(), "sa", "pw", "Shop"});
    server.SetFixture(Delayed(5000));
    QElapsedTimer timer;
    timer.start();
    // A timeout of 1 against a 5000 ms delay; HYT00 is the ODBC timeout state.
    const QString error = ErrorOf([&] { connection.Execute(Statements::Databases(), 1); });
    EXPECT_TRUE(error.startsWith(QStringLiteral("HYT00"))) << error.toStdString();
    EXPECT_LT(timer.elapsed(), 4000);
    server.SetFixture(Delayed(0));
    EXPECT_EQ(ProbedColumns(connection, QStringLiteral("Users")), 1) << "the connection survives the cancel";
    // The login and the probe after the cancel; the cancelled Databases batch does not count.
    EXPECT_EQ(server.RequestsServed(), 2) << "a cancelled request is not served";
}

// The request being answered ends (a final DONE, which SQL Server may send before acknowledging),
// then the acknowledgement comes as a message of its own; an attention after the reply is
// acknowledged too. The driver sends no attention when it has the whole reply, so a raw client does.
TEST(Fixture, AttentionIsAnsweredAsSqlServerAnswersIt) {
    FixtureServer server(Delayed(0));
    RawClient client(server.Start());
    // A delay of a minute keeps the batch unanswered until the attention arrives.
    server.SetFixture(Delayed(60000));
    client.Batch(Statements::Databases());
    client.Send(PacketType::Attention, QByteArray());
    EXPECT_EQ(client.Reply().toHex(), FinalDone.toHex()) << "the request cut off";
    EXPECT_EQ(client.Reply().toHex(), AttentionDone.toHex()) << "the acknowledgement";

    server.SetFixture(Delayed(0));
    client.Batch(Statements::Databases());
    const QByteArray reply = client.Reply();
    // With no delay the batch gets its ordinary reply, which begins with column metadata.
    EXPECT_TRUE(reply.startsWith(char(Token::ColMetadata)))
        << "its own answer: " << reply.toHex().toStdString();
    client.Send(PacketType::Attention, QByteArray());
    EXPECT_EQ(client.Reply().toHex(), AttentionDone.toHex()) << "an attention after the reply";
    // A short wait shows no further DONE follows the acknowledgement.
    EXPECT_EQ(client.Reply(300), QByteArray()) << "and nothing more";
}

TEST(Fixture, ReplacedBetweenSteps) {
    FixtureServer server(Delayed(0));
    // Port is 0 until the server starts.
    EXPECT_EQ(server.Port(), 0);
    const quint16 port = server.Start();
    EXPECT_EQ(server.Port(), port);
    EXPECT_EQ(server.Start(), port) << "starting again keeps serving where it serves";
    OdbcConnection connection({port, "sa", "pw", "Shop"});
    EXPECT_EQ(ProbedColumns(connection, QStringLiteral("Users")), 1);
    server.SetFixture(R"({"databases":[{"name":"Shop","tables":[{"name":"Users","columns":[
        {"name":"ID","type":"int"},{"name":"Name","type":"nvarchar","length":10}]}]}]})");
    // The open connection sees the replaced fixture at its next request, with the added Name
    // column.
    EXPECT_EQ(ProbedColumns(connection, QStringLiteral("Users")), 2);
    server.SetFixture(R"({"databases":[]})");
    EXPECT_TRUE(ErrorOf([&] {
                    ProbedColumns(connection, QStringLiteral("Users"));
                }).contains(QStringLiteral("Invalid object name 'dbo.Users'.")))
        << "the current database went with the old fixture";
}

TEST(Fixture, PortInUseIsReported) {
    FixtureServer first(Delayed(0));
    FixtureServer second(Delayed(0));
    const quint16 port = first.Start();
    try {
        // The port is already taken by the first server, so Start must throw a VorlanError of kind
        // Connection.
        second.Start(port);
        ADD_FAILURE() << "no error";
    } catch (const VorlanError& error) {
        EXPECT_EQ(error.Kind(), ErrorKind::Connection);
        EXPECT_TRUE(error.Message().startsWith(
            QStringLiteral("The fixture server cannot listen on 127.0.0.1:%1").arg(port)))
            << error.what();
    }
}
