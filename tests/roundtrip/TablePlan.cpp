#include "roundtrip/TablePlan.h"

#include "model/FieldType.h"
#include "model/Table_Model.h"

#include <QRegularExpression>

namespace vorlan::roundtrip {

namespace {
using tds::SqlType;

bool IsPicker(const TDField& field) {
    return field.Dtype() == FieldType::ftDate || field.Dtype() == FieldType::ftDateTime;
}

bool IsBoundedText(const tds::DeclaredType& type) {
    const bool text = type.type == SqlType::Char || type.type == SqlType::VarChar ||
                      type.type == SqlType::NChar || type.type == SqlType::NVarChar;
    return text && type.length > 0;
}

// Types SQL Server cannot compare with "=": a search on them is refused (402).
bool Comparable(SqlType type) {
    return type != SqlType::Text && type != SqlType::NText && type != SqlType::Image && type != SqlType::Xml;
}

bool IsKey(const tds::FixtureTable& served, const tds::FixtureColumn& column) {
    for (const QString& key : served.primaryKey)
        if (key.compare(column.name, served.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

// A CR or LF that is not part of a CR LF: TStrings, which holds a query's SQL, makes it a CR LF.
bool HasLoneLineBreak(const QString& name) {
    return name.count(u'\r') + name.count(u'\n') != 2 * name.count(QStringLiteral("\r\n"));
}

TablePlan PlanTable(const TDTable& table, const tds::FixtureTable& served, const QString& bllText) {
    TablePlan plan;
    plan.table = &table;
    plan.served = &served;
    bool lineBreak = HasLoneLineBreak(served.name);
    for (const tds::FixtureColumn& column : served.columns)
        lineBreak = lineBreak || HasLoneLineBreak(column.name);
    if (lineBreak) {
        plan.skipped =
            QStringLiteral("a name of it holds a lone line break, which TADOQuery.SQL (a TStrings) "
                           "turns into CR LF");
        return plan;
    }
    for (const tds::FixtureColumn& column : served.columns)
        if (column.declared.type == SqlType::DateTimeOffset || column.declared.type == SqlType::SqlVariant) {
            plan.skipped = QStringLiteral("SQLdb, which the ADO stand-in runs on, reads no %1 column (%2)")
                               .arg(tds::SqlTypes::Name(column.declared.type), column.name);
            return plan;
        }
    if (served.primaryKey.size() > 1) {
        plan.skipped = QStringLiteral("its key has %1 columns").arg(served.primaryKey.size());
        return plan;
    }
    const QList<TDField*> fields = table.Fields();
    if (fields.size() != served.columns.size()) {
        plan.skipped = QStringLiteral("the model has %1 columns, the server %2")
                           .arg(fields.size())
                           .arg(served.columns.size());
        return plan;
    }
    int numbers = 0;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const tds::FixtureColumn& column = served.columns[i];
        if (column.FilledByServer()) {
            plan.skipped = QStringLiteral("the server fills its column %1").arg(column.name);
            return plan;
        }
        // Every second number of a nullable column is left empty.
        const bool leaveEmpty = !IsKey(served, column) && (numbers++ % 2 == 1);
        plan.columns.append({fields[i], &column, PlanColumn(column, IsPicker(*fields[i]), leaveEmpty)});
    }
    const bool enterable = std::any_of(plan.columns.begin(), plan.columns.end(),
                                       [](const ColumnTrip& trip) { return trip.plan.add.has_value(); });
    if (!enterable) {
        plan.skipped = QStringLiteral("the server fills every column the user could enter");
        return plan;
    }
    for (const ColumnTrip& trip : plan.columns)
        if (IsKey(served, *trip.column) && !trip.column->identity && !trip.plan.add &&
            trip.column->declared.type != SqlType::UniqueIdentifier) {
            plan.skipped = QStringLiteral("the add form has no edit for its key column %1 (%2)")
                               .arg(trip.column->name, tds::SqlTypes::Name(trip.column->declared.type));
            return plan;
        }
    const QList<TDField*> keys = table.KeyFields();
    if (!keys.isEmpty())
        plan.locate = int(fields.indexOf(keys.front()));
    for (qsizetype i = 0; i < plan.columns.size(); ++i) {
        const ColumnTrip& trip = plan.columns[i];
        const bool key = IsKey(served, *trip.column);
        const bool typed =
            trip.plan.add && !trip.plan.add->input.isEmpty() && !trip.plan.add->input.startsWith(u'@');
        if (plan.search < 0 && typed && Comparable(trip.column->declared.type))
            plan.search = int(i);
        if (plan.notANumber < 0 && typed && tds::SqlTypes::IsNumber(trip.column->declared.type))
            plan.notANumber = int(i);
        if (plan.tooLong < 0 && typed && IsBoundedText(trip.column->declared))
            plan.tooLong = int(i);
        // An edit rather than a picker: the edit's own change flag decides what is saved.
        const bool pickerSoFar =
            plan.modify >= 0 && plan.columns[plan.modify].plan.modify->input.startsWith(u'@');
        if (!key && trip.plan.modify &&
            (plan.modify < 0 || (pickerSoFar && !trip.plan.modify->input.startsWith(u'@'))))
            plan.modify = int(i);
    }
    static const QRegularExpression deleteModel(
        QStringLiteral(R"(Function DeleteModel\([^:]*:([A-Za-z0-9_]+)\):boolean;)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = deleteModel.match(bllText);
    if (match.hasMatch())
        plan.deleteKeyType = match.captured(1);
    return plan;
}

QList<std::optional<std::optional<QString>>> ExpectedAfterAdd(const TablePlan& plan) {
    QList<std::optional<std::optional<QString>>> row;
    for (const ColumnTrip& trip : plan.columns) {
        if (trip.column->identity || tds::SqlTypes::IsClr(trip.column->declared.type) ||
            (trip.column->declared.type == SqlType::UniqueIdentifier && IsKey(*plan.served, *trip.column)))
            row.append(std::nullopt);
        else if (trip.plan.add)
            row.append(trip.plan.add->stored);
        else
            row.append(std::optional<QString>());
    }
    return row;
}

} // namespace vorlan::roundtrip
