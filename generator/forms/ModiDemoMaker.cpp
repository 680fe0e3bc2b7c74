#include "ModiDemoMaker.h"

#include "DfmString.h"
#include "ModifyFormTemplates.h"
#include "TemplateText.h"

using namespace TemplateText;

void TModiDemoMaker::MakeDemo() {
    using namespace ModifyFormTemplates;
    FormTexts texts =
        MakeFormTexts(QString::fromUtf8(Prefix), QString::fromUtf8(SaveControlName),
                      QString::fromUtf8(SaveEvent), QString::fromUtf8(FormEvent), EachLine(Declarations));

    // A key is declared, and used, only when the table has one; a blank name cannot be declared.
    const bool hasIntegerKey = !IsBlank(FkeyField);
    const bool hasStringKey = !IsBlank(FGuidField);
    const QStringList keys{Ftblname, FkeyField, FGuidField};

    QString publicBlock = Fill(PublicModel, keys);
    if (hasIntegerKey)
        publicBlock += Fill(PublicIntegerKey, keys);
    if (hasStringKey)
        publicBlock += Fill(PublicStringKey, keys);

    QString handler = EachLine(SaveHead, keys);
    for (const QString& name : FlbledtTable.Keys())
        AppendLine(handler, EditAssignment, {Ftblname, name});
    for (const QString& name : FdatetimeTable.Keys())
        AppendLine(handler, PickerAssignment, {Ftblname, name});
    if (hasIntegerKey && hasStringKey)
        AppendLines(handler, UpdateByBothKeys, keys);
    else if (hasIntegerKey)
        AppendLines(handler, UpdateByIntegerKey, keys);
    else if (hasStringKey)
        AppendLines(handler, UpdateByStringKey, keys);
    AppendLines(handler, HandlerTail, keys);
    AppendLines(handler, ShowHead, keys);
    for (const QString& name : FlbledtTable.Keys())
        AppendLine(handler, EditShow, {Ftblname, name});
    for (const QString& name : FdatetimeTable.Keys())
        AppendLine(handler, PickerShow, {Ftblname, name});
    AppendLines(handler, ShowTail, keys);

    texts.Unit = ReplaceTokens(texts.Unit, {{QStringLiteral("{PublicFunction}"), publicBlock},
                                            {QStringLiteral("{DoFunction}"), handler}});

    const QString fileName = QStringLiteral("Unit") + QString::fromUtf8(Prefix) + Ftblname;
    Save(fileName + QStringLiteral(".pas"), texts.Unit);
    Save(fileName + QStringLiteral(".dfm"), texts.Form);
}
