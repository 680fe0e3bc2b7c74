#include "forms/AddDemoMaker.h"

#include "forms/AddFormTemplates.h"
#include "forms/ControlGrid.h"
#include "forms/ControlSnippets.h"
#include "forms/DfmString.h"
#include "forms/FormTemplates.h"
#include "text/ButtonSnippet.h"
#include "text/TemplateText.h"

namespace vorlan {

using namespace TemplateText;

namespace {
constexpr int kMapBuckets = 256;
} // namespace

TAddDemoMaker::TAddDemoMaker() {
    FlbledtTable.SetSize(kMapBuckets);
    FdatetimeTable.SetSize(kMapBuckets);
}

void TAddDemoMaker::AddLabelEdit(const QString& Fieldname, const QString& Remark) {
    static const QString snippet = EachLine(ControlSnippets::LabeledEdit);
    const int n = FControls;
    AppendSnippet(FDfmDeclare, snippet,
                  {{u"$ControlName$", Fieldname},
                   {u"$Left$", DecimalText(ControlGrid::ControlLeft(n))},
                   {u"$Top$", DecimalText(ControlGrid::ControlTop(n))},
                   {u"$Width$", DecimalText(ControlGrid::EditWidth)},
                   {u"$Caption$", EditCaption(Fieldname, Remark)},
                   {u"$Order$", DecimalText(n)}});
    FDfmDeclare += CrLf;
    ++FControls;
    AppendLine(FPasDeclare, ControlSnippets::LabeledEditDeclaration, {{"Column", Fieldname}});
    FlbledtTable.Put(Fieldname, nullptr);
}

void TAddDemoMaker::AddDateTime(const QString& Fieldname, const QString& Remark) {
    static const QString picker = EachLine(ControlSnippets::DateTimePicker);
    static const QString label = EachLine(ControlSnippets::DateTimeLabel);
    const int n = FControls;
    AppendSnippet(FDfmDeclare, picker,
                  {{u"$ControlName$", Fieldname},
                   {u"$Left$", DecimalText(ControlGrid::ControlLeft(n))},
                   {u"$Top$", DecimalText(ControlGrid::ControlTop(n))},
                   {u"$Width$", DecimalText(ControlGrid::PickerWidth)},
                   {u"$Order$", DecimalText(n)}});
    FDfmDeclare += CrLf;
    AppendSnippet(FDfmDeclare, label,
                  {{u"$ControlName$", Fieldname},
                   {u"$Left$", DecimalText(ControlGrid::LabelLeft(n))},
                   {u"$Top$", DecimalText(ControlGrid::LabelTop(n))},
                   {u"$Width$", DecimalText(ControlGrid::LabelWidth)},
                   {u"$Caption$", EditCaption(Fieldname, Remark)}});
    FDfmDeclare += CrLf;
    ++FControls;
    AppendLine(FPasDeclare, ControlSnippets::DateTimePickerDeclaration, {{"Column", Fieldname}});
    AppendLine(FPasDeclare, ControlSnippets::DateTimeLabelDeclaration, {{"Column", Fieldname}});
    FdatetimeTable.Put(Fieldname, nullptr);
}

TAddDemoMaker::FormTexts TAddDemoMaker::MakeFormTexts(const QString& prefix, const QString& buttonName,
                                                      const QString& buttonEvent, const QString& formEvent,
                                                      const QString& declarations) {
    const QString unitname = prefix + Ftblname;
    FormTexts texts;
    static const QString formTemplate = Joined(FormTemplates::Form);
    static const QString unitTemplate = Joined(FormTemplates::Unit);
    texts.Form = ReplaceTokens(
        formTemplate, {{QStringLiteral("$Unitname$"), unitname}, {QStringLiteral("$Caption$"), unitname}});
    texts.Unit = ReplaceTokens(
        unitTemplate, {{QStringLiteral("$Unitname$"), unitname},
                       {QStringLiteral("{TopUse}"), Fill(FormTemplates::TopUse, {{"Table", Ftblname}})}});

    const int buttonTop = ControlGrid::ButtonTop(FControls);
    FDfmDeclare +=
        ButtonText(buttonName, FormTemplates::SaveButtonLeft, buttonTop, FormTemplates::ButtonWidth,
                   ToDfmString(QString::fromUtf8(FormTemplates::SaveCaption)), FControls, buttonEvent) +
        CrLf;
    FDfmDeclare += ButtonText(QString::fromUtf8(FormTemplates::CancelControlName),
                              FormTemplates::CancelButtonLeft, buttonTop, FormTemplates::ButtonWidth,
                              ToDfmString(QString::fromUtf8(FormTemplates::CancelCaption)), FControls + 1,
                              QString::fromUtf8(FormTemplates::CancelEvent)) +
                   CrLf;
    texts.Form = ReplaceTokens(
        texts.Form, {{QStringLiteral("$Height$"), QString::number(ControlGrid::ClientHeight(FControls))},
                     {QStringLiteral("{Subobject}"), FDfmDeclare},
                     {QStringLiteral("{Event}"), formEvent}});

    FPasDeclare += declarations;
    texts.Unit = ReplaceTokens(texts.Unit, {{QStringLiteral("{pasDeclare}"), FPasDeclare}});
    return texts;
}

GeneratedFiles TAddDemoMaker::Files(const QString& fileName, const QString& unit, const QString& form) {
    return {{fileName + QStringLiteral(".pas"), unit, LineRule::WholeText},
            {fileName + QStringLiteral(".dfm"), form, LineRule::WholeText}};
}

GeneratedFiles TAddDemoMaker::MakeDemo() {
    using namespace AddFormTemplates;
    FormTexts texts = MakeFormTexts(QString::fromUtf8(Prefix), QString::fromUtf8(AddControlName),
                                    QString::fromUtf8(AddEvent), QString(), EachLine(Declarations));

    const std::initializer_list<Placeholder> table{{"Table", Ftblname}};
    QString handler = EachLine(HandlerHead, table);
    if (!FGuidField.isEmpty())
        AppendLine(handler, GuidDeclaration);
    AppendLines(handler, HandlerBegin, table);
    if (!FGuidField.isEmpty())
        AppendLines(handler, NewGuid, {{"GuidKey", FGuidField}});
    for (const QString& name : FlbledtTable.Keys())
        AppendLine(handler, EditAssignment, {{"Column", name}});
    for (const QString& name : FdatetimeTable.Keys())
        AppendLine(handler, PickerAssignment, {{"Column", name}});
    AppendLines(handler, HandlerTail, table);
    texts.Unit = ReplaceTokens(texts.Unit, {{QStringLiteral("{DoFunction}"), handler}});

    return Files(QStringLiteral("Unit") + QString::fromUtf8(Prefix) + Ftblname, texts.Unit, texts.Form);
}

} // namespace vorlan
