/*
 * Tests Fixture::FromJson: the defaults it fills in, the "Bad fixture: " messages it gives,
 * FixtureServer refusing bad fixtures, and the sys.columns figures SqlTypes derives from each
 * declared type. OneTable builds a fixture of one database, Shop, holding one table, T, from raw
 * column and key JSON. FaultOf runs the parser and returns the text of whatever it throws. Each
 * table-driven test loops over its cases, so one failing case does not hide the others.
 */
#include "model/VorlanError.h"
#include "tds/Fixture.h"
#include "tds/FixtureServer.h"

#include <gtest/gtest.h>

using namespace vorlan;
using namespace vorlan::tds;

namespace {
// A fixture of one table Shop.T with the given columns (and primary key).
QByteArray OneTable(const char* columns, const char* primaryKey = "[]") {
    // %1 takes primaryKey and %2 takes columns. columns is pasted in raw, so it may hold several
    // column objects separated by commas.
    return QStringLiteral(
               R"({"databases":[{"name":"Shop","tables":[{"name":"T","primaryKey":%1,"columns":[%2]}]}]})")
        .arg(QLatin1String(primaryKey), QLatin1String(columns))
        .toUtf8();
}

// Gives an empty string when parsing succeeds, so a case that ought to fail also fails the "Bad
// fixture: " check below.
QString FaultOf(const QByteArray& json) {
    try {
        Fixture::FromJson(json);
    } catch (const std::runtime_error& error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}
} // namespace

// Each column exercises one default. Code has no length, so it gets 1; Amount gets (18, 0); At
// gets scale 7; Body's "MAX" and Key2's -1 both give (max). The key is written "key2", to check
// that it resolves to the column's own spelling.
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
    // An empty description is kept as present and empty, whereas Code, which has no description
    // key, has none.
    EXPECT_EQ(table.columns[4].description, QString());
    EXPECT_FALSE(table.columns[1].description);
    EXPECT_EQ(table.primaryKey, QStringList{QStringLiteral("Key2")})
        << "key columns take the column's spelling";
    EXPECT_FALSE(table.columns[5].nullable) << "a key column is NOT NULL";
    // Database names match without letter case even though Shop is declared in mixed case.
    EXPECT_EQ(fixture.Database(QStringLiteral("SHOP")), &fixture.databases[0]);
    ASSERT_NE(fixture.Database(QStringLiteral("master")), nullptr) << "master always exists";
    EXPECT_TRUE(fixture.Database(QStringLiteral("master"))->tables.isEmpty());
    EXPECT_EQ(fixture.Database(QStringLiteral("Other")), nullptr);
}

// Each case pairs a bad fixture with a part of its fault. Several parts include the location
// prefix, such as "database \"A\": table \"T\": ", to check that nested items name their place.
// The "rowversion" case shows that only "timestamp" is accepted as a type name.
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
        {OneTable(R"({"name":"C","type":"xml","length":"max"})"), "xml takes no length"},
        {OneTable(R"({"name":"C","type":"hierarchyid","length":892})"), "hierarchyid takes no length"},
        {OneTable(R"({"name":"C","type":"geography","scale":0})"), "geography takes no scale"},
        {OneTable(R"({"name":"C","type":"sql_variant","precision":10})"), "sql_variant takes no precision"},
        {OneTable(R"({"name":"C","type":"datetimeoffset","precision":30})"),
         "datetimeoffset takes no precision"},
        {OneTable(R"({"name":"C","type":"datetimeoffset","scale":8})"),
         R"("scale" must be a whole number from 0 to 7)"},
        {OneTable(R"({"name":"C","type":"timestamp","identity":true})"), "timestamp cannot be an identity"},
        {OneTable(R"({"name":"C","type":"rowversion"})"), R"(unknown type "rowversion")"},
        {OneTable(R"({"name":"C","type":"datetime2","generatedAlways":"start"})"),
         R"("generatedAlways" is "rowStart" or "rowEnd")"},
        {OneTable(R"({"name":"C","type":"int","identity":true,"default":1})"),
         "a column the server fills has no default"},
        {OneTable(R"({"name":"C","type":"timestamp","default":"0x00"})"),
         "a column the server fills has no default"},
        {OneTable(R"({"name":"C","type":"int","computed":true,"default":1})"),
         "a column the server fills has no default"},
        {OneTable(R"({"name":"C","type":"int","default":[1]})"), "a value is null, a number or a string"},
    };
    // Every fault must carry the "Bad fixture: " prefix and also contain the expected part; the
    // JSON and the actual fault are printed when it does not.
    for (const auto& c : cases) {
        const QString fault = FaultOf(c.json);
        EXPECT_TRUE(fault.startsWith(QStringLiteral("Bad fixture: "))) << fault.toStdString();
        EXPECT_TRUE(fault.contains(QString::fromUtf8(c.fault))) << c.json.toStdString() << "\n"
                                                                << fault.toStdString();
    }
}

TEST(FixtureJson, ServerRefusesBadFixtures) {
    // The server is built from fixture text, so a fixture that fails to parse makes construction
    // throw.
    EXPECT_THROW(FixtureServer(R"({"databases":5})"), std::runtime_error);
    FixtureServer server(R"({})");
    try {
        // Replacing the fixture later fails with VorlanError carrying the parser's fault.
        // ADD_FAILURE records it when no exception comes.
        server.SetFixture(OneTable(R"({"name":"C","type":"blob"})"));
        ADD_FAILURE() << "no error";
    } catch (const VorlanError& error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral(R"(unknown type "blob")"))) << error.what();
    }
}

