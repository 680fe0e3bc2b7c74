/*
 * Checks the catalog statements by running each one through an ODBC client (FreeTDS) against a
 * fixture server that answers from a JSON description of databases, tables and columns.
 * CatalogStatementsTest shares one server, built on the Shop fixture, and one connection, which is
 * made on first use so a test can swap in another fixture with SetFixture beforehand. The tests
 * check the result columns and their types, row order, name matching under case-insensitive and
 * case-sensitive collations, and the quoting of awkward names. They also check that failures reach
 * the client with the server's message text.
 */
#include "catalog/CatalogStatements.h"

#include "OdbcClient.h"
#include "tds/FixtureServer.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace vorlan;
using namespace vorlan::tds;
namespace Statements = vorlan::CatalogStatements;

namespace {
// Two databases, listed out of order; Shop.Users has a two-column key, descriptions, a default and a
// computed column.
const QByteArray Shop = R"({"databases":[
  {"name":"Stock","tables":[{"name":"Items","columns":[{"name":"Code","type":"char","length":8}]}]},
  {"name":"Shop","tables":[
    {"name":"Users","primaryKey":["Region","ID"],"columns":[
      {"name":"ID","type":"int","identity":true},
      {"name":"Region","type":"smallint","description":"地区"},
      {"name":"Name","type":"nvarchar","length":50,"description":"姓名","default":"n/a"},
      {"name":"Note","type":"ntext","computed":true}]},
    {"name":"audit","columns":[{"name":"At","type":"datetime"}]},
    {"name":"Orders","primaryKey":["No"],"columns":[
      {"name":"No","type":"bigint","identity":true},
      {"name":"Price","type":"decimal","precision":10,"scale":2,"description":"单价"}]}]}]})";

// A declared type, what FreeTDS reports for it in the probe, and what sys.columns says of it.
struct TypeCase {
    // The type as declared in the fixture JSON; two cases may share it and differ only in size.
    const char* type;
    // The rest of the declaration.
    const char* size;
    // The ODBC type name the probe reports for the column; empty for the CLR types hierarchyid,
    // geometry and geography.
    const char* typeName;
    // The probe's column length: display digits for numbers and dates, characters for character
    // types, 0 for a (max) type.
    SQLLEN length;
    // sys.columns max_length in bytes, so nchar(10) gives 20 and nvarchar(50) gives 100; -1 for
    // (max) types and for CLR types above 8000 bytes.
    int maxLength;
    // sys.columns precision and scale; both are 0 for character, binary and CLR types, and date
    // and time types carry their fractional digits as scale.
    int precision;
    int scale;
};

// FreeTDS reports smallmoney as "money" and smalldatetime as "datetime", as it does for SQL Server;
// (max) types have length 0 (SQL_SS_LENGTH_UNLIMITED); a CLR type has no name and length 2147483647.
// sys.columns gives a CLR type its MaxByteSize, -1 above 8000 bytes.
const TypeCase Types[] = {
    {"int", "", "int", 10, 4, 10, 0},
    {"bigint", "", "bigint", 19, 8, 19, 0},
    {"smallint", "", "smallint", 5, 2, 5, 0},
    {"tinyint", "", "tinyint", 3, 1, 3, 0},
    {"bit", "", "bit", 1, 1, 1, 0},
    {"decimal", R"("precision":10,"scale":2)", "decimal", 10, 9, 10, 2},
    {"decimal", "", "decimal", 18, 9, 18, 0},
    {"numeric", R"("precision":4)", "numeric", 4, 5, 4, 0},
    {"numeric", R"("precision":28,"scale":6)", "numeric", 28, 13, 28, 6},
    {"numeric", R"("precision":38,"scale":5)", "numeric", 38, 17, 38, 5},
    {"money", "", "money", 19, 8, 19, 4},
    {"smallmoney", "", "money", 10, 4, 10, 4},
    {"float", "", "float", 53, 8, 53, 0},
    {"real", "", "real", 24, 4, 24, 0},
    {"date", "", "date", 10, 3, 10, 0},
    {"time", "", "time", 16, 5, 16, 7},
    {"time", R"("scale":0)", "time", 8, 3, 8, 0},
    {"time", R"("scale":3)", "time", 12, 4, 12, 3},
    {"datetime", "", "datetime", 23, 8, 23, 3},
    {"datetime2", "", "datetime2", 27, 8, 27, 7},
    {"datetime2", R"("scale":0)", "datetime2", 19, 6, 19, 0},
    {"datetime2", R"("scale":3)", "datetime2", 23, 7, 23, 3},
    {"smalldatetime", "", "datetime", 16, 4, 16, 0},
    {"char", R"("length":10)", "char", 10, 10, 0, 0},
    {"varchar", R"("length":50)", "varchar", 50, 50, 0, 0},
    {"varchar", R"("length":"max")", "varchar", 0, -1, 0, 0},
    {"nchar", R"("length":10)", "nchar", 10, 20, 0, 0},
    {"nvarchar", R"("length":50)", "nvarchar", 50, 100, 0, 0},
    {"nvarchar", R"("length":-1)", "nvarchar", 0, -1, 0, 0},
    {"text", "", "text", 2147483647, 16, 0, 0},
    {"ntext", "", "ntext", 1073741823, 16, 0, 0},
    {"binary", R"("length":16)", "binary", 16, 16, 0, 0},
    {"varbinary", R"("length":100)", "varbinary", 100, 100, 0, 0},
    {"varbinary", R"("length":"max")", "varbinary", 0, -1, 0, 0},
    {"image", "", "image", 2147483647, 16, 0, 0},
    {"uniqueidentifier", "", "uniqueidentifier", 36, 16, 0, 0},
    {"hierarchyid", "", "", 2147483647, 892, 0, 0},
    {"geometry", "", "", 2147483647, -1, 0, 0},
    {"geography", "", "", 2147483647, -1, 0, 0},
};

