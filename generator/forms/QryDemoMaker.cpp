#include "QryDemoMaker.h"

#include "ControlSnippets.h"
#include "DfmString.h"
#include "QueryFormTemplates.h"
#include "TemplateText.h"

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
        FPasDeclare += Line(SearchBoxDeclaration, {Ftblname, name});
    }
}

QString TQryDemoMaker::GridColumns() const {
    QString items;
    for (const THashTable<QString>* map : {&FlbledtTable, &FdatetimeTable}) {
        for (const QString& name : map->Keys()) {
            const QString caption = Caption(name, *map->Get(name));
            items += EachLine(GridColumn,
                              {Ftblname, name, caption, QString::number(GridWidthPerUnit * caption.size())});
        }
    }
    // The first item follows "Columns = <" and the closing bracket the last "end", on their lines.
    items.chop(CrLf.size());
    return items;
}

QString TQryDemoMaker::Handlers() const {
    const bool hasIntegerKey = !FkeyField.isEmpty();
    const bool hasStringKey = !FGuidField.isEmpty();
    const QStringList table{Ftblname};
    QString text = EachLine(AddHandler, table);

    text += EachLine(ModifyHandlerHead, table);
    if (hasIntegerKey)
        text += Line(GetModelByIntegerKey, {Ftblname, FkeyField});
    else if (hasStringKey)
        text += Line(GetModelByStringKey, {Ftblname, FGuidField});
    // The modify form saves by the key fields it declares: those of names that are not blank.
    if (!IsBlank(FkeyField))
        text += Line(SetIntegerKey, {Ftblname, FkeyField});
    else if (!IsBlank(FGuidField))
        text += Line(SetStringKey, {Ftblname, FGuidField});
    text += EachLine(ModifyHandlerTail, table);

    text += EachLine(DeleteHandlerHead, table);
    if (hasIntegerKey)
        text += Line(DeleteByIntegerKey, {Ftblname, FkeyField});
    else if (hasStringKey)
        text += Line(DeleteByStringKey, {Ftblname, FGuidField});
    text += EachLine(DeleteHandlerTail, table);

    text += EachLine(QueryHandlerHead, table);
    for (const QString& name : FlbledtTable.Keys().mid(0, QueryFormTemplates::SearchBoxes))
        text += EachLine(SearchCondition, {Ftblname, name});
    text += EachLine(QueryHandlerTail, table);
    return text;
}

void TQryDemoMaker::MakeDemo() {
    const QString unitname = QString::fromUtf8(Prefix) + Ftblname;
    QString form = ReplaceTokens(
        Joined(Form), {{QStringLiteral("$Unitname$"), unitname}, {QStringLiteral("$Caption$"), unitname}});
    QString unit = ReplaceTokens(Joined(Unit), {{QStringLiteral("$Unitname$"), unitname},
                                                {QStringLiteral("{TopUse}"), Fill(TopUse, {Ftblname})}});

    FDfmDeclare.clear();
    FPasDeclare.clear();
    AddSearchBoxes();
    unit = ReplaceTokens(unit, {{QStringLiteral("{pasDeclare}"), FPasDeclare}});
    form = ReplaceTokens(
        form, {{QStringLiteral("{findcontrol}"), FDfmDeclare}, {QStringLiteral("{Event}"), QString()}});
    form = ReplaceTokens(form, {{QStringLiteral("{item}"), GridColumns()}});
    unit = ReplaceTokens(unit, {{QStringLiteral("{DoFunction}"), Handlers()}});

    const QString fileName = QString::fromUtf8(FilePrefix) + Ftblname;
    Save(fileName + QStringLiteral(".pas"), unit);
    Save(fileName + QStringLiteral(".dfm"), form);
}
