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
    const char* argument = "{KeyRef}";
};

constexpr const char* TextIsSet = "{KeyRef}<>''";
constexpr const char* NumberIsSet = "{KeyRef}<>0";
constexpr const char* VariantIsSet = "not VarIsEmpty({KeyRef})";

// By the logic unit's parameter type.
constexpr KeyKind Kinds[] = {
    {"String", "String", "asstring", TextIsSet},
    {"Widestring", "String", "asstring", TextIsSet},
    {"Smallint", "Smallint", "asinteger", NumberIsSet},
    {"Integer", "Integer", "asinteger", NumberIsSet},
    {"Word", "Word", "asinteger", NumberIsSet},
    {"Int64", "Int64", "aslargeint", NumberIsSet},
    {"Double", "Double", "asfloat", NumberIsSet},
    {"Currency", "Currency", "ascurrency", NumberIsSet},
    {"TDate", "TDate", "asdatetime", NumberIsSet},
    {"TDateTime", "TDateTime", "asdatetime", NumberIsSet},
    {"Boolean", "Variant", "asboolean", VariantIsSet, "Boolean({KeyRef})"},
};
constexpr KeyKind OtherKind = {nullptr, "Variant", "Value", VariantIsSet};
} // namespace

FormKey FormKeyOf(const TDField& key) {
    const QString parameterType = GetPasTypeName(key);
    const KeyKind* kind = &OtherKind;
    for (const KeyKind& row : Kinds)
        if (parameterType == QLatin1String(row.parameterType))
            kind = &row;
    const QString keyRef = NameForms::Ref(key);
    const std::initializer_list<Placeholder> ref{{"KeyRef", keyRef}};
    return {QString::fromLatin1(kind->fieldType), QString::fromLatin1(kind->accessor), Fill(kind->isSet, ref),
            Fill(kind->argument, ref)};
}

} // namespace vorlan