// A table in the dbo schema, the schema the Shop fixture's tables fall in when none is given.
CatalogTable Dbo(const QString& name) {
    return {QStringLiteral("dbo"), name};
}

// sys.types' system_type_id of each type (CLR types share 240).
int SystemTypeId(const QString& type) {
    // Built once on first call; the three CLR types map to the same id, so the id alone cannot
    // tell them apart.
    static const QHash<QString, int> ids{{"int", 56},
                                         {"bigint", 127},
                                         {"smallint", 52},
                                         {"tinyint", 48},
                                         {"bit", 104},
                                         {"decimal", 106},
                                         {"numeric", 108},
                                         {"money", 60},
                                         {"smallmoney", 122},
                                         {"float", 62},
                                         {"real", 59},
                                         {"date", 40},
                                         {"time", 41},
                                         {"datetime", 61},
                                         {"datetime2", 42},
                                         {"smalldatetime", 58},
                                         {"char", 175},
                                         {"varchar", 167},
                                         {"nchar", 239},
                                         {"nvarchar", 231},
                                         {"text", 35},
                                         {"ntext", 99},
                                         {"binary", 173},
                                         {"varbinary", 165},
                                         {"image", 34},
                                         {"uniqueidentifier", 36},
                                         {"hierarchyid", 240},
                                         {"geometry", 240},
                                         {"geography", 240},
                                         {"xml", 241},
                                         {"datetimeoffset", 43},
                                         {"sql_variant", 98},
                                         {"timestamp", 189}};
    // A type not in the map gives -1.
    return ids.value(type, -1);
}

// Builds the JSON members of one column's type, e.g. the case {"decimal",
// "\"precision\":10,\"scale\":2"} gives "type":"decimal","precision":10,"scale":2.
QString Declaration(const TypeCase& type) {
    QString declaration = QStringLiteral(R"("type":"%1")").arg(QLatin1String(type.type));
    // A non-empty size is appended after a comma; an empty one adds nothing, so no stray comma is
    // left in the object.
    if (*type.size)
        declaration += u',' + QLatin1String(type.size);
    return declaration;
}

// Shop.Types: a nullable column c<i> and a NOT NULL column n<i> of each case, then an identity.
QByteArray TypesFixture() {
    // Column i of Types becomes probe columns 2i (c<i>) and 2i+1 (n<i>); the tests index by that
    // layout.
    QStringList columns;
    int i = 0;
    for (const TypeCase& type : Types) {
        columns << QStringLiteral(R"({"name":"c%1",%2})").arg(i).arg(Declaration(type));
        // i is incremented only here, after c<i> has taken the same i, so both columns of a case
        // share one number.
        columns << QStringLiteral(R"({"name":"n%1","nullable":false,%2})").arg(i++).arg(Declaration(type));
    }
    // Added last so tests find it with last(); with 39 cases the table has 79 columns, and
    // sys.columns gives precision 12 a max_length of 9.
    columns << QStringLiteral(R"({"name":"Auto","type":"decimal","precision":12,"identity":true})");
    // The whole fixture is one Shop database holding only Types, replacing the Shop fixture when
    // passed to SetFixture.
    return QStringLiteral(R"({"databases":[{"name":"Shop","tables":[{"name":"Types","columns":[%1]}]}]})")
        .arg(columns.join(u','))
        .toUtf8();
}

// One fixture server per test, on the Shop fixture unless the test sets another before its first
// statement.
class CatalogStatementsTest : public ::testing::Test {
  protected:
    // Runs a batch on the shared connection, connecting first if needed.
    OdbcReply Run(const QString& sql) { return Connection().Execute(sql); }

    // The one result of the statement.
    OdbcResult Only(const QString& sql) {
        // On a count other than one, the EXPECT records the statement text and the test goes on;
        // value(0) then gives an empty result rather than reading past the list.
        const OdbcReply reply = Run(sql);
        EXPECT_EQ(reply.results.size(), 1) << sql.toStdString();
        return reply.results.value(0);
    }

