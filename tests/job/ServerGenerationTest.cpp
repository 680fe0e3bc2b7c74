#include "job/AsyncJobs.h"
#include "job/GenerationJob.h"
#include "model/VorlanError.h"
#include "support/Golden.h"
#include "tds/FixtureServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace vorlan;

// The generation job and the table-list job against the TDS fixture server, through the real ODBC
// driver.
namespace {
QByteArray ShopFixture() {
    return ReadFileBytes(QStringLiteral(VORLAN_TESTS_DIR "/fixtures/shop.json"));
}

// The shop fixture with one table's reading failing, or its tables' listing.
QByteArray ShopFixtureFailing(const QString& table, const QString& member) {
    QJsonObject fixture = QJsonDocument::fromJson(ShopFixture()).object();
    QJsonArray databases = fixture[QStringLiteral("databases")].toArray();
    QJsonObject shop = databases[0].toObject();
    if (table.isEmpty()) {
        shop[member] = QStringLiteral("Listing the tables failed.");
    } else {
        QJsonArray tables = shop[QStringLiteral("tables")].toArray();
        for (qsizetype i = 0; i < tables.size(); ++i) {
            QJsonObject entry = tables[i].toObject();
            if (entry[QStringLiteral("name")].toString() == table) {
                entry[member] = QStringLiteral("Table %1 is damaged.").arg(table);
                tables[i] = entry;
            }
        }
        shop[QStringLiteral("tables")] = tables;
    }
    databases[0] = shop;
    fixture[QStringLiteral("databases")] = databases;
    return QJsonDocument(fixture).toJson();
}

class ServerGeneration : public ::testing::Test {
  protected:
    void SetUp() override {
        FServer = std::make_unique<tds::FixtureServer>(ShopFixture());
        FPort = FServer->Start();
    }

    QString Connection(const QString& password = QStringLiteral("pw")) const {
        return QStringLiteral("Provider=SQLOLEDB.1;Password=%1;Persist Security Info=True;User ID=sa;"
                              "Data Source=127.0.0.1,%2")
            .arg(password)
            .arg(FPort);
    }

    GenerationRequest Request(const QString& out, const QString& layers = QStringLiteral("model,bll,ui"),
                              CatalogWay way = CatalogWay::Bulk) const {
        GenerationRequest request;
        request.source = ServerSource{Connection(), QStringLiteral("Shop"), way};
        request.outputFolder = out;
        request.layers = GenerationLayers::Parse(layers);
        return request;
    }

    static std::pair<ErrorKind, QString> ErrorOf(const GenerationRequest& request) {
        try {
            RunGeneration(request);
        } catch (const VorlanError& error) {
            return {error.Kind(), error.Message()};
        }
        return {ErrorKind::Other, QStringLiteral("<no error>")};
    }

    std::unique_ptr<tds::FixtureServer> FServer;
    quint16 FPort = 0;
};
} // namespace

// A live load and a load of the snapshot it saved give the same tree, both ways of reading.
TEST_F(ServerGeneration, LiveTreeEqualsTheTreeOfItsSavedSnapshot) {
    for (const CatalogWay way : {CatalogWay::Bulk, CatalogWay::TableByTable}) {
        QTemporaryDir dir;
        GenerationRequest live =
            Request(dir.filePath(QStringLiteral("live")), QStringLiteral("model,bll,ui"), way);
        live.saveSnapshot = dir.filePath(QStringLiteral("shop.json"));
        RunGeneration(live);
        GenerationRequest fromSnapshot = Request(dir.filePath(QStringLiteral("snapshot")));
        fromSnapshot.source = SnapshotSource{live.saveSnapshot};
        RunGeneration(fromSnapshot);
        EXPECT_TRUE(
            TreeMatches(dir.filePath(QStringLiteral("snapshot")), dir.filePath(QStringLiteral("live"))));
        // Entity units and base, logic units, six forms a table and the data module, the project.
        EXPECT_EQ(FilesBelow(dir.filePath(QStringLiteral("live"))).size(), 5 + 4 + 4 * 6 + 2 + 3);
    }
}

