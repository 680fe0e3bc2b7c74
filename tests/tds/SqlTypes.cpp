/*
 * Answers the fixture's questions about SQL Server column types from one table of facts: each
 * type's name, how its declaration is sized, its system type id, and the max_length, precision and
 * scale that sys.columns reports. Facts finds a type's row by a linear scan of Types. MaxLength,
 * Precision and Scale compute the values for the sized types from the DeclaredType, and fall back
 * to the row's fixed values for every other type. Name and FromName map between types and their
 * lower-case names.
 */
#include "tds/SqlTypes.h"

#include <array>

namespace vorlan::tds::SqlTypes {

namespace {
// One row of Types; MaxLength, Precision and Scale read maxLength, precision and scale only in
// their default branches, so the zeros of the sized types are never reported.
struct TypeFacts {
    SqlType type;
    const char* name;
    TypeSizing sizing;
    // sys.columns for the fixed types; 0 where the declaration decides.
    int maxLength;
    int precision;
    int scale;
    int systemTypeId;
};

// HierarchyId, Geometry and Geography share this id, and IsClr reports true for exactly those
// rows.
constexpr int ClrSystemTypeId = 240;

// 33 rows, one for each SqlType value; FromName returns the first row whose name matches, so each
// name is listed once.
constexpr std::array<TypeFacts, 33> Types{{
    {SqlType::Int, "int", TypeSizing::Fixed, 4, 10, 0, 56},
    {SqlType::BigInt, "bigint", TypeSizing::Fixed, 8, 19, 0, 127},
    {SqlType::SmallInt, "smallint", TypeSizing::Fixed, 2, 5, 0, 52},
    {SqlType::TinyInt, "tinyint", TypeSizing::Fixed, 1, 3, 0, 48},
    {SqlType::Bit, "bit", TypeSizing::Fixed, 1, 1, 0, 104},
    {SqlType::Decimal, "decimal", TypeSizing::PrecisionScale, 0, 0, 0, 106},
    {SqlType::Numeric, "numeric", TypeSizing::PrecisionScale, 0, 0, 0, 108},
    {SqlType::Money, "money", TypeSizing::Fixed, 8, 19, 4, 60},
    {SqlType::SmallMoney, "smallmoney", TypeSizing::Fixed, 4, 10, 4, 122},
    {SqlType::Float, "float", TypeSizing::Fixed, 8, 53, 0, 62},
    {SqlType::Real, "real", TypeSizing::Fixed, 4, 24, 0, 59},
    {SqlType::Date, "date", TypeSizing::Fixed, 3, 10, 0, 40},
    {SqlType::Time, "time", TypeSizing::FractionDigits, 0, 0, 0, 41},
    {SqlType::DateTime, "datetime", TypeSizing::Fixed, 8, 23, 3, 61},
    {SqlType::DateTime2, "datetime2", TypeSizing::FractionDigits, 0, 0, 0, 42},
    {SqlType::SmallDateTime, "smalldatetime", TypeSizing::Fixed, 4, 16, 0, 58},
    {SqlType::Char, "char", TypeSizing::Length, 0, 0, 0, 175},
    {SqlType::VarChar, "varchar", TypeSizing::Length, 0, 0, 0, 167},
    {SqlType::NChar, "nchar", TypeSizing::Length, 0, 0, 0, 239},
    {SqlType::NVarChar, "nvarchar", TypeSizing::Length, 0, 0, 0, 231},
    {SqlType::Text, "text", TypeSizing::Fixed, 16, 0, 0, 35},
    {SqlType::NText, "ntext", TypeSizing::Fixed, 16, 0, 0, 99},
    {SqlType::Binary, "binary", TypeSizing::Length, 0, 0, 0, 173},
    {SqlType::VarBinary, "varbinary", TypeSizing::Length, 0, 0, 0, 165},
    {SqlType::Image, "image", TypeSizing::Fixed, 16, 0, 0, 34},
    {SqlType::UniqueIdentifier, "uniqueidentifier", TypeSizing::Fixed, 16, 0, 0, 36},
    // (max) for geometry and geography; hierarchyid's MaxByteSize is 892.
    {SqlType::HierarchyId, "hierarchyid", TypeSizing::Fixed, 892, 0, 0, ClrSystemTypeId},
    {SqlType::Geometry, "geometry", TypeSizing::Fixed, -1, 0, 0, ClrSystemTypeId},
    {SqlType::Geography, "geography", TypeSizing::Fixed, -1, 0, 0, ClrSystemTypeId},
    {SqlType::Xml, "xml", TypeSizing::Fixed, -1, 0, 0, 241},
    {SqlType::DateTimeOffset, "datetimeoffset", TypeSizing::FractionDigits, 0, 0, 0, 43},
    // Its value with the base type's header of at most 16 bytes.
    {SqlType::SqlVariant, "sql_variant", TypeSizing::Fixed, 8016, 0, 0, 98},
    {SqlType::Timestamp, "timestamp", TypeSizing::Fixed, 8, 0, 0, 189},
}};

// A type with no row gets the first row, int, and so int's name and sizes.
const TypeFacts& Facts(SqlType type) {
    for (const TypeFacts& facts : Types)
        if (facts.type == type)
            return facts;
    return Types.front();
}

bool IsUnicode(SqlType type) {
    return type == SqlType::NChar || type == SqlType::NVarChar;
}

// Bytes of the fraction of a second: 3 up to 2 digits, 4 up to 4, 5 above.
int FractionBytes(int scale) {
    // Through MaxLength, time(7) thus reports 5, datetime2(7) 8 and datetimeoffset(7) 10.
    return scale <= 2 ? 3 : scale <= 4 ? 4 : 5;
}

// Digits of "hh:mm:ss" or "yyyy-mm-dd hh:mm:ss" with the point and the fraction.
int FractionPrecision(int wholeDigits, int scale) {
    // The point counts only when there is a fraction: time(0) gives 8, time(7) gives 8 + 7 + 1 =
    // 16.
    return wholeDigits + (scale > 0 ? scale + 1 : 0);
}
} // namespace

QString Name(SqlType type) {
    return QLatin1String(Facts(type).name);
}

// The match ignores case, so "NVARCHAR" gives NVarChar; the name is not trimmed, so " int" gives
// nullopt.
std::optional<SqlType> FromName(const QString& name) {
    for (const TypeFacts& facts : Types)
        if (name.compare(QLatin1String(facts.name), Qt::CaseInsensitive) == 0)
            return facts.type;
    return std::nullopt;
}

TypeSizing Sizing(SqlType type) {
    return Facts(type).sizing;
}

int LengthLimit(SqlType type) {
    // Only nchar and nvarchar count as Unicode; every other type gets 8000.
    return IsUnicode(type) ? 4000 : 8000;
}

bool AllowsMax(SqlType type) {
    // char, nchar and binary take a length but never (max).
    return type == SqlType::VarChar || type == SqlType::NVarChar || type == SqlType::VarBinary;
}

bool HasCollation(SqlType type) {
    switch (type) {
    case SqlType::Char:
    case SqlType::VarChar:
    case SqlType::NChar:
    case SqlType::NVarChar:
    case SqlType::Text:
    case SqlType::NText:
        return true;
    default:
        return false;
    }
}

bool IsClr(SqlType type) {
    return Facts(type).systemTypeId == ClrSystemTypeId;
}

int SystemTypeId(SqlType type) {
    return Facts(type).systemTypeId;
}

int MaxLength(const DeclaredType& declared) {
    switch (declared.type) {
    case SqlType::Decimal:
    case SqlType::Numeric:
        // Storage grows in steps of precision: decimal(5,2) gives 5, decimal(12,2) 9,
        // decimal(38,10) 17.
        return declared.precision <= 9    ? 5
               : declared.precision <= 19 ? 9
               : declared.precision <= 28 ? 13
                                          : 17;
    case SqlType::Time:
        return FractionBytes(declared.scale);
    case SqlType::DateTime2:
        return FractionBytes(declared.scale) + 3;
    // The date's 3 bytes and the offset's 2.
    case SqlType::DateTimeOffset:
        return FractionBytes(declared.scale) + 5;
    case SqlType::Char:
    case SqlType::VarChar:
    case SqlType::NChar:
    case SqlType::NVarChar:
    case SqlType::Binary:
    case SqlType::VarBinary:
        // (max) passes through as -1 without doubling, so nvarchar(max) reports -1.
        if (declared.length < 0)
            return -1;
        // Unicode lengths count two-byte characters: nvarchar(50) reports 100, varchar(50) 50.
        return IsUnicode(declared.type) ? declared.length * 2 : declared.length;
    default:
        return Facts(declared.type).maxLength;
    }
}

int Precision(const DeclaredType& declared) {
    switch (declared.type) {
    case SqlType::Decimal:
    case SqlType::Numeric:
        return declared.precision;
    case SqlType::Time:
        return FractionPrecision(8, declared.scale);
    case SqlType::DateTime2:
        return FractionPrecision(19, declared.scale);
    // "yyyy-mm-dd hh:mm:ss +hh:mm".
    case SqlType::DateTimeOffset:
        return FractionPrecision(26, declared.scale);
    default:
        return Facts(declared.type).precision;
    }
}

int Scale(const DeclaredType& declared) {
    switch (declared.type) {
    case SqlType::Decimal:
    case SqlType::Numeric:
    case SqlType::Time:
    case SqlType::DateTime2:
    case SqlType::DateTimeOffset:
        // The rest use the row, so money reports 4 and datetime 3.
        return declared.scale;
    default:
        return Facts(declared.type).scale;
    }
}

bool IsNumber(SqlType type) {
    switch (type) {
    case SqlType::Int:
    case SqlType::BigInt:
    case SqlType::SmallInt:
    case SqlType::TinyInt:
    case SqlType::Bit:
    case SqlType::Decimal:
    case SqlType::Numeric:
    case SqlType::Money:
    case SqlType::SmallMoney:
    case SqlType::Float:
    case SqlType::Real:
        return true;
    default:
        return false;
    }
}

} // namespace vorlan::tds::SqlTypes
