#include "catalog/ColumnTypeMap.h"

#include "model/FieldType.h"

#include <QList>
#include <gtest/gtest.h>

using namespace vorlan;
using namespace vorlan::FieldType;

namespace {
// A column as the catalog views give it (TYPE_NAME of system_type_id, or of user_type_id for a CLR
// type; system_type_id, max_length in bytes, precision, scale, identity).
struct CatalogReport {
    const char* typeName;
    int systemTypeId;
    qint64 maxLength;
    int precision;
    int scale;
    bool identity;
};

// A result column as a driver describes it (type name, auto-increment, length, precision, scale),
// and for a CLR column the catalog's name of its type.
struct DriverReport {
    const char* typeName;
    bool autoIncrement;
    qint64 length;
    int precision;
    int scale;
    const char* clrTypeName = "";
};

struct TypeCase {
    const char* column;
    CatalogReport catalog;
    // What FreeTDS and Microsoft's driver report for it, where they differ.
    QList<DriverReport> drivers;
    FieldTypeAndSize expected;
};

// Catalog values as SQL Server's sys.columns holds them; driver values as FreeTDS 1.3 and
// Microsoft's ODBC driver describe the column of "select * from T where 1=2". A CLR type has
// system_type_id 240 and is named by its user_type_id (NULL when the login may not see the type);
// Microsoft's driver names it "udt" with its MaxByteSize or 0 above 8000 bytes, FreeTDS gives it
// no name and length 2147483647 whatever the type.
const TypeCase kTypeCases[] = {
    {"int", {"int", 56, 4, 10, 0, false}, {{"int", false, 10, 10, 0}}, {ftInteger, 4}},
    {"int identity",
     {"int", 56, 4, 10, 0, true},
     {{"int", true, 10, 10, 0}, {"int identity", true, 10, 10, 0}},
     {ftAutoInc, 4}},
    {"bigint identity",
     {"bigint", 127, 8, 19, 0, true},
     {{"bigint", true, 19, 19, 0}, {"bigint identity", true, 19, 19, 0}},
     {ftAutoInc, 8}},
    {"numeric(10) identity",
     {"numeric", 108, 9, 10, 0, true},
     {{"numeric", true, 10, 10, 0}, {"numeric() identity", true, 10, 10, 0}},
     {ftAutoInc, 9}},
    {"bigint", {"bigint", 127, 8, 19, 0, false}, {{"bigint", false, 19, 19, 0}}, {ftLargeint, 8}},
    {"smallint", {"smallint", 52, 2, 5, 0, false}, {{"smallint", false, 5, 5, 0}}, {ftSmallint, 2}},
    {"tinyint", {"tinyint", 48, 1, 3, 0, false}, {{"tinyint", false, 3, 3, 0}}, {ftWord, 1}},
    {"bit", {"bit", 104, 1, 1, 0, false}, {{"bit", false, 1, 1, 0}}, {ftBoolean, 1}},
    {"decimal(5,2)", {"decimal", 106, 5, 5, 2, false}, {{"decimal", false, 5, 5, 2}}, {ftBCD, 5}},
    {"decimal(10,2)", {"decimal", 106, 9, 10, 2, false}, {{"decimal", false, 10, 10, 2}}, {ftBCD, 9}},
    {"numeric(20,4)", {"numeric", 108, 13, 20, 4, false}, {{"numeric", false, 20, 20, 4}}, {ftBCD, 13}},
    {"decimal(38,0)", {"decimal", 106, 17, 38, 0, false}, {{"decimal", false, 38, 38, 0}}, {ftBCD, 17}},
    {"money", {"money", 60, 8, 19, 4, false}, {{"money", false, 19, 19, 4}}, {ftCurrency, 8}},
    {"smallmoney",
     {"smallmoney", 122, 4, 10, 4, false},
     {{"money", false, 10, 10, 4}, {"smallmoney", false, 10, 10, 4}},
     {ftCurrency, 4}},
    {"float",
     {"float", 62, 8, 53, 0, false},
     {{"float", false, 53, 53, 0}, {"double", false, 53, 53, 0}},
     {ftFloat, 8}},
    {"real", {"real", 59, 4, 24, 0, false}, {{"real", false, 24, 24, 0}}, {ftFloat, 4}},
    {"date", {"date", 40, 3, 10, 0, false}, {{"date", false, 10, 0, 0}}, {ftDate, 3}},
    {"time(0)", {"time", 41, 3, 8, 0, false}, {{"time", false, 8, 0, 0}}, {ftTime, 3}},
    {"time(3)", {"time", 41, 4, 12, 3, false}, {{"time", false, 12, 3, 3}}, {ftTime, 4}},
    {"time(7)", {"time", 41, 5, 16, 7, false}, {{"time", false, 16, 7, 7}}, {ftTime, 5}},
    {"datetime", {"datetime", 61, 8, 23, 3, false}, {{"datetime", false, 23, 3, 3}}, {ftDateTime, 8}},
    {"smalldatetime",
     {"smalldatetime", 58, 4, 16, 0, false},
     {{"datetime", false, 16, 0, 0}, {"smalldatetime", false, 16, 0, 0}},
     {ftDateTime, 4}},
    {"datetime2(7)", {"datetime2", 42, 8, 27, 7, false}, {{"datetime2", false, 27, 7, 7}}, {ftDateTime, 8}},
    {"datetime2(0)", {"datetime2", 42, 6, 19, 0, false}, {{"datetime2", false, 19, 0, 0}}, {ftDateTime, 6}},
    {"datetimeoffset(7)",
     {"datetimeoffset", 43, 10, 34, 7, false},
     {{"datetimeoffset", false, 34, 7, 7}},
     {ftDateTime, 10}},
    {"datetimeoffset(0)",
     {"datetimeoffset", 43, 8, 26, 0, false},
     {{"datetimeoffset", false, 26, 0, 0}},
     {ftDateTime, 8}},
    {"datetimeoffset(3)",
     {"datetimeoffset", 43, 9, 30, 3, false},
     {{"datetimeoffset", false, 30, 3, 3}},
     {ftDateTime, 9}},
    {"char(10)", {"char", 175, 10, 0, 0, false}, {{"char", false, 10, 0, 0}}, {ftString, 10}},
    {"varchar(50)", {"varchar", 167, 50, 0, 0, false}, {{"varchar", false, 50, 0, 0}}, {ftString, 50}},
    {"varchar(8000)",
     {"varchar", 167, 8000, 0, 0, false},
     {{"varchar", false, 8000, 0, 0}},
     {ftString, 8000}},
    {"varchar(max)", {"varchar", 167, -1, 0, 0, false}, {{"varchar", false, 0, 0, 0}}, {ftMemo, 0}},
    {"nchar(10)", {"nchar", 239, 20, 0, 0, false}, {{"nchar", false, 10, 0, 0}}, {ftWideString, 10}},
    {"nvarchar(50)",
     {"nvarchar", 231, 100, 0, 0, false},
     {{"nvarchar", false, 50, 0, 0}},
     {ftWideString, 50}},
    {"nvarchar(4000)",
     {"nvarchar", 231, 8000, 0, 0, false},
     {{"nvarchar", false, 4000, 0, 0}},
     {ftWideString, 4000}},
    {"nvarchar(max)", {"nvarchar", 231, -1, 0, 0, false}, {{"nvarchar", false, 0, 0, 0}}, {ftMemo, 0}},
    {"sysname",
     {"nvarchar", 231, 256, 0, 0, false},
     {{"nvarchar", false, 128, 0, 0}, {"sysname", false, 128, 0, 0}},
     {ftWideString, 128}},
    {"text", {"text", 35, 16, 0, 0, false}, {{"text", false, 2147483647, 0, 0}}, {ftMemo, 0}},
    {"ntext", {"ntext", 99, 16, 0, 0, false}, {{"ntext", false, 1073741823, 0, 0}}, {ftMemo, 0}},
    {"xml", {"xml", 241, -1, 0, 0, false}, {{"xml", false, 0, 0, 0}}, {ftMemo, 0}},
    {"image", {"image", 34, 16, 0, 0, false}, {{"image", false, 2147483647, 0, 0}}, {ftBlob, 0}},
    {"binary(16)", {"binary", 173, 16, 0, 0, false}, {{"binary", false, 16, 0, 0}}, {ftBytes, 16}},
    {"varbinary(100)",
     {"varbinary", 165, 100, 0, 0, false},
     {{"varbinary", false, 100, 0, 0}},
     {ftVarBytes, 100}},
    {"varbinary(max)", {"varbinary", 165, -1, 0, 0, false}, {{"varbinary", false, 0, 0, 0}}, {ftBlob, 0}},
    {"timestamp", {"timestamp", 189, 8, 0, 0, false}, {{"timestamp", false, 8, 8, 0}}, {ftBytes, 8}},
    {"uniqueidentifier",
     {"uniqueidentifier", 36, 16, 0, 0, false},
     {{"uniqueidentifier", false, 36, 0, 0}},
     {ftGuid, 16}},
    {"sql_variant",
     {"sql_variant", 98, 8016, 0, 0, false},
     {{"sql_variant", false, 8000, 8000, 0}},
     {ftVariant, 0}},
    {"hierarchyid",
     {"hierarchyid", 240, 892, 0, 0, false},
     {{"", false, 2147483647, 2147483647, 0, "hierarchyid"}, {"udt", false, 892, 892, 0, "hierarchyid"}},
     {ftVarBytes, 892}},
    {"geometry",
     {"geometry", 240, -1, 0, 0, false},
     {{"", false, 2147483647, 2147483647, 0, "geometry"}, {"udt", false, 0, 0, 0, "geometry"}},
     {ftBlob, 0}},
    {"geography",
     {"geography", 240, -1, 0, 0, false},
     {{"", false, 2147483647, 2147483647, 0, "geography"}, {"udt", false, 0, 0, 0, "geography"}},
     {ftBlob, 0}},
    {"a user's CLR type of 20 bytes",
     {"Point", 240, 20, 0, 0, false},
     {{"", false, 2147483647, 2147483647, 0, "Point"}, {"udt", false, 20, 20, 0, "Point"}},
     {ftBlob, 0}},
    {"a user's CLR type of 892 bytes named like a system type",
     {"int", 240, 892, 0, 0, false},
     {{"", false, 2147483647, 2147483647, 0, "int"}, {"udt", false, 892, 892, 0, "int"}},
     {ftBlob, 0}},
    {"a CLR type the login may not see",
     {"", 240, 892, 0, 0, false},
     {{"", false, 2147483647, 2147483647, 0, ""}, {"udt", false, 892, 892, 0, ""}},
     {ftBlob, 0}},
    {"letter case", {"NVarChar", 231, 20, 0, 0, false}, {{"NVARCHAR", false, 10, 0, 0}}, {ftWideString, 10}},
    {"unknown type",
     {"vector", 0, 8, 0, 0, false},
     {{"vector", false, 8, 0, 0}, {"", false, 0, 0, 0}},
     {ftUnknown, 0}},
};
} // namespace

// Both ways of reading a catalog give each column the same code and size.
TEST(ColumnTypeMap, BothWaysGiveEachTypeItsCodeAndSize) {
    for (const TypeCase& c : kTypeCases) {
        SCOPED_TRACE(c.column);
        const CatalogReport& catalog = c.catalog;
        const FieldTypeAndSize fromCatalog = ColumnTypeMap::FromCatalogColumn(
            QString::fromUtf8(catalog.typeName), catalog.systemTypeId, catalog.maxLength, catalog.precision,
            catalog.scale, catalog.identity);
        EXPECT_EQ(fromCatalog.type, c.expected.type) << "catalog";
        EXPECT_EQ(fromCatalog.size, c.expected.size) << "catalog";
        for (const DriverReport& driver : c.drivers) {
            const FieldTypeAndSize fromDriver = ColumnTypeMap::FromResultColumn(
                QString::fromUtf8(driver.typeName), driver.autoIncrement, driver.length, driver.precision,
                driver.scale, QString::fromUtf8(driver.clrTypeName));
            EXPECT_EQ(fromDriver.type, c.expected.type) << driver.typeName;
            EXPECT_EQ(fromDriver.size, c.expected.size) << driver.typeName;
        }
    }
}
