#include "KeyExpressions.h"

#include "FieldType.h"
#include "TemplateFill.h"

namespace {
struct CodeText {
    quint8 code;
    const char* text;
};

// Parameter type names by field type code.
constexpr CodeText TypeNames[] = {
    {1, "String"},   {2, "Smallint"}, {3, "Integer"},        {4, "Word"},       {5, "Boolean"},
    {6, "Float"},    {7, "Currency"}, {9, "TDate"},          {10, "TDateTime"}, {11, "TDateTime"},
    {14, "Integer"}, {15, "Blob"},    {16, "Memo"},          {17, "Graphic"},   {24, "Widestring"},
    {32, "variant"}, {35, "String"},  {36, "TsqlTimeStamp"},
};

// Value expressions by field type code (%1 = the key's name). Texts are quoted with QuotedStr so
// that a quote inside the value cannot end the SQL literal.
constexpr CodeText ValueExpressions[] = {
    {1, "QuotedStr(%1)"},
    {16, "QuotedStr(%1)"},
    {24, "QuotedStr(%1)"},
    {35, "QuotedStr(%1)"},
    {2, "InttoStr(%1)"},
    {3, "InttoStr(%1)"},
    {4, "InttoStr(%1)"},
    {12, "InttoStr(%1)"},
    {14, "InttoStr(%1)"},
    {5, "BoolTostr(%1)"},
    {6, "Floattostr(%1)"},
    {7, "Floattostr(%1)"},
    {8, "Floattostr(%1)"},
    {9, "''''+DateTimeTostr(%1)+''''"},
    {10, "''''+DateTimeTostr(%1)+''''"},
    {11, "''''+DateTimeTostr(%1)+''''"},
};

// Codes without a row: a large integer stays numeric; anything else travels as a quoted variant.
constexpr const char* LargeintTypeName = "Int64";
constexpr const char* OtherTypeName = "Variant";
constexpr const char* LargeintValueExpression = "IntToStr(%1)";
constexpr const char* OtherValueExpression = "QuotedStr(%1)";

template <size_t N> const char* Lookup(const CodeText (&rows)[N], quint8 code) {
    for (const CodeText& row : rows)
        if (row.code == code)
            return row.text;
    return nullptr;
}
} // namespace

QString GetPasTypeName(quint8 code) {
    if (const char* name = Lookup(TypeNames, code))
        return QString::fromLatin1(name);
    return QString::fromLatin1(code == FieldType::ftLargeint ? LargeintTypeName : OtherTypeName);
}

QString GetSqlValueExpr(quint8 code, const QString& K) {
    const char* expression = Lookup(ValueExpressions, code);
    if (!expression)
        expression = code == FieldType::ftLargeint ? LargeintValueExpression : OtherValueExpression;
    return Fill(expression, {K});
}