    // The first call starts the server and logs in as sa to Shop, so a SetFixture made earlier in
    // the test is what the connection sees.
    OdbcConnection& Connection() {
        if (!FConnection)
            FConnection = std::make_unique<OdbcConnection>(OdbcLogin{FServer.Start(), "sa", "pw", "Shop"});
        return *FConnection;
    }

    // Starts on the Shop fixture, with Stock listed before Shop so the sort is tested.
    FixtureServer FServer{Shop};
    std::unique_ptr<OdbcConnection> FConnection;
};
} // namespace

// Names sort without regard to case: Shop before Stock, and audit before Orders and Users,
// although the fixture lists them otherwise.
TEST_F(CatalogStatementsTest, DatabasesAndTablesComeSortedByName) {
    const OdbcResult databases = Only(Statements::Databases());
    ASSERT_EQ(databases.columns.size(), 1);
    EXPECT_EQ(databases.columns[0].name, "name");
    EXPECT_EQ(databases.columns[0].typeName, "nvarchar");
    EXPECT_EQ(Values(databases, 0), (QStringList{"Shop", "Stock"}));
    // The database name "shop" still finds Shop, so the lookup ignores case.
    const OdbcResult tables = Only(Statements::Tables(QStringLiteral("shop")));
    ASSERT_EQ(tables.columns.size(), 2);
    EXPECT_EQ(tables.columns[0].name, "SchemaName");
    EXPECT_EQ(tables.columns[1].name, "TableName");
    EXPECT_EQ(Values(tables, 1), (QStringList{"audit", "Orders", "Users"}));
    EXPECT_EQ(Values(tables, 0), (QStringList{"dbo", "dbo", "dbo"}));
    EXPECT_EQ(Values(Only(Statements::Tables(QStringLiteral("Stock"))), 1), QStringList{"Items"});
    // master has no tables in the fixture, yet it is a known database, so the answer is an empty
    // result, not an error.
    EXPECT_TRUE(Only(Statements::Tables(QStringLiteral("master"))).rows.isEmpty());
}

// The probe gives metadata only: no rows, and one column per fixture column, in fixture order.
TEST_F(CatalogStatementsTest, ProbeReportsEachTypeAsSqlServerDoes) {
    FServer.SetFixture(TypesFixture());
    const OdbcResult probe = Only(Statements::ColumnProbe(Dbo(QStringLiteral("Types"))));
    EXPECT_TRUE(probe.rows.isEmpty());
    ASSERT_EQ(probe.columns.size(), 2 * qsizetype(std::size(Types)) + 1);
    for (qsizetype i = 0; i < qsizetype(std::size(Types)); ++i) {
        const TypeCase& type = Types[i];
        // The nullable and NOT NULL columns of a case must report the same type name and length,
        // and neither is auto-unique.
        for (const OdbcColumn& column : {probe.columns[2 * i], probe.columns[2 * i + 1]}) {
            SCOPED_TRACE(Declaration(type).toStdString() + " " + column.name.toStdString());
            EXPECT_EQ(column.typeName, QLatin1String(type.typeName));
            EXPECT_EQ(column.length, type.length);
            EXPECT_FALSE(column.autoUnique);
        }
        EXPECT_TRUE(probe.columns[2 * i].nullable);
        EXPECT_FALSE(probe.columns[2 * i + 1].nullable);
    }
    // Only the identity column is auto-unique, and it is not nullable although its declaration
    // gives no nullable member.
    const OdbcColumn& identity = probe.columns.last();
    EXPECT_EQ(identity.name, "Auto");
    EXPECT_EQ(identity.typeName, "decimal");
    EXPECT_EQ(identity.precision, 12);
    EXPECT_TRUE(identity.autoUnique);
    EXPECT_FALSE(identity.nullable);
}

