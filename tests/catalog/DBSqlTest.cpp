#include "catalog/DBSql.h"

#include "CatalogServer.h"
#include "model/VorlanError.h"

#include <gtest/gtest.h>

using namespace vorlan;

namespace {
// Keys and descriptions of every kind, under names that need quoting.
QJsonObject ShopFixture() {
    QJsonObject fixture = FixtureWith(
        QStringLiteral("Shop"),
        {Table(
             QStringLiteral("Users"),
             {Column(QStringLiteral("ID"), QStringLiteral("int"), {{QStringLiteral("identity"), true}}),
              Column(
                  QStringLiteral("Name"), QStringLiteral("nvarchar"),
                  {{QStringLiteral("length"), 50}, {QStringLiteral("description"), QStringLiteral("姓名")}}),
              Column(QStringLiteral("Email"), QStringLiteral("varchar"), {{QStringLiteral("length"), 100}})},
             {QStringLiteral("ID")}),
         Table(QStringLiteral("OrderLine"),
               {Column(QStringLiteral("OrderID"), QStringLiteral("int")),
                Column(QStringLiteral("LineNo"), QStringLiteral("int"))},
               {QStringLiteral("OrderID"), QStringLiteral("LineNo")}),
         Table(QStringLiteral("Log"), {Column(QStringLiteral("Text"), QStringLiteral("ntext"))}),
         Table(QStringLiteral("it's"),
               {Column(QStringLiteral("Note's"), QStringLiteral("nvarchar"),
                       {{QStringLiteral("length"), 10},
                        {QStringLiteral("description"), QStringLiteral("it's a 'note'")}})},
               {QStringLiteral("Note's")}),
         Table(QStringLiteral("Odd ] name"), {Column(QStringLiteral("a]b"), QStringLiteral("int"))},
               {QStringLiteral("a]b")}),
         Table(QStringLiteral("订单 明细"),
               {Column(QStringLiteral("金额"), QStringLiteral("decimal"),
                       {{QStringLiteral("description"), QStringLiteral("金额（元）")}})},
               {QStringLiteral("金额")})});
    QJsonArray databases = fixture.value(QStringLiteral("databases")).toArray();
    databases.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("Empty")},
                                 {QStringLiteral("tables"), QJsonArray()}});
    databases.append(QJsonObject{
        {QStringLiteral("name"), QStringLiteral("Broken")},
        {QStringLiteral("failTables"), QStringLiteral("The tables of Broken cannot be listed.")}});
    fixture.insert(QStringLiteral("databases"), databases);
    return fixture;
}

class DBSqlTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { Server = new CatalogServer(ShopFixture()); }
    static void TearDownTestSuite() {
        delete Server;
        Server = nullptr;
    }
    void SetUp() override { Connection = Server->Connect(QStringLiteral("Shop")); }

    static CatalogServer* Server;
    std::unique_ptr<CatalogConnection> Connection;
};

CatalogServer* DBSqlTest::Server = nullptr;

} // namespace

TEST_F(DBSqlTest, ListsDatabasesSortedByName) {
    QStringList databases = GetDatabases(*Connection);
    // Whether the server lists its system databases is the server's affair.
    databases.removeAll(QStringLiteral("master"));
    EXPECT_EQ(databases, QStringList({"Broken", "Empty", "Shop"}));
}

TEST_F(DBSqlTest, ListsTablesSortedByName) {
    EXPECT_EQ(GetTables(*Connection, QStringLiteral("Shop")),
              QStringList({"it's", "Log", "Odd ] name", "OrderLine", "Users", "订单 明细"}));
    EXPECT_EQ(GetTables(*Connection, QStringLiteral("Empty")), QStringList());
}

TEST_F(DBSqlTest, ListingTablesFailsWithTheServersMessage) {
    EXPECT_TRUE(ConnectionErrorOf([&] {
                    GetTables(*Connection, QStringLiteral("Broken"));
                }).contains(QStringLiteral("The tables of Broken cannot be listed.")));
    EXPECT_TRUE(ConnectionErrorOf([&] {
                    GetTables(*Connection, QStringLiteral("No]where"));
                }).contains(QStringLiteral("No]where")));
    // The connection goes on after a failed statement.
    EXPECT_EQ(GetTables(*Connection, QStringLiteral("Empty")), QStringList());
}

TEST_F(DBSqlTest, PrimaryKeyIsTheFirstKeyColumnOrEmpty) {
    const std::pair<const char*, const char*> cases[] = {
        {"Users", "ID"},       {"OrderLine", "OrderID"}, {"Log", ""},         {"it's", "Note's"},
        {"Odd ] name", "a]b"}, {"订单 明细", "金额"},    {"NoSuchTable", ""},
    };
    for (const auto& [table, key] : cases) {
        SCOPED_TRACE(table);
        EXPECT_EQ(GetPrimaryKey(*Connection, QString::fromUtf8(table)), QString::fromUtf8(key));
    }
}

TEST_F(DBSqlTest, FieldRemarkIsTheDescriptionOrEmpty) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Users", "Name", "姓名"},           {"Users", "Email", ""},
        {"Users", "NoSuchColumn", ""},       {"it's", "Note's", "it's a 'note'"},
        {"订单 明细", "金额", "金额（元）"},
    };
    for (const auto& [table, column, remark] : cases) {
        SCOPED_TRACE(std::string(table) + "." + column);
        EXPECT_EQ(GetFieldRemark(*Connection, QString::fromUtf8(table), QString::fromUtf8(column)),
                  QString::fromUtf8(remark));
    }
}
