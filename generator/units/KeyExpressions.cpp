#include "units/KeyExpressions.h"

#include "model/FieldType.h"
#include "model/Table_Model.h"
#include "text/TemplateFill.h"

namespace vorlan {

namespace {
struct CodeText {
    quint8 code;
    const char* text;
};

// Parameter type names by field type code.
constexpr CodeText TypeNames[] = {
    {1, "String"},   {2, "Smallint"}, {3, "Integer"},        {4, "Word"},       {5, "Boolean"},
    {6, "Double"},   {7, "Currency"}, {9, "TDate"},          {10, "TDateTime"}, {11, "TDateTime"},
    {14, "Integer"}, {15, "Blob"},    {16, "Memo"},          {17, "Graphic"},   {24, "Widestring"},
    {32, "variant"}, {35, "String"},  {36, "TsqlTimeStamp"},
};

// Value expressions by field type code ({Key} = the key's name). Texts are quoted with QuotedStr so
// that a quote inside the value cannot end the SQL literal.
constexpr CodeText ValueExpressions[] = {
    {1, "QuotedStr({Key})"},
    {16, "QuotedStr({Key})"},
    {24, "QuotedStr({Key})"},
    {35, "QuotedStr({Key})"},
    {2, "InttoStr({Key})"},
    {3, "InttoStr({Key})"},
    {4, "InttoStr({Key})"},
    {12, "InttoStr({Key})"},
    {14, "InttoStr({Key})"},
    {5, "BoolTostr({Key})"},
    {6, "Floattostr({Key})"},
    {7, "Floattostr({Key})"},
    {8, "Floattostr({Key})"},
    {9, "''''+DateTimeTostr({Key})+''''"},
    {10, "''''+DateTimeTostr({Key})+''''"},
    {11, "''''+DateTimeTostr({Key})+''''"},
};

// Codes without a row: a large integer stays numeric; anything else travels as a quoted variant.
constexpr const char* LargeintTypeName = "Int64";
constexpr const char* OtherTypeName = "Variant";
constexpr const char* LargeintValueExpression = "IntToStr({Key})";
constexpr const char* OtherValueExpression = "QuotedStr({Key})";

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
    return Fill(expression, {{"Key", K}});
}

QString KeyFunctionSuffix(const TDTable& table, const TDField* key) {
    const QString type = GetPasTypeName(key->Dtype());
    for (const TDField* earlier : table.KeyFields()) {
        if (earlier == key)
            return {};
        if (GetPasTypeName(earlier->Dtype()) == type)
            return QStringLiteral("By") + key->Ident();
    }
    return {};
}

} // namespace vorlan
