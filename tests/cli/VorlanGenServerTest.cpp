#include "cli/GenProcess.h"
#include "support/Golden.h"
#include "tds/FixtureServer.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace vorlan;

// vorlan-gen against the TDS fixture server, through the real ODBC driver.
namespace {
class VorlanGenServer : public ::testing::Test {
  protected:
    void SetUp() override {
        FServer = std::make_unique<tds::FixtureServer>(
            ReadFileBytes(QStringLiteral(VORLAN_TESTS_DIR "/fixtures/shop.json")));
        FPort = FServer->Start();
    }

    QString Connection(const QString& password = QStringLiteral("pw"), quint16 port = 0) const {
        return QStringLiteral("Provider=SQLOLEDB.1;Password=%1;User ID=sa;Data Source=127.0.0.1,%2")
            .arg(password)
            .arg(port ? port : FPort);
    }

    std::unique_ptr<tds::FixtureServer> FServer;
    quint16 FPort = 0;
};
} // namespace

TEST_F(VorlanGenServer, LiveTreeEqualsTheTreeOfItsSavedSnapshotAndStaysUpToDate) {
    QTemporaryDir dir;
    const QString live = dir.filePath(QStringLiteral("live"));
    const QString snapshot = dir.filePath(QStringLiteral("shop.json"));
    GenRun run = VorlanGen({QStringLiteral("--connection"), Connection(), QStringLiteral("--database"),
                            QStringLiteral("Shop"), QStringLiteral("--out"), live,
                            QStringLiteral("--save-snapshot"), snapshot});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Tables loaded: 4 of 4"))) << run.err.toStdString();
    run = VorlanGen({QStringLiteral("--snapshot"), snapshot, QStringLiteral("--out"),
                     dir.filePath(QStringLiteral("copy"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(TreeMatches(dir.filePath(QStringLiteral("copy")), live));
    run = VorlanGen({QStringLiteral("--connection"), Connection(), QStringLiteral("--database"),
                     QStringLiteral("Shop"), QStringLiteral("--out"), live, QStringLiteral("--check")});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
}

// Tables of other schemas: both ways of reading and the saved snapshot give the same tree.
TEST(VorlanGenSchemas, LiveTreeOfSchemaTablesEqualsItsSnapshotsTreeBothWays) {
    tds::FixtureServer server(ReadFileBytes(QStringLiteral(VORLAN_TESTS_DIR "/fixtures/schemas.json")));
    const QString connection =
        QStringLiteral("Provider=SQLOLEDB.1;Password=pw;User ID=sa;Data Source=127.0.0.1,%1")
            .arg(server.Start());
    QTemporaryDir dir;
    const QString snapshot = dir.filePath(QStringLiteral("works.json"));
    const QStringList live{QStringLiteral("--connection"), connection, QStringLiteral("--database"),
                           QStringLiteral("Works")};
    GenRun run = VorlanGen(live + QStringList{QStringLiteral("--out"), dir.filePath(QStringLiteral("bulk")),
                                              QStringLiteral("--save-snapshot"), snapshot});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Tables loaded: 5 of 5"))) << run.err.toStdString();
    run = VorlanGen(live + QStringList{QStringLiteral("--out"), dir.filePath(QStringLiteral("by-table")),
                                       QStringLiteral("--table-by-table")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    run = VorlanGen({QStringLiteral("--snapshot"), snapshot, QStringLiteral("--out"),
                     dir.filePath(QStringLiteral("copy"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(TreeMatches(dir.filePath(QStringLiteral("copy")), dir.filePath(QStringLiteral("bulk"))));
    EXPECT_TRUE(TreeMatches(dir.filePath(QStringLiteral("by-table")), dir.filePath(QStringLiteral("bulk"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("bulk/Model/DZModelPerson.Address.pas"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("bulk/Model/DZModelAddress.pas"))));
    const QByteArray saved = ReadFileBytes(snapshot);
    EXPECT_TRUE(saved.contains("\"schema\": \"Audit Log\"")) << saved.toStdString();
}

TEST_F(VorlanGenServer, ListsDatabases) {
    const GenRun run =
        VorlanGen({QStringLiteral("--connection"), Connection(), QStringLiteral("--list-databases")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("Empty\nShop\n"));
}

// Each failure gives the driver's or the server's text and a non-zero exit, and never the password.
TEST_F(VorlanGenServer, FailuresGiveTheirMessage) {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 closedPort = closed.serverPort();
    closed.close();
    struct Case {
        QString connection;
        const char* database;
        const char* message;
    };
    const Case cases[] = {
        {Connection(QStringLiteral("secret-word")), "Shop", "Login failed for user 'sa'."},
        {Connection(QStringLiteral("pw"), closedPort), "Shop", "Cannot connect to 127.0.0.1,"},
        {Connection(), "Nowhere", "Database 'Nowhere' does not exist"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const GenRun run = VorlanGen({QStringLiteral("--connection"), c.connection,
                                      QStringLiteral("--database"), QString::fromUtf8(c.database),
                                      QStringLiteral("--out"), dir.filePath(QStringLiteral("out"))});
        EXPECT_EQ(run.exitCode, 1) << c.message;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QStringLiteral("secret-word")));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("out")))) << c.message;
    }
}
