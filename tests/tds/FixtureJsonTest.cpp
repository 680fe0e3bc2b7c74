#include "model/VorlanError.h"
#include "tds/Fixture.h"
#include "tds/FixtureServer.h"

#include <gtest/gtest.h>

using namespace vorlan;
using namespace vorlan::tds;

namespace {
// A fixture of one table Shop.T with the given columns (and primary key).
QByteArray OneTable(const char* columns, const char* primaryKey = "[]") {
    return QStringLiteral(
               R"({"databases":[{"name":"Shop","tables":[{"name":"T","primaryKey":%1,"columns":[%2]}]}]})")
        .arg(QLatin1String(primaryKey), QLatin1String(columns))
        .toUtf8();
}

QString FaultOf(const QByteArray& json) {
    try {
        Fixture::FromJson(json);
    } catch (const std::runtime_error& error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}
} // namespace

TEST(FixtureJson, DefaultsFollowSqlServer) {
    const Fixture fixture = Fixture::FromJson(OneTable(R"({"name":"ID","type":"int","identity":true},
        {"name":"Code","type":"CHAR"},
        {"name":"Amount","type":"decimal"},
        {"name":"At","type":"datetime2"},
        {"name":"Body","type":"nvarchar","length":"MAX","description":""},
        {"name":"Key2","type":"varchar","length":-1})",
                                                       R"(["key2"])"));
    ASSERT_EQ(fixture.databases.size(), 1);
    const FixtureTable& table = fixture.databases[0].tables[0];
    EXPECT_FALSE(fixture.login);
    EXPECT_EQ(fixture.delayMs, 0);
    EXPECT_FALSE(table.columns[0].nullable) << "an identity column is NOT NULL";
    EXPECT_EQ(table.columns[1].declared.type, SqlType::Char);
    EXPECT_EQ(table.columns[1].declared.length, 1);
    EXPECT_TRUE(table.columns[1].nullable);
    EXPECT_EQ(table.columns[2].declared.precision, 18);
    EXPECT_EQ(table.columns[2].declared.scale, 0);
    EXPECT_EQ(table.columns[3].declared.scale, 7);
    EXPECT_EQ(table.columns[4].declared.length, -1);
    EXPECT_EQ(table.columns[4].description, QString());
    EXPECT_FALSE(table.columns[1].description);
    EXPECT_EQ(table.primaryKey, QStringList{QStringLiteral("Key2")})
        << "key columns take the column's spelling";
    EXPECT_FALSE(table.columns[5].nullable) << "a key column is NOT NULL";
    EXPECT_EQ(fixture.Database(QStringLiteral("SHOP")), &fixture.databases[0]);
    ASSERT_NE(fixture.Database(QStringLiteral("master")), nullptr) << "master always exists";
    EXPECT_TRUE(fixture.Database(QStringLiteral("master"))->tables.isEmpty());
    EXPECT_EQ(fixture.Database(QStringLiteral("Other")), nullptr);
}

TEST(FixtureJson, BadFixturesNameTheFault) {
    const struct {
        QByteArray json;
        const char* fault;
    } cases[] = {
        {"{", "not JSON"},
        {"[]", "expected an object"},
        {R"({"databses":[]})", R"(unknown key "databses")"},
        {R"({"login":{"user":"sa"}})", R"(login: "password" must be a string)"},
        {R"({"delayMs":-5})", R"("delayMs" must be a whole number from 0)"},
        {R"({"databases":[{"name":""}]})", "a name has 1 to 128 characters"},
        {R"({"databases":[{"name":"A"},{"name":"a"}]})", R"(database "a" appears twice)"},
        {R"({"databases":[{"name":"A","tables":[{"name":"T","columns":[]}]}]})",
         R"(database "A": table "T": a table has at least one column)"},
        {OneTable(R"({"name":"C","type":"nvarchr"})"), R"(column "C": unknown type "nvarchr")"},
        {OneTable(R"({"name":"C","type":"int","length":4})"), "int takes no length"},
        {OneTable(R"({"name":"C","type":"nvarchar","length":4001})"),
         R"("length" must be a whole number from 1 to 4000)"},
        {OneTable(R"({"name":"C","type":"char","length":"max"})"), "char has no (max)"},
        {OneTable(R"({"name":"C","type":"decimal","precision":39})"),
         R"("precision" must be a whole number from 1 to 38)"},
        {OneTable(R"({"name":"C","type":"decimal","precision":5,"scale":6})"),
         R"("scale" must be a whole number from 0 to 5)"},
        {OneTable(R"({"name":"C","type":"time","scale":8})"),
         R"("scale" must be a whole number from 0 to 7)"},
        {OneTable(R"({"name":"C","type":"float","scale":2})"), "float takes no scale"},
        {OneTable(R"({"name":"C","type":"varchar","identity":true})"), "varchar cannot be an identity"},
        {OneTable(R"({"name":"C","type":"int","identity":true,"nullable":true})"), "not nullable"},
        {OneTable(R"({"name":"C","type":"int","identity":true},{"name":"D","type":"int","identity":true})"),
         "at most one identity column"},
        {OneTable(R"({"name":"C","type":"int"},{"name":"c","type":"int"})"), R"(column "c" appears twice)"},
        {OneTable(R"({"name":"C","type":"int"})", R"(["D"])"), R"(primaryKey: no column "D")"},
        {OneTable(R"({"name":"C","type":"int"})", R"(["C","c"])"), R"(primaryKey: column "C" appears twice)"},
        {OneTable(R"({"name":"C","type":"int","nullable":true})", R"(["C"])"), "not nullable"},
        {OneTable(R"({"name":"C","type":"int","description":5})"), R"("description" must be a string)"},
    };
    for (const auto& c : cases) {
        const QString fault = FaultOf(c.json);
        EXPECT_TRUE(fault.startsWith(QStringLiteral("Bad fixture: "))) << fault.toStdString();
        EXPECT_TRUE(fault.contains(QString::fromUtf8(c.fault))) << c.json.toStdString() << "\n"
                                                                << fault.toStdString();
    }
}

TEST(FixtureJson, ServerRefusesBadFixtures) {
    EXPECT_THROW(FixtureServer(R"({"databases":5})"), std::runtime_error);
    FixtureServer server(R"({})");
    try {
        server.SetFixture(OneTable(R"({"name":"C","type":"blob"})"));
        ADD_FAILURE() << "no error";
    } catch (const VorlanError& error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral(R"(unknown type "blob")"))) << error.what();
    }
}
