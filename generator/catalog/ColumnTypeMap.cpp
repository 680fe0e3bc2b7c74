#include "catalog/ColumnTypeMap.h"

#include "model/FieldType.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace vorlan::ColumnTypeMap {

namespace {
using namespace FieldType;

enum class SizeRule {
    // The row's size.
    Fixed,
    // The declared length; unbounded ((max)) gives the row's unbounded code and size 0.
    Declared,
    // Decimal storage by precision.
    Precision,
    // The row's size plus the time part's storage by fractional digits.
    FractionalSeconds,
};

struct ServerType {
    std::u16string_view name;
    quint8 code;
    SizeRule rule;
    qint32 size = 0;
    // Declared: the code of the (max) form, and the bytes per unit of the catalog's max_length.
    quint8 unboundedCode = ftUnknown;
    qint32 bytesPerUnit = 1;
    // A CLR type: a CLR column of that name maps by this row; one of a name without a CLR row, by
    // the row of any other CLR type.
    bool clr = false;
};

// Sorted by name.
constexpr ServerType kTypes[] = {
    {u"bigint", ftLargeint, SizeRule::Fixed, 8},
    {u"binary", ftBytes, SizeRule::Declared, 0, ftBlob},
    {u"bit", ftBoolean, SizeRule::Fixed, 1},
    {u"char", ftString, SizeRule::Declared, 0, ftMemo},
    {u"date", ftDate, SizeRule::Fixed, 3},
    {u"datetime", ftDateTime, SizeRule::Fixed, 8},
    {u"datetime2", ftDateTime, SizeRule::FractionalSeconds, 3},
    {u"datetimeoffset", ftDateTime, SizeRule::FractionalSeconds, 5},
    {u"decimal", ftBCD, SizeRule::Precision},
    {u"float", ftFloat, SizeRule::Fixed, 8},
    {.name = u"geography", .code = ftBlob, .rule = SizeRule::Fixed, .size = 0, .clr = true},
    {.name = u"geometry", .code = ftBlob, .rule = SizeRule::Fixed, .size = 0, .clr = true},
    // Its values are at most 892 bytes (the type's MaxByteSize).
    {.name = u"hierarchyid", .code = ftVarBytes, .rule = SizeRule::Fixed, .size = 892, .clr = true},
    {u"image", ftBlob, SizeRule::Fixed, 0},
    {u"int", ftInteger, SizeRule::Fixed, 4},
    {u"money", ftCurrency, SizeRule::Fixed, 8},
    {u"nchar", ftWideString, SizeRule::Declared, 0, ftMemo, 2},
    {u"ntext", ftMemo, SizeRule::Fixed, 0},
    {u"numeric", ftBCD, SizeRule::Precision},
    {u"nvarchar", ftWideString, SizeRule::Declared, 0, ftMemo, 2},
    {u"real", ftFloat, SizeRule::Fixed, 4},
    {u"smalldatetime", ftDateTime, SizeRule::Fixed, 4},
    {u"smallint", ftSmallint, SizeRule::Fixed, 2},
    {u"smallmoney", ftCurrency, SizeRule::Fixed, 4},
    {u"sql_variant", ftVariant, SizeRule::Fixed, 0},
    {u"text", ftMemo, SizeRule::Fixed, 0},
    {u"time", ftTime, SizeRule::FractionalSeconds, 0},
    {u"timestamp", ftBytes, SizeRule::Fixed, 8},
    {u"tinyint", ftWord, SizeRule::Fixed, 1},
    // Any other CLR type, under the name Microsoft's driver gives every CLR column.
    {.name = u"udt", .code = ftBlob, .rule = SizeRule::Fixed, .size = 0, .clr = true},
    {u"uniqueidentifier", ftGuid, SizeRule::Fixed, 16},
    {u"varbinary", ftVarBytes, SizeRule::Declared, 0, ftBlob},
    {u"varchar", ftString, SizeRule::Declared, 0, ftMemo},
    {u"xml", ftMemo, SizeRule::Fixed, 0},
};

static_assert(std::is_sorted(std::begin(kTypes), std::end(kTypes),
                             [](const ServerType& a, const ServerType& b) { return a.name < b.name; }));

const ServerType* Find(const QString& typeName) {
    const std::u16string_view name(reinterpret_cast<const char16_t*>(typeName.utf16()), typeName.size());
    const auto found =
        std::lower_bound(std::begin(kTypes), std::end(kTypes), name,
                         [](const ServerType& type, std::u16string_view key) { return type.name < key; });
    return found != std::end(kTypes) && found->name == name ? found : nullptr;
}

qint32 DecimalStorage(int precision) {
    return precision <= 9 ? 5 : precision <= 19 ? 9 : precision <= 28 ? 13 : 17;
}

qint32 TimeStorage(int fractionalDigits) {
    return fractionalDigits <= 2 ? 3 : fractionalDigits <= 4 ? 4 : 5;
}

// length: the declared length in characters or bytes, negative for unbounded.
FieldTypeAndSize Map(const ServerType* type, qint64 length, int precision, int scale, bool identity) {
    if (!type)
        return {identity ? quint8(ftAutoInc) : quint8(ftUnknown), 0};
    FieldTypeAndSize result{type->code, type->size};
    switch (type->rule) {
    case SizeRule::Fixed:
        break;
    case SizeRule::Declared:
        if (length < 0)
            result = {type->unboundedCode, 0};
        else
            result.size = qint32(length);
        break;
    case SizeRule::Precision:
        result.size = DecimalStorage(precision);
        break;
    case SizeRule::FractionalSeconds:
        result.size = type->size + TimeStorage(scale);
        break;
    }
    if (identity)
        result.type = ftAutoInc;
    return result;
}

// The longest declared length SQL Server allows, in bytes; a driver that reports more (or 0)
// describes a (max) column.
constexpr qint64 kLongestDeclared = 8000;

constexpr int kClrSystemTypeId = 240;
const QString kOtherClrName = QStringLiteral("udt");

// The row of the CLR type of that name (TYPE_NAME of the column's user_type_id).
const ServerType* FindClr(const QString& clrTypeName) {
    const ServerType* type = Find(clrTypeName.trimmed().toLower());
    return type && type->clr ? type : Find(kOtherClrName);
}
} // namespace