// BulkColumns answers with four results; the first holds one row per column, and the last lists
// tables that may not be selected from.
TEST_F(CatalogStatementsTest, BulkColumnsGiveSysColumnsFacts) {
    FServer.SetFixture(TypesFixture());
    const OdbcReply reply = Run(Statements::BulkColumns({Dbo(QStringLiteral("Types"))}));
    ASSERT_EQ(reply.results.size(), 4);
    const OdbcResult& columns = reply.results[0];
    ASSERT_EQ(columns.rows.size(), 2 * qsizetype(std::size(Types)) + 1);
    for (qsizetype i = 0; i < qsizetype(std::size(Types)); ++i) {
        const TypeCase& type = Types[i];
        SCOPED_TRACE(Declaration(type).toStdString());
        // CLR types share system_type_id 240 and are named by their user_type_id.
        const int typeId = SystemTypeId(QLatin1String(type.type));
        // The server fills a timestamp column; c is nullable, n is not; none has a default.
        const QString filled = QLatin1String(type.type) == QLatin1String("timestamp") ? "1" : "0";
        // Expected row layout: ordinal 0 for the one table, name, declared type, system type id,
        // max length, precision, scale, IsIdentity 0, IsNullable (1 for c, 0 for n), IsComputed,
        // HasDefault 0.
        for (const char* prefix : {"c", "n"})
            EXPECT_EQ(
                columns.rows[2 * i + (*prefix == 'n' ? 1 : 0)],
                (QList<std::optional<QString>>{
                    "0", QLatin1String(prefix) + QString::number(i), QLatin1String(type.type),
                    QString::number(typeId), QString::number(type.maxLength), QString::number(type.precision),
                    QString::number(type.scale), "0", *prefix == 'c' ? "1" : "0", filled, "0"}));
    }
    // Auto: decimal id 106, 9 bytes for precision 12, scale 0, identity, not nullable, not filled,
    // no default.
    EXPECT_EQ(columns.rows.last(), (QList<std::optional<QString>>{"0", "Auto", "decimal", "106", "9", "12",
                                                                  "0", "1", "0", "0", "0"}));
    // An empty last result means no listed table is refused.
    EXPECT_TRUE(reply.results[3].rows.isEmpty()) << "the table may be selected from";
}

// The type of one column by schema, table and column name, as the database's collation compares
// them; no row for a column that is not there.
TEST(CatalogColumnTypeName, NamesTheColumnsOwnTypeUnderEitherCollation) {
    // Quotes and closing brackets in every name check that the generated SQL escapes string
    // literals and bracketed names.
    const QString schema = QStringLiteral("Ge'o]");
    const QString table = QStringLiteral("Pla]ces 'x'");
    const QString column = QStringLiteral("Sh'ape]");
    // The same checks run once per collation, each with its own server and connection.
    for (const char* collation : {"CI", "CS"}) {
        SCOPED_TRACE(collation);
        // Three CLR types sit next to an ordinary varchar so the answer must name each column's
        // own type rather than one shared by system_type_id.
        const QJsonArray columns{QJsonObject{{"name", "Node"}, {"type", "hierarchyid"}},
                                 QJsonObject{{"name", column}, {"type", "geometry"}},
                                 QJsonObject{{"name", "Area"}, {"type", "geography"}},
                                 QJsonObject{{"name", "Code"}, {"type", "varchar"}, {"length", 5}}};
        const QJsonObject tableObject{
            {"name", table}, {"schema", schema}, {"primaryKey", QJsonArray{"Node"}}, {"columns", columns}};
        const QJsonObject database{
            {"name", "Shop"}, {"collation", collation}, {"tables", QJsonArray{tableObject}}};
        FixtureServer server(QJsonDocument(QJsonObject{{"databases", QJsonArray{database}}}).toJson());
        OdbcConnection connection({server.Start(), "sa", "pw", "Shop"});
        // Runs ColumnTypeName and expects one result whose single column TypeName is nvarchar; the
        // returned list is that column's values.
        const auto typeOf = [&](const QString& s, const QString& t, const QString& c) {
            const OdbcReply reply = connection.Execute(Statements::ColumnTypeName({s, t}, c));
            EXPECT_EQ(reply.results.size(), 1);
            const OdbcResult result = reply.results.value(0);
            EXPECT_EQ(result.columns.value(0).name, "TypeName");
            EXPECT_EQ(result.columns.value(0).typeName, "nvarchar");
            return Values(result, 0);
        };
        EXPECT_EQ(typeOf(schema, table, "Node"), QStringList{"hierarchyid"});
        EXPECT_EQ(typeOf(schema, table, column), QStringList{"geometry"});
        EXPECT_EQ(typeOf(schema, table, "Area"), QStringList{"geography"});
        EXPECT_EQ(typeOf(schema, table, "Code"), QStringList{"varchar"});
        EXPECT_TRUE(typeOf(schema, table, "Missing").isEmpty());
        // The table exists only in the quoted schema, so dbo gives no row.
        EXPECT_TRUE(typeOf("dbo", table, "Node").isEmpty()) << "another schema";
        const bool exact = QLatin1String(collation) == "CS";
        // Changed case in schema, table and column names still matches under CI and matches
        // nothing under CS.
        EXPECT_EQ(typeOf(schema.toUpper(), table.toLower(), "NODE").isEmpty(), exact);
        EXPECT_EQ(typeOf(schema, table, column.toUpper()).isEmpty(), exact);
        // Rewrites the generated text's c.name as c.Name, so the statement must spell it that way;
        // under CS the catalog column names themselves compare by case and the query fails, under
        // CI it still answers.
        const QString otherCase =
            Statements::ColumnTypeName({schema, table}, "Node").replace("c.name", "c.Name");
        if (exact)
            EXPECT_TRUE(ErrorOf([&] {
                            connection.Execute(otherCase);
                        }).endsWith("[SQL Server]Invalid column name 'Name'."));
        else
            EXPECT_EQ(Values(connection.Execute(otherCase).results.value(0), 0), QStringList{"hierarchyid"});
    }
}

