#include "cli/GenProcess.h"
#include "support/Golden.h"
#include "tds/Fixture.h"
#include "tds/FixtureServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>
#include <algorithm>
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
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("bulk/Model/DZModelPerson_Address.pas"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("bulk/Model/DZModelAddress.pas"))));
    const QByteArray saved = ReadFileBytes(snapshot);
    EXPECT_TRUE(saved.contains("\"schema\": \"Audit Log\"")) << saved.toStdString();
}

namespace {
// The saved snapshot holds every table and column of the fixture's database with its name exactly
// as the server gave it: schema, key column and descriptions included.
void ExpectSnapshotHoldsTheFixture(const QByteArray& saved, const tds::FixtureDatabase& database) {
    const QJsonObject snapshot = QJsonDocument::fromJson(saved).object();
    EXPECT_EQ(snapshot.value(QStringLiteral("database")).toString(), database.name);
    const QJsonArray tables = snapshot.value(QStringLiteral("tables")).toArray();
    EXPECT_EQ(tables.size(), database.tables.size());
    for (const tds::FixtureTable& table : database.tables) {
        const QString schema = table.schema == QLatin1String("dbo") ? QString() : table.schema;
        const auto entry = std::find_if(tables.begin(), tables.end(), [&](const QJsonValue& value) {
            const QJsonObject object = value.toObject();
            return object.value(QStringLiteral("name")).toString() == table.name &&
                   object.value(QStringLiteral("schema")).toString() == schema;
        });
        ASSERT_NE(entry, tables.end()) << table.schema.toStdString() << "." << table.name.toStdString();
        const QJsonObject object = entry->toObject();
        // "primaryKey" names the key's columns in key order: a text for one, a list for several, ""
        // for none.
        const QJsonValue primaryKey = object.value(QStringLiteral("primaryKey"));
        if (table.primaryKey.size() > 1)
            EXPECT_EQ(primaryKey.toArray(), QJsonArray::fromStringList(table.primaryKey));
        else
            EXPECT_EQ(primaryKey.toString(), table.primaryKey.value(0));
        const QJsonArray columns = object.value(QStringLiteral("columns")).toArray();
        ASSERT_EQ(columns.size(), table.columns.size()) << table.name.toStdString();
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const QJsonObject column = columns[i].toObject();
            EXPECT_EQ(column.value(QStringLiteral("name")).toString(), table.columns[i].name);
            EXPECT_EQ(column.value(QStringLiteral("remark")).toString(),
                      table.columns[i].description.value_or(QString()));
        }
    }
}
} // namespace