TEST_F(ServerGeneration, LayersDecideWhichFilesAreWritten) {
    const std::pair<const char*, QStringList> cases[] = {
        {"model",
         {QStringLiteral("Model/BaseModel.pas"), QStringLiteral("Model/DZModelLog.pas"),
          QStringLiteral("Model/DZModelOrder_Details.pas"), QStringLiteral("Model/DZModelOrders.pas"),
          QStringLiteral("Model/DZModelUsers.pas")}},
        {"bll",
         {QStringLiteral("Bll/BLLLog.pas"), QStringLiteral("Bll/BLLOrder_Details.pas"),
          QStringLiteral("Bll/BLLOrders.pas"), QStringLiteral("Bll/BLLUsers.pas")}},
    };
    for (const auto& [layers, expected] : cases) {
        QTemporaryDir out;
        RunGeneration(Request(out.path(), QString::fromLatin1(layers)));
        EXPECT_EQ(FilesBelow(out.path()), expected) << layers;
    }
    QTemporaryDir both;
    RunGeneration(Request(both.path(), QStringLiteral("model,bll")));
    const QStringList files = FilesBelow(both.path());
    EXPECT_TRUE(files.contains(QStringLiteral("Shop.dpr")));
    EXPECT_FALSE(files.contains(QStringLiteral("DMUnit.pas")));
    EXPECT_EQ(files.size(), 5 + 4 + 3);
}

// The tables before a failing one are generated, then its error is passed on.
TEST_F(ServerGeneration, FailingTableEndsTheLoadAfterTheTablesBeforeIt) {
    FServer->SetFixture(ShopFixtureFailing(QStringLiteral("Orders"), QStringLiteral("fail")));
    for (const CatalogWay way : {CatalogWay::Bulk, CatalogWay::TableByTable}) {
        QTemporaryDir out;
        const auto [kind, message] = ErrorOf(Request(out.path(), QStringLiteral("model,bll,ui"), way));
        EXPECT_EQ(kind, ErrorKind::Connection);
        EXPECT_TRUE(message.contains(QStringLiteral("Table Orders is damaged."))) << message.toStdString();
        // Tables in name order: Log, Order Details, Orders, Users.
        const QStringList files = FilesBelow(out.path());
        EXPECT_TRUE(files.contains(QStringLiteral("Bll/BLLOrder_Details.pas")));
        EXPECT_FALSE(files.contains(QStringLiteral("Bll/BLLOrders.pas")));
        EXPECT_FALSE(files.contains(QStringLiteral("Bll/BLLUsers.pas")));
        EXPECT_TRUE(files.contains(QStringLiteral("Shop.dpr")));
    }
}

// Once the database is open the emitters run, even on no tables; before it, nothing is written.
TEST_F(ServerGeneration, FailuresBeforeAndAfterTheDatabaseOpens) {
    FServer->SetFixture(ShopFixtureFailing(QString(), QStringLiteral("failTables")));
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out"));
    auto [kind, message] = ErrorOf(Request(out, QStringLiteral("model")));
    EXPECT_EQ(message, QStringLiteral("[FreeTDS][SQL Server]Listing the tables failed."));
    EXPECT_EQ(FilesBelow(out), QStringList{QStringLiteral("Model/BaseModel.pas")});

    GenerationRequest wrongPassword = Request(dir.filePath(QStringLiteral("wrong")));
    wrongPassword.source = ServerSource{Connection(QStringLiteral("nope")), QStringLiteral("Shop")};
    std::tie(kind, message) = ErrorOf(wrongPassword);
    EXPECT_EQ(kind, ErrorKind::Connection);
    EXPECT_TRUE(message.contains(QStringLiteral("Login failed for user 'sa'."))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("nope")));
    GenerationRequest unknownDatabase = Request(dir.filePath(QStringLiteral("unknown")));
    unknownDatabase.source = ServerSource{Connection(), QStringLiteral("Nowhere")};
    std::tie(kind, message) = ErrorOf(unknownDatabase);
    EXPECT_TRUE(message.contains(QStringLiteral("Database 'Nowhere' does not exist")))
        << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("wrong"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("unknown"))));
}

