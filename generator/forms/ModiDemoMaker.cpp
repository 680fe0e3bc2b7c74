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
    const QString otherKey = FGuidField ? NameForms::Ref(*FGuidField) : QString();
    const QString otherKeyBy = FGuidField ? KeyFunctionSuffix(*FTable, FGuidField) : QString();
    const FormKey otherKeyForm = FGuidField ? FormKeyOf(*FGuidField) : FormKey();
    const QString integerKeyType = FkeyField ? FormKeyOf(*FkeyField).Type : QString();
    const std::initializer_list<Placeholder> byIntegerKey{
        {"KeyRef", integerKey}, {"KeyBy", integerKeyBy}, {"KeyType", integerKeyType}};
    const std::initializer_list<Placeholder> byOtherKey{{"KeyRef", otherKey},
                                                        {"KeyBy", otherKeyBy},
                                                        {"KeyType", otherKeyForm.Type},
                                                        {"KeyIsSet", otherKeyForm.IsSet},
                                                        {"KeyArgument", otherKeyForm.Argument}};

    QString publicBlock = Fill(PublicModel, table);
    if (FkeyField)
        publicBlock += Fill(PublicKey, byIntegerKey);
    if (FGuidField)
        publicBlock += Fill(PublicKey, byOtherKey);
    // Without pickers {PrivateFunction} stays.
    QString privateBlock;
    for (const TDField* field : FdatetimeFields)
        privateBlock +=
            Fill(privateBlock.isEmpty() ? PrivateFirstShown : PrivateShown, {{"ColumnId", field->Ident()}});

    QString handler = EachLine(SaveHead, table);
    for (const TDField* field : FlbledtFields)
        AppendLine(handler, EditAssignment,
                   {{"ColumnRef", NameForms::Ref(*field)}, {"ColumnId", field->Ident()}});
    for (const TDField* field : FdatetimeFields)
        AppendLine(handler, PickerAssignment,
                   {{"ColumnRef", NameForms::Ref(*field)}, {"ColumnId", field->Ident()}});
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
    for (const TDField* field : FdatetimeFields)
        AppendLines(handler, PickerShow,
                    {{"ColumnRef", NameForms::Ref(*field)}, {"ColumnId", field->Ident()}});
    AppendLines(handler, ShowTail);

    return MakeFiles(Prefix, SaveControlName, SaveEvent, QString::fromUtf8(FormEvent), EachLine(Declarations),
                     handler, &publicBlock, privateBlock.isEmpty() ? nullptr : &privateBlock);
}

} // namespace vorlan
