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

// Value expressions by field type code ({Key} = the key's name), giving the literal the entity
// field of that column gives (BaseModel's ValueToString): texts quoted, with N before Unicode ones;
// numbers with "." whatever the locale; dates in ISO form; booleans 1/0; bytes in hex. Integers and
// plain texts are written directly, the rest through the entity field's rule.
constexpr CodeText ValueExpressions[] = {
    {1, "QuotedStr({Key})"},
    {16, "'N'+QuotedStr({Key})"},
    {24, "'N'+QuotedStr({Key})"},
    {35, "QuotedStr({Key})"},
    {2, "InttoStr({Key})"},
    {3, "InttoStr({Key})"},
    {4, "InttoStr({Key})"},
    {14, "InttoStr({Key})"},
    {5, "IntToStr(Ord({Key}))"},
    {6, "TDZModel.Literal({Key},ftFloat)"},
    {7, "TDZModel.Literal({Key},ftCurrency)"},
    {8, "TDZModel.Literal({Key},ftBCD)"},
    {9, "TDZModel.Literal({Key},ftDate)"},
    {10, "TDZModel.Literal({Key},ftTime)"},
    {11, "TDZModel.Literal({Key},ftDateTime)"},
    {12, "TDZModel.Literal({Key},ftBytes)"},
    {13, "TDZModel.Literal({Key},ftVarBytes)"},
    {15, "TDZModel.Literal({Key},ftBlob)"},
    {17, "TDZModel.Literal({Key},ftGraphic)"},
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

QString GetPasTypeName(const TDField& key) {
    constexpr qint32 LargeintSize = 8;
    if (key.Dtype() == FieldType::ftAutoInc && key.Size() == LargeintSize)
        return QString::fromLatin1(LargeintTypeName);
    return GetPasTypeName(key.Dtype());
}

QString GetSqlValueExpr(quint8 code, const QString& K) {
    const char* expression = Lookup(ValueExpressions, code);
    if (!expression)
        expression = code == FieldType::ftLargeint ? LargeintValueExpression : OtherValueExpression;
    return Fill(expression, {{"Key", K}});
}

QList<const TDField*> KeyColumns(const TDTable& table, const TDField* key) {
    const QList<TDField*>& primaryKey = table.PrimaryKey();
    if (!primaryKey.isEmpty() && primaryKey.first() == key)
        return {primaryKey.begin(), primaryKey.end()};
    return {key};
}

QStringList KeySignature(const TDTable& table, const TDField* key) {
    QStringList types;
    for (const TDField* column : KeyColumns(table, key))
        types << GetPasTypeName(*column);
    return types;
}

QString KeyFunctionSuffix(const TDTable& table, const TDField* key) {
    const QStringList signature = KeySignature(table, key);
    for (const TDField* earlier : table.KeyFields()) {
        if (earlier == key)
            return {};
        if (KeySignature(table, earlier) == signature)
            return QStringLiteral("By") + key->Ident();
    }
    return {};
}

} // namespace vorlan
