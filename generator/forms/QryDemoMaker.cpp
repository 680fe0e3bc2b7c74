#include "forms/QryDemoMaker.h"

#include "forms/ControlSnippets.h"
#include "forms/DfmString.h"
#include "forms/QueryFormTemplates.h"
#include "text/TemplateText.h"

namespace vorlan {

using namespace TemplateText;
using namespace QueryFormTemplates;

namespace {
QString CaptionSource(const QString& Fieldname, const QString& Remark) {
    return IsBlank(Remark) ? Fieldname : Remark;
}

// Unlike the add and modify forms, a column name used as caption is encoded too.
QString Caption(const QString& name, const QString& source) {
    const QString caption = ToDfmString(source);
    return caption.isEmpty() ? name : caption;
}
} // namespace

void TQryDemoMaker::AddLabelEdit(const QString& Fieldname, const QString& Remark) {
    FlbledtTable.Put(Fieldname, new QString(CaptionSource(Fieldname, Remark)));
}

void TQryDemoMaker::AddDateTime(const QString& Fieldname, const QString& Remark) {
    FdatetimeTable.Put(Fieldname, new QString(CaptionSource(Fieldname, Remark)));
}

void TQryDemoMaker::AddSearchBoxes() {
    const QStringList names = FlbledtTable.Keys().mid(0, QueryFormTemplates::SearchBoxes);
    static const QString snippet = EachLine(ControlSnippets::LabeledEdit);
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        AppendSnippet(FDfmDeclare, snippet,
                      {{u"$ControlName$", name},
                       {u"$Left$", DecimalText(SearchBoxLeft(i))},
                       {u"$Top$", DecimalText(SearchBoxTop)},
                       {u"$Width$", DecimalText(SearchBoxWidth)},
                       {u"$Caption$", Caption(name, *FlbledtTable.Get(name))},
                       {u"$Order$", DecimalText(i)}});
        FDfmDeclare += CrLf;
        AppendLine(FPasDeclare, SearchBoxDeclaration, {{"Column", name}});
    }
}

QString TQryDemoMaker::GridColumns() const {
    QString items;
    for (const THashTable<QString>* map : {&FlbledtTable, &FdatetimeTable}) {
        for (const QString& name : map->Keys()) {
            const QString caption = Caption(name, *map->Get(name));
            AppendLines(items, GridColumn,
                        {{"Column", name},
                         {"Caption", caption},
                         {"Width", QString::number(GridWidthPerUnit * caption.size())}});
        }
    }
    // The first item follows "Columns = <" and the closing bracket the last "end", on their lines.
    items.chop(CrLf.size());
    return items;
}

QString TQryDemoMaker::Handlers() const {
    const bool hasIntegerKey = !FkeyField.isEmpty();
    const bool hasStringKey = !FGuidField.isEmpty();
    const std::initializer_list<Placeholder> table{{"Table", Ftblname}};
    QString text = EachLine(AddHandler, table);

    AppendLines(text, ModifyHandlerHead, table);
    if (hasIntegerKey)
        AppendLine(text, GetModelByIntegerKey, {{"Table", Ftblname}, {"Key", FkeyField}});
    else if (hasStringKey)
        AppendLine(text, GetModelByStringKey, {{"Table", Ftblname}, {"Key", FGuidField}});
    // The modify form saves by the key fields it declares: those of names that are not blank.
    if (!IsBlank(FkeyField))
        AppendLine(text, SetIntegerKey, {{"Table", Ftblname}, {"Key", FkeyField}});
    else if (!IsBlank(FGuidField))
        AppendLine(text, SetStringKey, {{"Table", Ftblname}, {"Key", FGuidField}});
    AppendLines(text, ModifyHandlerTail, table);

    AppendLines(text, DeleteHandlerHead, table);
    if (hasIntegerKey)
        AppendLine(text, DeleteByIntegerKey, {{"Table", Ftblname}, {"Key", FkeyField}});
    else if (hasStringKey)
        AppendLine(text, DeleteByStringKey, {{"Table", Ftblname}, {"Key", FGuidField}});
    AppendLines(text, DeleteHandlerTail, table);

    AppendLines(text, QueryHandlerHead, table);
    for (const QString& name : FlbledtTable.Keys().mid(0, QueryFormTemplates::SearchBoxes))
        AppendLines(text, SearchCondition, {{"Column", name}});
    AppendLines(text, QueryHandlerTail, table);
    return text;
}

GeneratedFiles TQryDemoMaker::MakeDemo() {
    const QString unitname = QString::fromUtf8(Prefix) + Ftblname;
    static const QString formTemplate = Joined(Form);
    static const QString unitTemplate = Joined(Unit);
    QString form = ReplaceTokens(
        formTemplate, {{QStringLiteral("$Unitname$"), unitname}, {QStringLiteral("$Caption$"), unitname}});
    QString unit =
        ReplaceTokens(unitTemplate, {{QStringLiteral("$Unitname$"), unitname},
                                     {QStringLiteral("{TopUse}"), Fill(TopUse, {{"Table", Ftblname}})}});

    FDfmDeclare.clear();
    FPasDeclare.clear();
    AddSearchBoxes();
    unit = ReplaceTokens(unit, {{QStringLiteral("{pasDeclare}"), FPasDeclare}});
    form = ReplaceTokens(
        form, {{QStringLiteral("{findcontrol}"), FDfmDeclare}, {QStringLiteral("{Event}"), QString()}});
    form = ReplaceTokens(form, {{QStringLiteral("{item}"), GridColumns()}});
    unit = ReplaceTokens(unit, {{QStringLiteral("{DoFunction}"), Handlers()}});

    return Files(QString::fromUtf8(FilePrefix) + Ftblname, unit, form);
}

} // namespace vorlan