// What sys.columns reports for each type a fixture can declare, as SQL Server 2012 to 2022 report it.
TEST(FixtureJson, TypesReportWhatSysColumnsHolds) {
    // maxLength is in bytes, so nchar(10) gives 20 and nvarchar(50) gives 100. For datetimeoffset,
    // the length grows with scale (8 bytes at scale 0 to 2, 9 at 4, 10 at 7), and precision is 26
    // plus the scale. For example, scale 2 gives 29.
    const struct {
        const char* declaration;
        SqlType type;
        int systemTypeId;
        int maxLength;
        int precision;
        int scale;
    } cases[] = {
        {R"("type":"int")", SqlType::Int, 56, 4, 10, 0},
        {R"("type":"bigint")", SqlType::BigInt, 127, 8, 19, 0},
        {R"("type":"smallint")", SqlType::SmallInt, 52, 2, 5, 0},
        {R"("type":"tinyint")", SqlType::TinyInt, 48, 1, 3, 0},
        {R"("type":"bit")", SqlType::Bit, 104, 1, 1, 0},
        {R"("type":"decimal","precision":10,"scale":2)", SqlType::Decimal, 106, 9, 10, 2},
        {R"("type":"numeric")", SqlType::Numeric, 108, 9, 18, 0},
        {R"("type":"money")", SqlType::Money, 60, 8, 19, 4},
        {R"("type":"smallmoney")", SqlType::SmallMoney, 122, 4, 10, 4},
        {R"("type":"float")", SqlType::Float, 62, 8, 53, 0},
        {R"("type":"real")", SqlType::Real, 59, 4, 24, 0},
        {R"("type":"date")", SqlType::Date, 40, 3, 10, 0},
        {R"("type":"time")", SqlType::Time, 41, 5, 16, 7},
        {R"("type":"datetime")", SqlType::DateTime, 61, 8, 23, 3},
        {R"("type":"datetime2")", SqlType::DateTime2, 42, 8, 27, 7},
        {R"("type":"smalldatetime")", SqlType::SmallDateTime, 58, 4, 16, 0},
        {R"("type":"char","length":10)", SqlType::Char, 175, 10, 0, 0},
        {R"("type":"varchar","length":"max")", SqlType::VarChar, 167, -1, 0, 0},
        {R"("type":"nchar","length":10)", SqlType::NChar, 239, 20, 0, 0},
        {R"("type":"nvarchar","length":50)", SqlType::NVarChar, 231, 100, 0, 0},
        {R"("type":"text")", SqlType::Text, 35, 16, 0, 0},
        {R"("type":"ntext")", SqlType::NText, 99, 16, 0, 0},
        {R"("type":"binary","length":16)", SqlType::Binary, 173, 16, 0, 0},
        {R"("type":"varbinary","length":"max")", SqlType::VarBinary, 165, -1, 0, 0},
        {R"("type":"image")", SqlType::Image, 34, 16, 0, 0},
        {R"("type":"uniqueidentifier")", SqlType::UniqueIdentifier, 36, 16, 0, 0},
        {R"("type":"HierarchyId")", SqlType::HierarchyId, 240, 892, 0, 0},
        {R"("type":"geometry")", SqlType::Geometry, 240, -1, 0, 0},
        {R"("type":"geography")", SqlType::Geography, 240, -1, 0, 0},
        {R"("type":"xml")", SqlType::Xml, 241, -1, 0, 0},
        {R"("type":"datetimeoffset")", SqlType::DateTimeOffset, 43, 10, 34, 7},
        {R"("type":"datetimeoffset","scale":0)", SqlType::DateTimeOffset, 43, 8, 26, 0},
        {R"("type":"datetimeoffset","scale":2)", SqlType::DateTimeOffset, 43, 8, 29, 2},
        {R"("type":"datetimeoffset","scale":4)", SqlType::DateTimeOffset, 43, 9, 31, 4},
        {R"("type":"sql_variant")", SqlType::SqlVariant, 98, 8016, 0, 0},
        {R"("type":"timestamp")", SqlType::Timestamp, 189, 8, 0, 0},
    };
    // SCOPED_TRACE labels any failure with the declaration being checked. Each declaration becomes
    // the only column, named C, of a fresh fixture.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declaration);
        const QByteArray column = QByteArray(R"({"name":"C",)") + c.declaration + '}';
        const DeclaredType declared =
            Fixture::FromJson(OneTable(column)).databases[0].tables[0].columns[0].declared;
        EXPECT_EQ(declared.type, c.type);
        EXPECT_EQ(SqlTypes::SystemTypeId(declared.type), c.systemTypeId);
        // System type id 240 marks exactly the CLR types, hierarchyid, geometry and geography, in
        // this table.
        EXPECT_EQ(SqlTypes::IsClr(declared.type), c.systemTypeId == 240);
        EXPECT_EQ(SqlTypes::MaxLength(declared), c.maxLength);
        EXPECT_EQ(SqlTypes::Precision(declared), c.precision);
        EXPECT_EQ(SqlTypes::Scale(declared), c.scale);
    }
}