// A choice of tables that the server's list refutes is the request's mistake, not a failure of the
// server part-way: it is thrown before any table is read, and nothing is generated, not even the
// project of no tables. The desktop's choice of a table dropped since it was listed is one.
TEST_F(ServerGeneration, ChoiceRefutedByTheTablesGeneratesNothing) {
    const struct {
        TableChoice choice;
        const char* message;
    } cases[] = {
        {TableChoice::Named({QStringLiteral("Users"), QStringLiteral("Dropped")}),
         "The table \"Dropped\" is no longer in the database."},
        {TableChoice({}, {QStringLiteral("*")}),
         "The excluded table patterns (\"*\") leave out every table of the database: no table is left to "
         "generate."},
    };
    for (const auto& c : cases) {
        for (const CatalogWay way : {CatalogWay::Bulk, CatalogWay::TableByTable}) {
            QTemporaryDir dir;
            const QString out = dir.filePath(QStringLiteral("out"));
            GenerationRequest request = Request(out, QStringLiteral("model,bll,ui"), way);
            request.tables = c.choice;
            qsizetype told = 0;
            request.tablesLoaded = [&](qsizetype, qsizetype) { ++told; };
            const auto [kind, message] = ErrorOf(request);
            EXPECT_EQ(kind, ErrorKind::Other);
            EXPECT_EQ(message, QString::fromUtf8(c.message));
            EXPECT_EQ(told, 0);
            EXPECT_FALSE(QFileInfo::exists(out)) << c.message;
        }
    }
}

// A file that cannot be written takes the place of the loading error.
TEST_F(ServerGeneration, WritingErrorTakesThePlaceOfTheLoadingError) {
    FServer->SetFixture(ShopFixtureFailing(QStringLiteral("Orders"), QStringLiteral("fail")));
    QTemporaryDir out;
    QFile blocker(out.filePath(QStringLiteral("Model")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto [kind, message] = ErrorOf(Request(out.path()));
    EXPECT_EQ(kind, ErrorKind::Output) << message.toStdString();
}

TEST_F(ServerGeneration, JobsOnThePool) {
    const TableList tables = StartLoadTable({Connection(), QStringLiteral("Shop"), {}}).result();
    EXPECT_EQ(tables.names, QStringList({QStringLiteral("Log"), QStringLiteral("Order Details"),
                                         QStringLiteral("Orders"), QStringLiteral("Users")}));
    EXPECT_TRUE(tables.error.isEmpty());
    EXPECT_TRUE(StartLoadTable({Connection(), QStringLiteral("Empty"), {}}).result().names.isEmpty());
    const TableList refused =
        StartLoadTable({Connection(QStringLiteral("nope")), QStringLiteral("Shop"), {}}).result();
    EXPECT_TRUE(refused.names.isEmpty());
    EXPECT_TRUE(refused.error.contains(QStringLiteral("Login failed"))) << refused.error.toStdString();

    QTemporaryDir out;
    ThrowIfFailed(StartMakeCode({Connection(), QStringLiteral("Shop"), out.path()},
                                GenerationLayers::Parse(QStringLiteral("bll"))));
    EXPECT_TRUE(QFileInfo::exists(out.filePath(QStringLiteral("Bll/BLLUsers.pas"))));
    try {
        ThrowIfFailed(
            StartMakeCode({Connection(), QStringLiteral("Nowhere"), out.path()}, GenerationLayers{}));
        ADD_FAILURE() << "no error";
    } catch (const VorlanError& error) {
        EXPECT_EQ(error.Kind(), ErrorKind::Connection);
    }
    EXPECT_EQ(ListDatabases(Connection()), QStringList({QStringLiteral("Empty"), QStringLiteral("Shop")}));
}
