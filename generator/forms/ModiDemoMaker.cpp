#include "forms/ModiDemoMaker.h"

#include "forms/FormKeys.h"
#include "forms/ModifyFormTemplates.h"
#include "text/NameForms.h"
#include "text/TemplateText.h"
#include "units/KeyExpressions.h"

namespace vorlan {

using namespace TemplateText;

GeneratedFiles TModiDemoMaker::MakeDemo() {
    using namespace ModifyFormTemplates;
    const std::initializer_list<Placeholder> table{{"TableId", FTable->Ident()}};
    // A key is declared, and used, only when the table has one.
    const QString integerKey = FkeyField ? NameForms::Ref(*FkeyField) : QString();
    const QString integerKeyBy = FkeyField ? KeyFunctionSuffix(*FTable, FkeyField) : QString();
    const QString integerKeyType = FkeyField ? FormKeyOf(*FkeyField).Type : QString();
    const std::initializer_list<Placeholder> byIntegerKey{
        {"KeyRef", integerKey}, {"KeyBy", integerKeyBy}, {"KeyType", integerKeyType}};
    // The other key: one field per column, given when any of them is, passed in key order.
    const QList<const TDField*> otherKey =
        FGuidField ? KeyColumns(*FTable, FGuidField) : QList<const TDField*>();
    const QString otherKeyBy = FGuidField ? KeyFunctionSuffix(*FTable, FGuidField) : QString();
    QString otherKeyIsSet, otherKeyArgument;
    for (const TDField* column : otherKey) {
        const FormKey form = FormKeyOf(*column);
        if (!otherKeyArgument.isEmpty()) {
            otherKeyIsSet += QLatin1String(KeyPartIsSetSeparator);
            otherKeyArgument += QLatin1String(KeyArgumentSeparator);
        }
        otherKeyIsSet += otherKey.size() == 1 ? form.IsSet : Fill(KeyPartIsSet, {{"KeyIsSet", form.IsSet}});
        otherKeyArgument += form.Argument;
    }
    const std::initializer_list<Placeholder> byOtherKey{
        {"KeyBy", otherKeyBy}, {"KeyIsSet", otherKeyIsSet}, {"KeyArgument", otherKeyArgument}};

    QString publicBlock = Fill(PublicModel, table);
    if (FkeyField)
        publicBlock += Fill(PublicKey, byIntegerKey);
    for (const TDField* column : otherKey) {
        if (column == FkeyField)
            continue;
        const QString ref = NameForms::Ref(*column);
        const QString type = FormKeyOf(*column).Type;
        publicBlock += Fill(PublicKey, {{"KeyRef", ref}, {"KeyType", type}});
    }
    // Without pickers {PrivateFunction} stays.
    QString privateBlock;
    for (const TDField* field : FdatetimeFields)
        privateBlock +=
            Fill(privateBlock.isEmpty() ? PrivateFirstShown : PrivateShown, {{"ColumnId", field->Ident()}});

    QString handler = EachLine(SaveHead, table);
    for (const TDField* field : FlbledtFields)
        AppendLine(handler, EditAssignment,
                   {{"ColumnRef", NameForms::Ref(*field)}, {"ColumnId", field->Ident()}});
    for (const TDField* field : FdatetimeFields) {
        const QString ref = NameForms::Ref(*field);
        const std::initializer_list<Placeholder> picker{{"ColumnRef", ref}, {"ColumnId", field->Ident()}};
        if (field->Nullable())
            AppendLines(handler, NullablePickerAssignment, picker);
        else
            AppendLine(handler, PickerAssignment, picker);
    }
    if (FkeyField && FGuidField) {
        AppendLines(handler, UpdateByIntegerKeyElse, byIntegerKey);
        AppendLines(handler, ElseUpdateByOtherKey, byOtherKey);
    } else if (FkeyField) {
        AppendLines(handler, UpdateByIntegerKey, byIntegerKey);
    } else if (FGuidField) {
        AppendLines(handler, UpdateByOtherKey, byOtherKey);
    }
    AppendLines(handler, HandlerTail, table);
    AppendLines(handler, ShowHead, table);
    for (const TDField* field : FlbledtFields)
        AppendLines(handler, EditShow, {{"ColumnId", field->Ident()}, {"ColumnRef", NameForms::Ref(*field)}});
    for (const TDField* field : FdatetimeFields) {
        const QString ref = NameForms::Ref(*field);
        const std::initializer_list<Placeholder> picker{{"ColumnRef", ref}, {"ColumnId", field->Ident()}};
        if (field->Nullable())
            AppendLines(handler, NullablePickerShow, picker);
        else
            AppendLines(handler, PickerShow, picker);
    }
    AppendLines(handler, ShowTail);

    return MakeFiles(Prefix, SaveControlName, SaveEvent, QString::fromUtf8(FormEvent), EachLine(Declarations),
                     handler, &publicBlock, privateBlock.isEmpty() ? nullptr : &privateBlock);
}

} // namespace vorlan