bool IsClrResultColumn(const QString& typeName, qint64 length) {
    const QString name = typeName.trimmed();
    return name.compare(kOtherClrName, Qt::CaseInsensitive) == 0 ||
           (name.isEmpty() && length > kLongestDeclared);
}

FieldTypeAndSize FromResultColumn(const QString& typeName, bool autoIncrement, qint64 length, int precision,
                                  int scale, const QString& clrTypeName) {
    if (IsClrResultColumn(typeName, length))
        return Map(FindClr(clrTypeName), -1, precision, scale, autoIncrement);
    QString name = typeName.trimmed().toLower();
    bool identity = autoIncrement;
    if (name.endsWith(QStringLiteral(" identity"))) {
        identity = true;
        name.chop(9);
    }
    if (name.endsWith(QStringLiteral("()")))
        name.chop(2);
    if (name == u"double" || name == u"double precision")
        name = QStringLiteral("float");
    else if (name == u"sysname")
        name = QStringLiteral("nvarchar");
    else if (name == u"money" && length == 10)
        name = QStringLiteral("smallmoney");
    else if (name == u"datetime" && length == 16)
        name = QStringLiteral("smalldatetime");
    const bool unbounded = length <= 0 || length > kLongestDeclared;
    return Map(Find(name), unbounded ? -1 : length, precision, scale, identity);
}

FieldTypeAndSize FromCatalogColumn(const QString& typeName, int systemTypeId, qint64 maxLength, int precision,
                                   int scale, bool identity) {
    const ServerType* type =
        systemTypeId == kClrSystemTypeId ? FindClr(typeName) : Find(typeName.trimmed().toLower());
    const qint64 length = maxLength < 0 ? -1 : type ? maxLength / type->bytesPerUnit : maxLength;
    return Map(type, length, precision, scale, identity);
}

} // namespace vorlan::ColumnTypeMap
