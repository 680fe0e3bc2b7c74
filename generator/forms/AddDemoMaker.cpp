#include "forms/AddDemoMaker.h"

#include "forms/AddFormTemplates.h"
#include "forms/ControlGrid.h"
#include "forms/ControlSnippets.h"
#include "forms/DfmString.h"
#include "forms/FormTemplates.h"
#include "text/ButtonSnippet.h"
#include "text/NameForms.h"
#include "text/PascalLiterals.h"
#include "text/TemplateText.h"

#include <QVarLengthArray>

namespace vorlan {

using namespace TemplateText;

void TAddDemoMaker::AddLabelEdit(const TDField& field) {
    const int n = FControls;
    AppendLines(FDfmDeclare, ControlSnippets::LabeledEdit,
                {{"ColumnId", field.Ident()},
                 {"Left", DecimalText(ControlGrid::ControlLeft(n))},
                 {"Top", DecimalText(ControlGrid::ControlTop(n))},
                 {"Width", DecimalText(ControlGrid::EditWidth)},
                 {"Caption", EditCaption(field.FieldName(), field.Remark())},
                 {"Order", DecimalText(n)}});
    FDfmDeclare += CrLf;
    ++FControls;
    AppendLine(FPasDeclare, ControlSnippets::LabeledEditDeclaration, {{"ColumnId", field.Ident()}});
    FlbledtFields.append(&field);
}

void TAddDemoMaker::AddDateTime(const TDField& field) {
    const int n = FControls;
    const DecimalText left = DecimalText(ControlGrid::ControlLeft(n));
    const DecimalText top = DecimalText(ControlGrid::ControlTop(n));
    const DecimalText width = DecimalText(ControlGrid::PickerWidth);
    const DecimalText order = DecimalText(n);
    const std::initializer_list<Placeholder> picker{
        {"ColumnId", field.Ident()}, {"Left", left}, {"Top", top}, {"Width", width}, {"Order", order}};
    AppendLines(FDfmDeclare, ControlSnippets::DateTimePicker, picker);
    if (field.Nullable())
        AppendLines(FDfmDeclare, ControlSnippets::DateTimePickerCheckBox);
    AppendLines(FDfmDeclare, ControlSnippets::DateTimePickerEnd, picker);
    FDfmDeclare += CrLf;
    AppendLines(FDfmDeclare, ControlSnippets::DateTimeLabel,
                {{"ColumnId", field.Ident()},
                 {"Left", DecimalText(ControlGrid::LabelLeft(n))},
                 {"Top", DecimalText(ControlGrid::LabelTop(n))},
                 {"Width", DecimalText(ControlGrid::LabelWidth)},
                 {"Caption", EditCaption(field.FieldName(), field.Remark())}});
    FDfmDeclare += CrLf;
    ++FControls;
    AppendLine(FPasDeclare, ControlSnippets::DateTimePickerDeclaration, {{"ColumnId", field.Ident()}});
    AppendLine(FPasDeclare, ControlSnippets::DateTimeLabelDeclaration, {{"ColumnId", field.Ident()}});
    FdatetimeFields.append(&field);
}

GeneratedFiles TAddDemoMaker::MakeFiles(const char* prefix, const char* buttonName, const char* buttonEvent,
                                        const QString& formEvent, const QString& declarations,
                                        const QString& handlers, const QString* publicBlock,
                                        const QString* privateBlock) {
    const int buttonTop = ControlGrid::ButtonTop(FControls);
    FDfmDeclare +=
        ButtonText(QString::fromUtf8(buttonName), FormTemplates::SaveButtonLeft, buttonTop,
                   FormTemplates::ButtonWidth, ToDfmString(QString::fromUtf8(FormTemplates::SaveCaption)),
                   FControls, QString::fromUtf8(buttonEvent)) +
        CrLf;
    FDfmDeclare += ButtonText(QString::fromUtf8(FormTemplates::CancelControlName),
                              FormTemplates::CancelButtonLeft, buttonTop, FormTemplates::ButtonWidth,
                              ToDfmString(QString::fromUtf8(FormTemplates::CancelCaption)), FControls + 1,
                              QString::fromUtf8(FormTemplates::CancelEvent)) +
                   CrLf;
    FPasDeclare += declarations;

    // Every template is filled in one pass, so no name or caption is ever read as a token.
    const QString prefixText = QString::fromUtf8(prefix);
    const QString& tableId = FTable->Ident();
    QString form =
        EachLine(FormTemplates::Form, {{"Prefix", prefixText},
                                       {"TableId", tableId},
                                       {"TableText", NameForms::TableText(*FTable)},
                                       {"Height", DecimalText(ControlGrid::ClientHeight(FControls))},
                                       {"Subobject", FDfmDeclare},
                                       {"Event", formEvent}});
    form.chop(CrLf.size());

    const QString topUse = Fill(FormTemplates::TopUse, {{"TableId", tableId}});
    QVarLengthArray<Placeholder, 7> unitValues{{"Prefix", prefixText},
                                               {"TableId", tableId},
                                               {"TopUse", topUse},
                                               {"pasDeclare", FPasDeclare},
                                               {"DoFunction", handlers}};
    if (publicBlock)
        unitValues.append({"PublicFunction", *publicBlock});
    if (privateBlock)
        unitValues.append({"PrivateFunction", *privateBlock});
    QString unit = EachLine(FormTemplates::Unit, std::span<const Placeholder>(unitValues));
    unit.chop(CrLf.size());

    return Files(QStringLiteral("Unit") + prefixText + tableId, unit, form);
}

GeneratedFiles TAddDemoMaker::Files(const QString& fileName, const QString& unit, const QString& form) {
    return {{fileName + QStringLiteral(".pas"), WithShortLiterals(unit), LineRule::WholeText},
            {fileName + QStringLiteral(".dfm"), form, LineRule::WholeText}};
}

GeneratedFiles TAddDemoMaker::MakeDemo() {
    using namespace AddFormTemplates;
    const std::initializer_list<Placeholder> table{{"TableId", FTable->Ident()}};
    QString handler = EachLine(HandlerHead, table);
    if (FGuidField)
        AppendLine(handler, GuidDeclaration);
    AppendLines(handler, HandlerBegin, table);
    if (FGuidField)
        AppendLines(handler, NewGuid, {{"KeyRef", NameForms::Ref(*FGuidField)}});
    for (const TDField* field : FlbledtFields)
        AppendLine(handler, field->HasDefault() ? DefaultedEditAssignment : EditAssignment,
                   {{"ColumnRef", NameForms::Ref(*field)}, {"ColumnId", field->Ident()}});
    for (const TDField* field : FdatetimeFields)
        AppendLine(handler, field->Nullable() ? NullablePickerAssignment : PickerAssignment,
                   {{"ColumnRef", NameForms::Ref(*field)}, {"ColumnId", field->Ident()}});
    AppendLines(handler, HandlerTail, table);

    QString declarations = EachLine(Declarations);
    QString formEvent;
    if (!FdatetimeFields.isEmpty()) {
        AppendLine(declarations, ShowDeclaration);
        formEvent = QString::fromUtf8(FormEvent);
        AppendLines(handler, ShowHead, table);
        for (const TDField* field : FdatetimeFields) {
            AppendLine(handler, PickerStart, {{"ColumnId", field->Ident()}});
            if (field->Nullable())
                AppendLine(handler, PickerUncheck, {{"ColumnId", field->Ident()}});
        }
        AppendLine(handler, ShowTail);
    }

    return MakeFiles(Prefix, AddControlName, AddEvent, formEvent, declarations, handler, nullptr);
}

} // namespace vorlan
