#include "forms/ModiDemoMaker.h"

#include "forms/DfmString.h"
#include "forms/ModifyFormTemplates.h"
#include "text/TemplateText.h"

namespace vorlan {

using namespace TemplateText;

GeneratedFiles TModiDemoMaker::MakeDemo() {
    using namespace ModifyFormTemplates;
    FormTexts texts =
        MakeFormTexts(QString::fromUtf8(Prefix), QString::fromUtf8(SaveControlName),
                      QString::fromUtf8(SaveEvent), QString::fromUtf8(FormEvent), EachLine(Declarations));

    // A key is declared, and used, only when the table has one; a blank name cannot be declared.
    const bool hasIntegerKey = !IsBlank(FkeyField);
    const bool hasStringKey = !IsBlank(FGuidField);
    const std::initializer_list<Placeholder> keys{
        {"Table", Ftblname}, {"IntegerKey", FkeyField}, {"StringKey", FGuidField}};

    QString publicBlock = Fill(PublicModel, keys);
    if (hasIntegerKey)
        publicBlock += Fill(PublicIntegerKey, keys);
    if (hasStringKey)
        publicBlock += Fill(PublicStringKey, keys);

    QString handler = EachLine(SaveHead, keys);
    for (const QString& name : FlbledtTable.Keys())
        AppendLine(handler, EditAssignment, {{"Column", name}});
    for (const QString& name : FdatetimeTable.Keys())
        AppendLine(handler, PickerAssignment, {{"Column", name}});
    if (hasIntegerKey && hasStringKey)
        AppendLines(handler, UpdateByBothKeys, keys);
    else if (hasIntegerKey)
        AppendLines(handler, UpdateByIntegerKey, keys);
    else if (hasStringKey)
        AppendLines(handler, UpdateByStringKey, keys);
    AppendLines(handler, HandlerTail, keys);
    AppendLines(handler, ShowHead, keys);
    for (const QString& name : FlbledtTable.Keys())
        AppendLine(handler, EditShow, {{"Column", name}});
    for (const QString& name : FdatetimeTable.Keys())
        AppendLine(handler, PickerShow, {{"Column", name}});
    AppendLines(handler, ShowTail, keys);

    texts.Unit = ReplaceTokens(texts.Unit, {{QStringLiteral("{PublicFunction}"), publicBlock},
                                            {QStringLiteral("{DoFunction}"), handler}});

    return Files(QStringLiteral("Unit") + QString::fromUtf8(Prefix) + Ftblname, texts.Unit, texts.Form);
}

} // namespace vorlan
