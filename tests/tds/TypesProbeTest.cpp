#include "OdbcClient.h"
#include "catalog/CatalogStatements.h"
#include "catalog/ColumnTypeMap.h"
#include "model/FieldType.h"
#include "tds/Fixture.h"
#include "tds/FixtureServer.h"

#include <gtest/gtest.h>

using namespace vorlan;
using namespace vorlan::tds;
using namespace vorlan::FieldType;

namespace {
// A declared type, what FreeTDS reports for it in "select *", and the code and size both ways of
// reading the catalog give it.
struct TypeCase {
    const char* declaration;
    const char* typeName;
    SQLLEN length;
    SQLLEN precision;
    SQLLEN scale;
    FieldTypeAndSize expected;
};

// FreeTDS reads a CLR column's UDT_INFO and drops it: no name, and the length of a (max) column
// whatever the type's MaxByteSize; the catalog names the type. A timestamp is binary(8) that it
// names by the column's UserType. Precision is the length for types that are not numbers or times.
const TypeCase Types[] = {
    {R"("type":"hierarchyid")", "", 2147483647, 2147483647, 0, {ftVarBytes, 892}},
    {R"("type":"geometry")", "", 2147483647, 2147483647, 0, {ftBlob, 0}},
    {R"("type":"geography")", "", 2147483647, 2147483647, 0, {ftBlob, 0}},
    {R"("type":"xml")", "xml", 0, 0, 0, {ftMemo, 0}},
    {R"("type":"datetimeoffset")", "datetimeoffset", 34, 7, 7, {ftDateTime, 10}},
    {R"("type":"datetimeoffset","scale":0)", "datetimeoffset", 26, 0, 0, {ftDateTime, 8}},
    {R"("type":"datetimeoffset","scale":3)", "datetimeoffset", 30, 3, 3, {ftDateTime, 9}},
    {R"("type":"sql_variant")", "sql_variant", 8000, 8000, 0, {ftVariant, 0}},
    {R"("type":"timestamp")", "timestamp", 8, 8, 0, {ftBytes, 8}},
};

// Shop.Added: a nullable column c<i> and a NOT NULL column n<i> of each case.
QByteArray TypesFixture() {
    QStringList columns;
    int i = 0;
    for (const TypeCase& type : Types) {
        columns << QStringLiteral(R"({"name":"c%1",%2})").arg(i).arg(QLatin1String(type.declaration));
        columns << QStringLiteral(R"({"name":"n%1","nullable":false,%2})")
                       .arg(i++)
                       .arg(QLatin1String(type.declaration));
    }
    return QStringLiteral(R"({"databases":[{"name":"Shop","tables":[{"name":"Added","columns":[%1]}]}]})")
        .arg(columns.join(u','))
        .toUtf8();
}
} // namespace

// The COLMETADATA of each type, read by the real driver (with the catalog's name of a CLR column's
// type), and mapped the same way as the catalog's sys.columns facts of the fixture's column.
TEST(TypesProbe, DriverAndCatalogAgreeOnEachType) {
    const QByteArray json = TypesFixture();
    FixtureServer server(json);
    OdbcConnection connection(OdbcLogin{server.Start(), "sa", "pw", "Shop"});
    const CatalogTable added{QStringLiteral("dbo"), QStringLiteral("Added")};
    const OdbcReply reply = connection.Execute(CatalogStatements::ColumnProbe(added));
    ASSERT_EQ(reply.results.size(), 1);
    const OdbcResult& probe = reply.results[0];
    EXPECT_TRUE(probe.rows.isEmpty());
    const Fixture fixture = Fixture::FromJson(json);
    const FixtureTable& table = fixture.databases[0].tables[0];
    ASSERT_EQ(probe.columns.size(), table.columns.size());
    for (qsizetype i = 0; i < probe.columns.size(); ++i) {
        const TypeCase& type = Types[i / 2];
        const OdbcColumn& column = probe.columns[i];
        SCOPED_TRACE(std::string(type.declaration) + " " + column.name.toStdString());
        EXPECT_EQ(column.typeName, QLatin1String(type.typeName));
        EXPECT_EQ(column.length, type.length);
        EXPECT_EQ(column.precision, type.precision);
        EXPECT_EQ(column.scale, type.scale);
        EXPECT_EQ(column.nullable, i % 2 == 0);
        EXPECT_FALSE(column.autoUnique);

        const DeclaredType& declared = table.columns[i].declared;
        const bool clr = ColumnTypeMap::IsClrResultColumn(column.typeName, column.length);
        EXPECT_EQ(clr, SqlTypes::IsClr(declared.type));
        QString clrTypeName;
        if (clr) {
            const OdbcReply named = connection.Execute(CatalogStatements::ColumnTypeName(added, column.name));
            clrTypeName = Values(named.results.value(0), 0).value(0);
        }
        EXPECT_EQ(clrTypeName, clr ? SqlTypes::Name(declared.type) : QString());
        const FieldTypeAndSize fromDriver =
            ColumnTypeMap::FromResultColumn(column.typeName, column.autoUnique, column.length,
                                            int(column.precision), int(column.scale), clrTypeName);
        const FieldTypeAndSize fromCatalog = ColumnTypeMap::FromCatalogColumn(
            SqlTypes::Name(declared.type), SqlTypes::SystemTypeId(declared.type),
            SqlTypes::MaxLength(declared), SqlTypes::Precision(declared), SqlTypes::Scale(declared), false);
        EXPECT_EQ(fromDriver.type, type.expected.type);
        EXPECT_EQ(fromDriver.size, type.expected.size);
        EXPECT_EQ(fromCatalog.type, type.expected.type);
        EXPECT_EQ(fromCatalog.size, type.expected.size);
    }
}
