#pragma once

#include <QString>
#include <QtGlobal>

namespace vorlan {

// A column's field type code and size as the model holds them.
struct FieldTypeAndSize {
    quint8 type = 0;
    qint32 size = 0;
};

// Server column types to field type codes and sizes: one table, keyed by the type's name as SQL
// Server's TYPE_NAME gives it, read by both ways of reading a catalog so that they agree.
// Size: a character or binary column's declared length (characters for char, varchar, nchar,
// nvarchar; bytes for binary, varbinary); every other type its storage size in bytes, as SQL
// Server stores it (decimal by precision; time, datetime2, datetimeoffset by fractional digits);
// 0 for unbounded types (text, ntext, image, xml, sql_variant and the (max) types, which map to
// ftMemo or ftBlob). A CLR type is the varbinary that carries it: hierarchyid varbinary(892),
// ftVarBytes 892; geometry, geography and any other (a user's) varbinary(max), ftBlob 0. An identity
// column is ftAutoInc with its type's size. An unknown type is ftUnknown, size 0.
namespace ColumnTypeMap {

// A result column as the ODBC driver describes it: SQL_DESC_TYPE_NAME, SQL_DESC_AUTO_UNIQUE_VALUE,
// SQL_DESC_LENGTH (characters or bytes; 0 for (max)), SQL_DESC_PRECISION, SQL_DESC_SCALE. The
// names drivers report their own way are read too: FreeTDS's "money" and "datetime" of a
// smallmoney and smalldatetime column (told apart by length), Microsoft's "int identity". A CLR
// column (IsClrResultColumn) maps by clrTypeName, its type's name as the catalog gives it
// (TYPE_NAME of sys.columns.user_type_id; empty when unknown, which maps as a user's CLR type).
FieldTypeAndSize FromResultColumn(const QString& typeName, bool autoIncrement, qint64 length, int precision,
                                  int scale, const QString& clrTypeName = QString());

// Whether the driver describes a CLR column, whose type only the catalog names: Microsoft's
// driver calls every one "udt", FreeTDS gives it no name and the length 2147483647.
bool IsClrResultColumn(const QString& typeName, qint64 length);

// A column as the catalog views describe it: the type's name (TYPE_NAME of system_type_id, so an
// alias type maps by its base type; for a CLR type TYPE_NAME of user_type_id: "hierarchyid",
// "geometry", a user's type's name), system_type_id (240 for a CLR type), max_length (bytes, -1 for
// (max)), precision, scale, is_identity.
FieldTypeAndSize FromCatalogColumn(const QString& typeName, int systemTypeId, qint64 maxLength, int precision,
                                   int scale, bool identity);

} // namespace ColumnTypeMap

} // namespace vorlan
