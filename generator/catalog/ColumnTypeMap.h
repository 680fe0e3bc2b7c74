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
// ftMemo or ftBlob). A CLR type (hierarchyid, geometry, geography, a user's) is the varbinary(max)
// that carries it, ftBlob: FreeTDS reports neither its name nor its size. An identity column is
// ftAutoInc with its type's size. An unknown type is ftUnknown, size 0.
namespace ColumnTypeMap {

// A result column as the ODBC driver describes it: SQL_DESC_TYPE_NAME, SQL_DESC_AUTO_UNIQUE_VALUE,
// SQL_DESC_LENGTH (characters or bytes; 0 for (max)), SQL_DESC_PRECISION, SQL_DESC_SCALE. The
// names drivers report their own way are read too: FreeTDS's "money" and "datetime" of a
// smallmoney and smalldatetime column (told apart by length), Microsoft's "int identity"; a CLR
// column is Microsoft's "udt", FreeTDS's empty name with length 2147483647.
FieldTypeAndSize FromResultColumn(const QString& typeName, bool autoIncrement, qint64 length, int precision,
                                  int scale);

// A column as the catalog views describe it: TYPE_NAME(system_type_id) (empty for a CLR type),
// system_type_id (240 for a CLR type), max_length (bytes, -1 for (max)), precision, scale,
// is_identity.
FieldTypeAndSize FromCatalogColumn(const QString& typeName, int systemTypeId, qint64 maxLength, int precision,
                                   int scale, bool identity);

} // namespace ColumnTypeMap

} // namespace vorlan