// Names a real server accepts and no identifier is made of: blanks, leading digits, "-", ".", "$",
// "#", "'", "]", "/", line breaks and tabs, Pascal and T-SQL reserved words, a Windows device name,
// Chinese and characters beyond the BMP, names equal after mapping or but for letter case (a
// case-sensitive database), a table and a column of one name, a schema's table beside a dbo table
// of its name, a database name that is no identifier. Both ways of reading the catalog save the
// same snapshot, holding every name exactly, and the three trees (live in bulk, live table by
// table, from the snapshot) are byte-identical, one unit per table.
TEST(VorlanGenOddNames, LiveTreesBothWaysEqualTheTreeOfTheSavedSnapshot) {
    const QByteArray fixtureJson = ReadFileBytes(QStringLiteral(VORLAN_TESTS_DIR "/fixtures/oddnames.json"));
    const tds::Fixture fixture = tds::Fixture::FromJson(fixtureJson);
    const tds::FixtureDatabase& database = fixture.databases.at(0);
    tds::FixtureServer server(fixtureJson);
    const QString connection =
        QStringLiteral("Provider=SQLOLEDB.1;Password=pw;User ID=sa;Data Source=127.0.0.1,%1")
            .arg(server.Start());
    QTemporaryDir dir;
    const QStringList live{QStringLiteral("--connection"), connection, QStringLiteral("--database"),
                           database.name};
    const struct {
        const char* folder;
        QStringList way;
    } ways[] = {{"bulk", {}}, {"by-table", {QStringLiteral("--table-by-table")}}};
    for (const auto& [folder, way] : ways) {
        const QString name = QString::fromUtf8(folder);
        const GenRun run = VorlanGen(live + way +
                                     QStringList{QStringLiteral("--out"), dir.filePath(name),
                                                 QStringLiteral("--save-snapshot"),
                                                 dir.filePath(name + QStringLiteral(".json"))});
        ASSERT_EQ(run.exitCode, 0) << folder << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("Tables loaded: %1 of %1").arg(database.tables.size())))
            << run.err.toStdString();
    }
    const QByteArray saved = ReadFileBytes(dir.filePath(QStringLiteral("bulk.json")));
    EXPECT_EQ(ReadFileBytes(dir.filePath(QStringLiteral("by-table.json"))), saved);
    ExpectSnapshotHoldsTheFixture(saved, database);

    const GenRun run = VorlanGen({QStringLiteral("--snapshot"), dir.filePath(QStringLiteral("bulk.json")),
                                  QStringLiteral("--out"), dir.filePath(QStringLiteral("copy"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(TreeMatches(dir.filePath(QStringLiteral("copy")), dir.filePath(QStringLiteral("bulk"))));
    EXPECT_TRUE(TreeMatches(dir.filePath(QStringLiteral("by-table")), dir.filePath(QStringLiteral("bulk"))));
    // No two tables share a unit, even where file names compare without letter case.
    QSet<QString> units;
    for (const QString& file : QDir(dir.filePath(QStringLiteral("bulk/Model"))).entryList(QDir::Files))
        units.insert(file.toLower());
    EXPECT_EQ(units.size(), database.tables.size() + 1)
        << QStringList(units.values()).join(u' ').toStdString();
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

// A choice of tables that the server's list of tables refutes is refused before any table is read:
// nothing written, not even the project of no tables. Blanks around commas are no part of a pattern.
TEST_F(VorlanGenServer, TableChoiceIsCheckedAgainstTheServersTablesBeforeAnythingIsWritten) {
    const struct {
        QStringList choice;
        const char* message; // empty: generated
    } cases[] = {
        {{"--tables", "Users, Nothing*"}, "The table pattern \"Nothing*\" matches no table of the database."},
        {{"--exclude", "Gone"}, "The table pattern \"Gone\" matches no table of the database."},
        {{"--exclude", "*"}, "leave out every table of the database: no table is left to generate."},
        {{"--tables", "Order*", "--exclude", "Orders , order details"}, "leave out every table chosen"},
        {{"--tables", " Users , Orders "}, "Loaded 2 tables of Shop"},
        {{"--tables", "users", "--table-by-table"}, "Loaded 1 table of Shop"},
    };
    for (const auto& c : cases) {
        const bool refused = !QString::fromUtf8(c.message).startsWith(QStringLiteral("Loaded"));
        for (const bool check : {false, true}) {
            QTemporaryDir dir;
            const QString out = dir.filePath(QStringLiteral("out"));
            QStringList arguments = QStringList{QStringLiteral("--connection"), Connection(),
                                                QStringLiteral("--database"),   QStringLiteral("Shop"),
                                                QStringLiteral("--out"),        out} +
                                    c.choice;
            if (check)
                arguments << QStringLiteral("--check");
            const GenRun run = VorlanGen(arguments);
            EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
            if (refused) {
                EXPECT_EQ(run.exitCode, check ? 2 : 1) << c.message;
                EXPECT_FALSE(run.err.contains(QStringLiteral("Loaded"))) << run.err.toStdString();
                EXPECT_FALSE(QFileInfo::exists(out)) << c.message;
            } else {
                EXPECT_EQ(run.exitCode, check ? 1 : 0) << run.err.toStdString();
                EXPECT_EQ(QFileInfo::exists(out), !check) << c.message;
            }
        }
    }
}
