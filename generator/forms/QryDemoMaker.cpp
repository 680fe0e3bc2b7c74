/*
 * Builds the query form of one table as two texts, the form description and the unit, from
 * QueryFormTemplates. Columns arrive through AddLabelEdit and AddDateTime and are kept only as
 * pointers, so each TDField must outlive the maker until MakeDemo runs. MakeDemo refills
 * FDfmDeclare and FPasDeclare through AddSearchBoxes, then fills the form with them and
 * GridColumns, and the unit with them and Handlers. Search boxes and query conditions both come
 * from SearchFields, so they stay in step.
 */
#include "forms/QryDemoMaker.h"

#include "forms/ControlSnippets.h"
#include "forms/DfmString.h"
#include "forms/FormKeys.h"
#include "forms/QueryFormTemplates.h"
#include "model/ColumnRoles.h"
#include "text/NameForms.h"
#include "text/TemplateText.h"
#include "units/KeyExpressions.h"

namespace vorlan {

using namespace TemplateText;
using namespace QueryFormTemplates;

namespace {
// Unlike the add and modify forms, a column name used as caption is encoded too; a blank name
// is quoted, as a form string cannot be empty.
QString Caption(const TDField& field) {
    const QString caption = ToDfmString(IsBlank(field.Remark()) ? field.FieldName() : field.Remark());
    return caption.isEmpty() ? EditCaption(field.FieldName(), QString()) : caption;
}
} // namespace

void TQryDemoMaker::AddLabelEdit(const TDField& field) {
    // Keeps only the address; the order of these calls is the order of the grid's columns and of
    // the candidates for search boxes.
    FlbledtFields.append(&field);
}

void TQryDemoMaker::AddDateTime(const TDField& field) {
    FdatetimeFields.append(&field);
}

QList<const TDField*> TQryDemoMaker::SearchFields() const {
    QList<const TDField*> fields;
    // Scans every column but appends only while fewer than SearchBoxes are taken, and byte columns
    // use no slot: with columns A (bytes), B, C, D, E, F the result is B, C, D, E.
    for (const TDField* field : FlbledtFields)
        if (fields.size() < SearchBoxes && !HoldsBytes(field->Dtype()))
            fields.append(field);
    return fields;
}

void TQryDemoMaker::AddSearchBoxes() {
    const QList<const TDField*> fields = SearchFields();
    // The index counts only chosen columns, so boxes sit side by side with no gaps: i = 2 gives
    // Left 100 + 200 * 2 = 500 and Order 2.
    for (int i = 0; i < fields.size(); ++i) {
        const TDField& field = *fields[i];
        AppendLines(FDfmDeclare, ControlSnippets::LabeledEdit,
                    {{"ColumnId", field.Ident()},
                     {"Left", DecimalText(SearchBoxLeft(i))},
                     {"Top", DecimalText(SearchBoxTop)},
                     {"Width", DecimalText(SearchBoxWidth)},
                     {"Caption", Caption(field)},
                     {"Order", DecimalText(i)}});
        FDfmDeclare += CrLf;
        AppendLine(FPasDeclare, SearchBoxDeclaration, {{"ColumnId", field.Ident()}});
    }
}

QString TQryDemoMaker::GridColumns() const {
    QString items;
    // Labelled-edit columns come first, then date-time columns, each group in arrival order;
    // date-time columns get grid columns but never search boxes.
    for (const QList<const TDField*>* fields : {&FlbledtFields, &FdatetimeFields}) {
        for (const TDField* field : *fields) {
            const QString caption = Caption(*field);
            // Width is measured on the encoded caption: a caption of 8 code units gives 5 * 8 =
            // 40.
            AppendLines(items, GridColumn,
                        {{"ColumnText", NameForms::Text(*field)},
                         {"Caption", caption},
                         {"Width", DecimalText(GridWidthPerUnit * int(caption.size()))}});
        }
    }
    // The first item follows "Columns = <" and the closing bracket the last "end", on their lines.
    items.chop(CrLf.size());
    return items;
}

QString TQryDemoMaker::Handlers() const {
    const std::initializer_list<Placeholder> table{{"TableId", FTable->Ident()}};
    // The modify form is loaded, told its key and deleted by the auto-increment key when there is
    // one, else by the other key, each through the logic unit's functions of that key.
    const TDField* key = FkeyField ? FkeyField : FGuidField;
    // A key may span several columns; without any key both lists stay empty and keyBy is empty.
    const QList<const TDField*> columns = key ? KeyColumns(*FTable, key) : QList<const TDField*>();
    const QString keyBy = key ? KeyFunctionSuffix(*FTable, key) : QString();
    QString keyValues, setKeys;
    for (const TDField* column : columns) {
        const QString keyRef = NameForms::Ref(*column);
        const QString keyText = NameForms::Text(*column);
        const QString keyAccessor = FormKeyOf(*column).Accessor;
        const std::initializer_list<Placeholder> byColumn{{"TableId", FTable->Ident()},
                                                          {"KeyRef", keyRef},
                                                          {"KeyText", keyText},
                                                          {"KeyAccessor", keyAccessor}};
        // The separator goes only between values, so key columns X and Y give X's value, a comma,
        // then Y's value.
        if (!keyValues.isEmpty())
            keyValues += QLatin1String(KeyValueSeparator);
        FillInto(keyValues, KeyValue, byColumn);
        AppendLine(setKeys, SetKey, byColumn);
    }
    const std::initializer_list<Placeholder> byKey{
        {"TableId", FTable->Ident()}, {"KeyBy", keyBy}, {"KeyValues", keyValues}};

    // Handlers are written in a fixed order: add, modify, delete, query. Without a key, modify
    // only shows a message and delete gets no DeleteByKey line, but still deletes through the
    // query.
    QString text = EachLine(AddHandler, table);
    if (key) {
        AppendLines(text, ModifyHandlerHead, table);
        AppendLine(text, GetModelByKey, byKey);
        text += setKeys;
        AppendLines(text, ModifyHandlerTail, table);
    } else {
        AppendLines(text, ModifyHandlerWithoutKey, table);
    }

    AppendLines(text, DeleteHandlerHead, table);
    if (key)
        AppendLine(text, DeleteByKey, byKey);
    AppendLines(text, DeleteHandlerTail, table);

    AppendLines(text, QueryHandlerHead, table);
    // SearchFields is evaluated again, so the conditions name exactly the boxes AddSearchBoxes
    // declared, in the same order.
    for (const TDField* field : SearchFields())
        AppendLines(text, SearchCondition,
                    {{"ColumnId", field->Ident()},
                     {"ColumnRef", NameForms::Ref(*field)},
                     {"ColumnSql", NameForms::Sql(*field)}});
    AppendLines(text, QueryHandlerTail, table);
    return text;
}

GeneratedFiles TQryDemoMaker::MakeDemo() {
    // Clearing first lets MakeDemo be called again without repeating the search boxes.
    FDfmDeclare.clear();
    FPasDeclare.clear();
    AddSearchBoxes();

    // Every template is filled in one pass, so no name or caption is ever read as a token.
    const QString prefix = QString::fromUtf8(Prefix);
    const QString& tableId = FTable->Ident();
    QString form = EachLine(Form, {{"Prefix", prefix},
                                   {"TableId", tableId},
                                   {"TableText", NameForms::TableText(*FTable)},
                                   {"findcontrol", FDfmDeclare},
                                   {"Event", QStringView()},
                                   {"item", GridColumns()}});
    // The last template line has no line end of its own, so the CR LF the fill put after it is
    // removed; the unit is trimmed the same way.
    form.chop(CrLf.size());
    QString unit = EachLine(Unit, {{"Prefix", prefix},
                                   {"TableId", tableId},
                                   {"TopUse", Fill(TopUse, {{"TableId", tableId}})},
                                   {"pasDeclare", FPasDeclare},
                                   {"DoFunction", Handlers()}});
    unit.chop(CrLf.size());

    return Files(QString::fromUtf8(FilePrefix) + tableId, unit, form);
}

} // namespace vorlan
