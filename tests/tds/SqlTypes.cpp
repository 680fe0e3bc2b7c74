#include "tds/SqlTypes.h"

#include <array>

namespace vorlan::tds::SqlTypes {

namespace {
struct TypeFacts {
    SqlType type;
    const char* name;
    TypeSizing sizing;
    // sys.columns for the fixed types; 0 where the declaration decides.
    int maxLength;
    int precision;
    int scale;
};

constexpr std::array<TypeFacts, 26> Types{{
    {SqlType::Int, "int", TypeSizing::Fixed, 4, 10, 0},
    {SqlType::BigInt, "bigint", TypeSizing::Fixed, 8, 19, 0},
    {SqlType::SmallInt, "smallint", TypeSizing::Fixed, 2, 5, 0},
    {SqlType::TinyInt, "tinyint", TypeSizing::Fixed, 1, 3, 0},
    {SqlType::Bit, "bit", TypeSizing::Fixed, 1, 1, 0},
    {SqlType::Decimal, "decimal", TypeSizing::PrecisionScale, 0, 0, 0},
    {SqlType::Numeric, "numeric", TypeSizing::PrecisionScale, 0, 0, 0},
    {SqlType::Money, "money", TypeSizing::Fixed, 8, 19, 4},
    {SqlType::SmallMoney, "smallmoney", TypeSizing::Fixed, 4, 10, 4},
    {SqlType::Float, "float", TypeSizing::Fixed, 8, 53, 0},
    {SqlType::Real, "real", TypeSizing::Fixed, 4, 24, 0},
    {SqlType::Date, "date", TypeSizing::Fixed, 3, 10, 0},
    {SqlType::Time, "time", TypeSizing::FractionDigits, 0, 0, 0},
    {SqlType::DateTime, "datetime", TypeSizing::Fixed, 8, 23, 3},
    {SqlType::DateTime2, "datetime2", TypeSizing::FractionDigits, 0, 0, 0},
    {SqlType::SmallDateTime, "smalldatetime", TypeSizing::Fixed, 4, 16, 0},
    {SqlType::Char, "char", TypeSizing::Length, 0, 0, 0},
    {SqlType::VarChar, "varchar", TypeSizing::Length, 0, 0, 0},
    {SqlType::NChar, "nchar", TypeSizing::Length, 0, 0, 0},
    {SqlType::NVarChar, "nvarchar", TypeSizing::Length, 0, 0, 0},
    {SqlType::Text, "text", TypeSizing::Fixed, 16, 0, 0},
    {SqlType::NText, "ntext", TypeSizing::Fixed, 16, 0, 0},
    {SqlType::Binary, "binary", TypeSizing::Length, 0, 0, 0},
    {SqlType::VarBinary, "varbinary", TypeSizing::Length, 0, 0, 0},
    {SqlType::Image, "image", TypeSizing::Fixed, 16, 0, 0},
    {SqlType::UniqueIdentifier, "uniqueidentifier", TypeSizing::Fixed, 16, 0, 0},
}};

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
    return scale <= 2 ? 3 : scale <= 4 ? 4 : 5;
}

// Digits of "hh:mm:ss" or "yyyy-mm-dd hh:mm:ss" with the point and the fraction.
int FractionPrecision(int wholeDigits, int scale) {
    return wholeDigits + (scale > 0 ? scale + 1 : 0);
}
} // namespace

QString Name(SqlType type) {
    return QLatin1String(Facts(type).name);
}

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
    return IsUnicode(type) ? 4000 : 8000;
}

bool AllowsMax(SqlType type) {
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

int MaxLength(const DeclaredType& declared) {
    switch (declared.type) {
    case SqlType::Decimal:
    case SqlType::Numeric:
        return declared.precision <= 9    ? 5
               : declared.precision <= 19 ? 9
               : declared.precision <= 28 ? 13
                                          : 17;
    case SqlType::Time:
        return FractionBytes(declared.scale);
    case SqlType::DateTime2:
        return FractionBytes(declared.scale) + 3;
    case SqlType::Char:
    case SqlType::VarChar:
    case SqlType::NChar:
    case SqlType::NVarChar:
    case SqlType::Binary:
    case SqlType::VarBinary:
        if (declared.length < 0)
            return -1;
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
        return declared.scale;
    default:
        return Facts(declared.type).scale;
    }
}

} // namespace vorlan::tds::SqlTypes
