#include "forms/FormKeys.h"

#include "model/Table_Model.h"
#include "text/NameForms.h"
#include "text/TemplateFill.h"
#include "units/KeyExpressions.h"

namespace vorlan {

namespace {
struct KeyKind {
    const char* parameterType;
    const char* fieldType;
    const char* accessor;
    const char* isSet;
};

constexpr const char* TextIsSet = "{KeyRef}<>''";
constexpr const char* NumberIsSet = "{KeyRef}<>0";

// By the logic unit's parameter type.
constexpr KeyKind Kinds[] = {
    {"String", "String", "asstring", TextIsSet},        {"Widestring", "String", "asstring", TextIsSet},
    {"Smallint", "Smallint", "asinteger", NumberIsSet}, {"Integer", "Integer", "asinteger", NumberIsSet},
    {"Word", "Word", "asinteger", NumberIsSet},         {"Int64", "Int64", "aslargeint", NumberIsSet},
    {"Double", "Double", "asfloat", NumberIsSet},       {"Currency", "Currency", "ascurrency", NumberIsSet},
    {"TDate", "TDate", "asdatetime", NumberIsSet},      {"TDateTime", "TDateTime", "asdatetime", NumberIsSet},
};
constexpr KeyKind OtherKind = {nullptr, "Variant", "Value", "not VarIsEmpty({KeyRef})"};
} // namespace

FormKey FormKeyOf(const TDField& key) {
    const QString parameterType = GetPasTypeName(key.Dtype());
    const KeyKind* kind = &OtherKind;
    for (const KeyKind& row : Kinds)
        if (parameterType == QLatin1String(row.parameterType))
            kind = &row;
    return {QString::fromLatin1(kind->fieldType), QString::fromLatin1(kind->accessor),
            Fill(kind->isSet, {{"KeyRef", NameForms::Ref(key)}})};
}

} // namespace vorlan