// Each column's facts in column order: nullable, filled by the server (computed, timestamp, a period
// column; not identity), a default; names compare as the collation does.
TEST(CatalogColumnFacts, EachColumnsFactsUnderEitherCollation) {
    const QString schema = QStringLiteral("Sa'les]");
    const QString table = QStringLiteral("Or]der 'x'");
    for (const char* collation : {"CI", "CS"}) {
        SCOPED_TRACE(collation);
        // ID is an identity, Stamp a timestamp, Total computed, From and To a period's start and
        // end, and Status has a default, to cover every fact ColumnFacts reports.
        const QJsonArray columns{
            QJsonObject{{"name", "ID"}, {"type", "int"}, {"identity", true}},
            QJsonObject{{"name", "Stamp"}, {"type", "timestamp"}},
            QJsonObject{{"name", "Total"}, {"type", "money"}, {"computed", true}},
            QJsonObject{{"name", "From"},
                        {"type", "datetime2"},
                        {"generatedAlways", "rowStart"},
                        {"nullable", false}},
            QJsonObject{
                {"name", "To"}, {"type", "datetime2"}, {"generatedAlways", "rowEnd"}, {"nullable", false}},
            QJsonObject{{"name", "Status"}, {"type", "int"}, {"nullable", false}, {"default", 0}},
            QJsonObject{{"name", "Note"}, {"type", "nvarchar"}, {"length", 9}}};
        const QJsonObject tableObject{{"name", table}, {"schema", schema}, {"columns", columns}};
        const QJsonObject database{
            {"name", "Shop"}, {"collation", collation}, {"tables", QJsonArray{tableObject}}};
        FixtureServer server(QJsonDocument(QJsonObject{{"databases", QJsonArray{database}}}).toJson());
        OdbcConnection connection({server.Start(), "sa", "pw", "Shop"});
        const auto facts = [&](const QString& s, const QString& t) {
            const OdbcReply reply = connection.Execute(Statements::ColumnFacts({s, t}));
            EXPECT_EQ(reply.results.size(), 1);
            return reply.results.value(0);
        };
        // Rows come in column order with four columns: name, IsNullable, IsComputed, HasDefault.
        const OdbcResult result = facts(schema, table);
        QStringList names;
        for (const OdbcColumn& column : result.columns)
            names << column.name;
        EXPECT_EQ(names, (QStringList{"ColumnName", "IsNullable", "IsComputed", "HasDefault"}));
        EXPECT_EQ(Values(result, 0), (QStringList{"ID", "Stamp", "Total", "From", "To", "Status", "Note"}));
        // Columns are nullable unless declared otherwise, except the identity ID, which is not
        // nullable.
        EXPECT_EQ(Values(result, 1), (QStringList{"0", "1", "1", "0", "0", "0", "1"}));
        // Server-filled covers the timestamp, the computed column and both period columns, but not
        // the identity.
        EXPECT_EQ(Values(result, 2), (QStringList{"0", "1", "1", "1", "1", "0", "0"}));
        EXPECT_EQ(Values(result, 3), (QStringList{"0", "0", "0", "0", "0", "1", "0"}));
        EXPECT_TRUE(facts("dbo", table).rows.isEmpty()) << "another schema";
        const bool exact = QLatin1String(collation) == "CS";
        // As in the type-name test, changed case finds the table only under CI.
        EXPECT_EQ(facts(schema.toUpper(), table.toLower()).rows.isEmpty(), exact);
        // Relies on the generated text containing c.is_nullable; renaming it by case must fail
        // under CS and give the same IsNullable column under CI.
        const QString otherCase =
            Statements::ColumnFacts({schema, table}).replace("c.is_nullable", "c.Is_Nullable");
        if (exact)
            EXPECT_TRUE(ErrorOf([&] {
                            connection.Execute(otherCase);
                        }).endsWith("[SQL Server]Invalid column name 'Is_Nullable'."));
        else
            EXPECT_EQ(Values(connection.Execute(otherCase).results.value(0), 1), Values(result, 1));
    }
}

