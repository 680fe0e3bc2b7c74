#pragma once

#include <QString>
#include <optional>

namespace vorlan::tds {

// The column types a fixture may declare.
enum class SqlType {
    Int,
    BigInt,
    SmallInt,
    TinyInt,
    Bit,
    Decimal,
    Numeric,
    Money,
    SmallMoney,
    Float,
    Real,
    Date,
    Time,
    DateTime,
    DateTime2,
    SmallDateTime,
    Char,
    VarChar,
    NChar,
    NVarChar,
    Text,
    NText,
    Binary,
    VarBinary,
    Image,
    UniqueIdentifier,
    // CLR types of the sys schema.
    HierarchyId,
    Geometry,
    Geography,
    Xml,
    DateTimeOffset,
    SqlVariant,
    // rowversion: the row's version stamp, binary(8).
    Timestamp,
};

// How a declaration of the type is sized.
enum class TypeSizing {
    Fixed,
    // (length) in characters or bytes as declared; some types also take (max).
    Length,
    // (precision, scale).
    PrecisionScale,
    // (scale): digits of the fraction of a second.
    FractionDigits,
};

// A declared column type: the type with the size its declaration gives.
struct DeclaredType {
    SqlType type = SqlType::Int;
    // Length types: characters or bytes as declared, -1 for (max).
    int length = 0;
    int precision = 0;
    int scale = 0;
};

namespace SqlTypes {
// SQL Server's name of the type, lower case ("nvarchar").
QString Name(SqlType type);
// The type of a name, any case.
std::optional<SqlType> FromName(const QString& name);
TypeSizing Sizing(SqlType type);
// The largest declarable length: 8000 bytes, or 4000 characters for the n-types.
int LengthLimit(SqlType type);
bool AllowsMax(SqlType type);
// Whether the type holds text, and so carries a collation on the wire.
bool HasCollation(SqlType type);
// A CLR type: sys.columns.system_type_id 240, TYPE_NAME(240) is NULL.
bool IsClr(SqlType type);
// A number type: the integers, bit, decimal and numeric, money and smallmoney, float and real.
bool IsNumber(SqlType type);
// sys.columns.system_type_id.
int SystemTypeId(SqlType type);

// What sys.columns reports for the type.
int MaxLength(const DeclaredType& declared);
int Precision(const DeclaredType& declared);
int Scale(const DeclaredType& declared);
} // namespace SqlTypes

} // namespace vorlan::tds
