#include "catalog/DBSql.h"

#include "CatalogServer.h"
#include "model/VorlanError.h"

#include <gtest/gtest.h>

using namespace vorlan;

namespace {
QJsonObject InSchema(QJsonObject table, const QString& schema) {
    table.insert(QStringLiteral("schema"), schema);
    return table;
}

// Keys and descriptions of every kind, under names that need quoting, in dbo and another schema.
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
               {QStringLiteral("金额")}),
         InSchema(Table(QStringLiteral("Users"),
                        {Column(QStringLiteral("Code"), QStringLiteral("char"),
                                {{QStringLiteral("length"), 4},
                                 {QStringLiteral("description"), QStringLiteral("编码")}}),
                         Column(QStringLiteral("Name"), QStringLiteral("nvarchar"),
                                {{QStringLiteral("length"), 5}})},
                        {QStringLiteral("Code")}),
                  QStringLiteral("Sales ]'x"))});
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
    const QString dbo = QStringLiteral("dbo");
    const QString sales = QStringLiteral("Sales ]'x");
    EXPECT_EQ(GetTables(*Connection, QStringLiteral("Shop")), (QList<CatalogTable>{{dbo, "it's"},
                                                                                   {dbo, "Log"},
                                                                                   {dbo, "Odd ] name"},
                                                                                   {dbo, "OrderLine"},
                                                                                   {dbo, "Users"},
                                                                                   {sales, "Users"},
                                                                                   {dbo, "订单 明细"}}));
    EXPECT_TRUE(GetTables(*Connection, QStringLiteral("Empty")).isEmpty());
}

TEST_F(DBSqlTest, ListingTablesFailsWithTheServersMessage) {
    EXPECT_TRUE(ConnectionErrorOf([&] {
                    GetTables(*Connection, QStringLiteral("Broken"));
                }).contains(QStringLiteral("The tables of Broken cannot be listed.")));
    EXPECT_TRUE(ConnectionErrorOf([&] {
                    GetTables(*Connection, QStringLiteral("No]where"));
                }).contains(QStringLiteral("No]where")));
    // The connection goes on after a failed statement.
    EXPECT_TRUE(GetTables(*Connection, QStringLiteral("Empty")).isEmpty());
}

// The key's columns in key order, joined by ",".
TEST_F(DBSqlTest, PrimaryKeyIsEveryKeyColumnInKeyOrderOrEmpty) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"dbo", "Users", "ID"},     {"dbo", "OrderLine", "OrderID,LineNo"}, {"dbo", "Log", ""},
        {"dbo", "it's", "Note's"},  {"dbo", "Odd ] name", "a]b"},           {"dbo", "订单 明细", "金额"},
        {"dbo", "NoSuchTable", ""}, {"Sales ]'x", "Users", "Code"},         {"Other", "Users", ""},
    };
    for (const auto& [schema, table, key] : cases) {
        SCOPED_TRACE(std::string(schema) + "." + table);
        EXPECT_EQ(
            GetPrimaryKey(*Connection, {QString::fromUtf8(schema), QString::fromUtf8(table)}).join(u','),
            QString::fromUtf8(key));
    }
}

TEST_F(DBSqlTest, FieldRemarkIsTheDescriptionOrEmpty) {
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"dbo", "Users", "Name", "姓名"},           {"dbo", "Users", "Email", ""},
        {"dbo", "Users", "NoSuchColumn", ""},       {"dbo", "it's", "Note's", "it's a 'note'"},
        {"dbo", "订单 明细", "金额", "金额（元）"}, {"Sales ]'x", "Users", "Code", "编码"},
        {"Sales ]'x", "Users", "Name", ""},         {"dbo", "Users", "Code", ""},
    };
    for (const auto& [schema, table, column, remark] : cases) {
        SCOPED_TRACE(std::string(schema) + "." + table + "." + column);
        EXPECT_EQ(GetFieldRemark(*Connection, {QString::fromUtf8(schema), QString::fromUtf8(table)},
                                 QString::fromUtf8(column)),
                  QString::fromUtf8(remark));
    }
}