// Tables get ordinals by their place in the list: Orders 0, Missing 1, USERS 2; USERS finds Users,
// and Missing adds no column, key or description rows.
TEST_F(CatalogStatementsTest, BulkBatchAnswersByTableOrdinal) {
    const OdbcReply reply = Run(Statements::BulkColumns(
        {Dbo(QStringLiteral("Orders")), Dbo(QStringLiteral("Missing")), Dbo(QStringLiteral("USERS"))}));
    ASSERT_EQ(reply.results.size(), 4);
    const OdbcResult& columns = reply.results[0];
    QStringList names;
    for (const OdbcColumn& column : columns.columns)
        names << column.name;
    EXPECT_EQ(names,
              (QStringList{"Ordinal", "ColumnName", "TypeName", "SystemTypeId", "MaxLength", "Precision",
                           "Scale", "IsIdentity", "IsNullable", "IsComputed", "HasDefault"}));
    // Ordinal-like and size columns come as small integer types: SystemTypeId and Precision
    // tinyint, MaxLength smallint.
    EXPECT_EQ(columns.columns[3].typeName, "tinyint");
    EXPECT_EQ(columns.columns[4].typeName, "smallint");
    EXPECT_EQ(columns.columns[5].typeName, "tinyint");
    EXPECT_EQ(Values(columns, 0), (QStringList{"0", "0", "2", "2", "2", "2"}));
    // Rows go by table ordinal, then by column order within the table.
    EXPECT_EQ(Values(columns, 1), (QStringList{"No", "Price", "ID", "Region", "Name", "Note"}));
    EXPECT_EQ(Values(columns, 2), (QStringList{"bigint", "decimal", "int", "smallint", "nvarchar", "ntext"}));
    EXPECT_EQ(Values(columns, 7), (QStringList{"1", "0", "1", "0", "0", "0"}));
    // Region is not nullable: it is a key column declared without a nullable member, unlike Name
    // and Note.
    EXPECT_EQ(Values(columns, 8), (QStringList{"0", "1", "0", "0", "1", "1"}));
    EXPECT_EQ(Values(columns, 9), (QStringList{"0", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(Values(columns, 10), (QStringList{"0", "0", "0", "0", "1", "0"}));

    // Keys come as ordinal and column name in key order, so Users gives Region before ID although
    // ID is declared first.
    const OdbcResult& keys = reply.results[1];
    EXPECT_EQ(keys.columns.size(), 2);
    EXPECT_EQ(Values(keys, 0), (QStringList{"0", "2", "2"}));
    EXPECT_EQ(Values(keys, 1), (QStringList{"No", "Region", "ID"})) << "every key column by key order";

    // Only columns that have a description get a row, e.g. Price but not No.
    const OdbcResult& descriptions = reply.results[2];
    EXPECT_EQ(descriptions.columns[2].name, "Description");
    EXPECT_EQ(descriptions.columns[2].typeName, "nvarchar");
    EXPECT_EQ(descriptions.columns[2].length, 4000);
    EXPECT_EQ(Values(descriptions, 0), (QStringList{"0", "2", "2"}));
    EXPECT_EQ(Values(descriptions, 1), (QStringList{"Price", "Region", "Name"}));
    EXPECT_EQ(Values(descriptions, 2), (QStringList{"单价", "地区", "姓名"}));

    // The missing table, ordinal 1, is listed as refused; the table that exists but has no key or
    // permissions set is not.
    const OdbcResult& refused = reply.results[3];
    EXPECT_EQ(Values(refused, 0), QStringList{"1"}) << "HAS_PERMS_BY_NAME of a missing table is NULL";
}

// The column name "name" matches Name, and the description comes back as sql_variant in a column
// named value.
TEST_F(CatalogStatementsTest, DescriptionsComeAsSqlVariant) {
    const OdbcResult named =
        Only(Statements::FieldRemark(Dbo(QStringLiteral("Users")), QStringLiteral("name")));
    ASSERT_EQ(named.columns.size(), 1);
    EXPECT_EQ(named.columns[0].name, "value");
    EXPECT_EQ(named.columns[0].typeName, "sql_variant");
    EXPECT_EQ(Values(named, 0), QStringList{"姓名"});
    // Note has no description, and a missing column or table gives an empty result rather than an
    // error.
    for (const auto& [table, column] :
         {std::pair{"Users", "Note"}, {"Users", "Missing"}, {"Missing", "Name"}})
        EXPECT_TRUE(
            Only(Statements::FieldRemark(Dbo(QLatin1String(table)), QLatin1String(column))).rows.isEmpty())
            << table << "." << column;
    EXPECT_TRUE(Only(Statements::FieldRemark({QStringLiteral("Sales"), QStringLiteral("Users")},
                                             QStringLiteral("Name")))
                    .rows.isEmpty())
        << "another schema";
    // A property name other than the one descriptions are stored under finds nothing.
    EXPECT_TRUE(
        Only(QStringLiteral("SELECT value FROM sys.fn_listextendedproperty('Other', 'User', 'dbo', 'table', "
                            "N'Users', 'column', N'Name')"))
            .rows.isEmpty());
}

// The answer has the sp_pkeys column layout, one row per key column in KEY_SEQ order, and a key
// name built from the fixture table's name.
TEST_F(CatalogStatementsTest, PrimaryKeysComeBySequence) {
    // "users" matches Users, and the rows give its canonical name.
    const OdbcReply reply = Run(Statements::PrimaryKey(Dbo(QStringLiteral("users"))));
    ASSERT_EQ(reply.results.size(), 1);
    const OdbcResult& keys = reply.results[0];
    QStringList names;
    for (const OdbcColumn& column : keys.columns)
        names << column.name;
    EXPECT_EQ(names, (QStringList{"TABLE_QUALIFIER", "TABLE_OWNER", "TABLE_NAME", "COLUMN_NAME", "KEY_SEQ",
                                  "PK_NAME"}));
    ASSERT_EQ(keys.rows.size(), 2);
    EXPECT_EQ(keys.rows[0],
              (QList<std::optional<QString>>{"Shop", "dbo", "Users", "Region", "1", "PK_Users"}));
    EXPECT_EQ(keys.rows[1], (QList<std::optional<QString>>{"Shop", "dbo", "Users", "ID", "2", "PK_Users"}));
    // A table with no primary key and a missing table both give an empty result.
    EXPECT_TRUE(Only(Statements::PrimaryKey(Dbo(QStringLiteral("audit")))).rows.isEmpty());
    EXPECT_TRUE(Only(Statements::PrimaryKey(Dbo(QStringLiteral("Missing")))).rows.isEmpty());
    // Named arguments work; an owner other than the table's schema gives no rows.
    EXPECT_TRUE(Only(QStringLiteral("sp_pkeys @table_name=N'Users', @table_owner=N'sales'")).rows.isEmpty());
    // A qualifier naming a database other than the current one fails, as sp_pkeys does on SQL
    // Server.
    EXPECT_TRUE(ErrorOf([&] {
                    Run(QStringLiteral("sp_pkeys N'Users', NULL, N'Stock'"));
                }).contains(QStringLiteral("must be the name of the current database")));
}

// Before USE, the probe finds Shop.Users' four columns and key rows carry qualifier Shop.
TEST_F(CatalogStatementsTest, StatementsReadTheCurrentDatabase) {
    EXPECT_EQ(Only(Statements::ColumnProbe(Dbo(QStringLiteral("Users")))).columns.size(), 4);
    EXPECT_EQ(Values(Only(Statements::PrimaryKey(Dbo(QStringLiteral("Users")))), 0),
              (QStringList{"Shop", "Shop"}));
    // USE matches [stock] without regard to case and reports the canonical name Stock as an info
    // message, with no result set.
    const OdbcReply use = Run(QStringLiteral("USE [stock]"));
    EXPECT_TRUE(use.results.isEmpty());
    EXPECT_EQ(use.messages.join(u'\n'), "01000: [FreeTDS][SQL Server]Changed database context to 'Stock'.");
    EXPECT_EQ(Connection().CurrentCatalog(), "Stock");
    EXPECT_EQ(Only(Statements::ColumnProbe(Dbo(QStringLiteral("Items")))).columns.value(0).typeName, "char");
    // The probe is the one statement that raises an error for a table not in the current database;
    // the others answer with empty results.
    EXPECT_EQ(ErrorOf([&] { Run(Statements::ColumnProbe(Dbo(QStringLiteral("Users")))); }),
              "42S02: [FreeTDS][SQL Server]Invalid object name 'dbo.Users'.");
    EXPECT_TRUE(Only(Statements::PrimaryKey(Dbo(QStringLiteral("Users")))).rows.isEmpty());
    EXPECT_TRUE(
        Only(Statements::FieldRemark(Dbo(QStringLiteral("Users")), QStringLiteral("Name"))).rows.isEmpty());
    EXPECT_TRUE(Run(Statements::BulkColumns({Dbo(QStringLiteral("Users"))})).results.value(0).rows.isEmpty());
}

// Every name holds blanks, quotes or brackets, and the schema a dot, so quoting and splitting must
// hold in each statement and in USE.
TEST(CatalogNames, BlanksQuotesBracketsAndChineseRoundTrip) {
    const QString database = QStringLiteral("My Shop's ]数据库");
    const QString table = QStringLiteral("Us]er's 表");
    const QString column = QStringLiteral("Na me]'\"列");
    const QString schema = QStringLiteral("Sch.e]ma 's");
    const QJsonObject columnObject{
        {"name", column}, {"type", "nvarchar"}, {"length", 20}, {"description", "描述 'x'"}};
    const QJsonObject tableObject{{"name", table},
                                  {"schema", schema},
                                  {"primaryKey", QJsonArray{column}},
                                  {"columns", QJsonArray{columnObject}}};
    const QJsonObject databaseObject{{"name", database}, {"tables", QJsonArray{tableObject}}};
    const QByteArray fixture = QJsonDocument(QJsonObject{{"databases", QJsonArray{databaseObject}}}).toJson();
    FixtureServer server(fixture);
    // The login itself names the awkward database, which must become the current catalog.
    OdbcConnection connection({server.Start(), "sa", "pw", database});
    EXPECT_EQ(connection.CurrentCatalog(), database);
    EXPECT_EQ(Values(connection.Execute(Statements::Databases()).results.value(0), 0), QStringList{database});
    EXPECT_EQ(Values(connection.Execute(Statements::Tables(database)).results.value(0), 1),
              QStringList{table});
    EXPECT_EQ(Values(connection.Execute(Statements::Tables(database)).results.value(0), 0),
              QStringList{schema});
    const CatalogTable listed{schema, table};
    EXPECT_EQ(connection.Execute(Statements::ColumnProbe(listed)).results.value(0).columns.value(0).name,
              column);
    EXPECT_EQ(Values(connection.Execute(Statements::FieldRemark(listed, column)).results.value(0), 0),
              QStringList{"描述 'x'"});
    EXPECT_EQ(Values(connection.Execute(Statements::PrimaryKey(listed)).results.value(0), 3),
              QStringList{column});
    // The bulk batch must pass the same names through its columns, keys and descriptions results.
    const OdbcReply bulk = connection.Execute(Statements::BulkColumns({listed}));
    ASSERT_EQ(bulk.results.size(), 4);
    EXPECT_EQ(Values(bulk.results[0], 1), QStringList{column});
    EXPECT_EQ(Values(bulk.results[1], 1), QStringList{column});
    EXPECT_EQ(Values(bulk.results[2], 2), QStringList{"描述 'x'"});
    connection.Execute(QStringLiteral("USE master"));
    EXPECT_EQ(connection.CurrentCatalog(), "master");
    // Bracketed must escape the closing bracket for USE to reach the database again.
    connection.Execute(QStringLiteral("USE ") + Statements::Bracketed(database));
    EXPECT_EQ(connection.CurrentCatalog(), database);
}

TEST_F(CatalogStatementsTest, FailuresCarryTheirMessages) {
    // failTables fails listing tables in Shop; fail on Bad fails statements that read Bad's
    // columns.
    FServer.SetFixture(R"({"databases":[{"name":"Shop","failTables":"no permission to list tables","tables":[
        {"name":"Good","columns":[{"name":"A","type":"int"}]},
        {"name":"Bad","fail":"table Bad is locked","primaryKey":["A"],
         "columns":[{"name":"A","type":"int","description":"d"}]}]}]})");
    const struct {
        QString sql;
        const char* message;
    } cases[] = {
        {Statements::Tables(QStringLiteral("Shop")), "[FreeTDS][SQL Server]no permission to list tables"},
        {Statements::ColumnProbe(Dbo(QStringLiteral("Bad"))), "[FreeTDS][SQL Server]table Bad is locked"},
        {Statements::BulkColumns({Dbo(QStringLiteral("Good")), Dbo(QStringLiteral("Bad"))}),
         "[FreeTDS][SQL Server]table Bad is locked"},
        {Statements::ColumnProbe(Dbo(QStringLiteral("Missing"))),
         "[FreeTDS][SQL Server]Invalid object name 'dbo.Missing'."},
        {Statements::Tables(QStringLiteral("Nowhere")),
         "[FreeTDS][SQL Server]Database 'Nowhere' does not exist. Make sure that the name is entered "
         "correctly."},
        {QStringLiteral("USE [No]]where]"), "[FreeTDS][SQL Server]Database 'No]where' does not exist. Make "
                                            "sure that the name is entered correctly."},
        {QStringLiteral("select * from [Good]"),
         "[FreeTDS][SQL Server]The fixture server does not know this statement: select * from [Good]"},
        {QStringLiteral("USE [master]; DROP TABLE [Good]"),
         "[FreeTDS][SQL Server]The fixture server does not know this statement: DROP TABLE [Good]"},
    };
    // Each case only checks the message's end, after any state and prefix the client adds.
    for (const auto& c : cases) {
        const QString error = ErrorOf([&] { Run(c.sql); });
        EXPECT_TRUE(error.endsWith(QString::fromUtf8(c.message))) << c.sql.toStdString() << "\n"
                                                                  << error.toStdString();
    }
    // The last case's USE [master] never ran, because the batch that held an unknown statement
    // failed as a whole.
    EXPECT_EQ(Connection().CurrentCatalog(), "Shop") << "a batch that does not compile runs nothing";
    // After the errors the connection still answers, and Good's columns are read as usual.
    EXPECT_EQ(Only(Statements::ColumnProbe(Dbo(QStringLiteral("Good")))).columns.size(), 1);
    // Bad's failure does not reach its primary key or its column description, which are answered
    // from the fixture.
    EXPECT_EQ(Values(Only(Statements::PrimaryKey(Dbo(QStringLiteral("Bad")))), 3), QStringList{"A"});
    EXPECT_EQ(Values(Only(Statements::FieldRemark(Dbo(QStringLiteral("Bad")), QStringLiteral("A"))), 0),
              QStringList{"d"});
}
