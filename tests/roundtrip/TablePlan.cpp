/*
 * Plans the round trip of one served table against its model table: each column gets a ColumnTrip
 * holding what the add and modify forms enter (PlanColumn) and what the server's default stores,
 * then one column is chosen for each probe (search, non-number, too long, missing, uncheck,
 * modify) and the DeleteModel overload whose parameters locate a row. PlanKey and the probe
 * choices read plan.columns, so PlanTable fills it first; ExpectedAfterAdd turns a finished plan
 * into the row a second connection should read after the add.
 */
#include "roundtrip/TablePlan.h"

#include "model/FieldType.h"
#include "model/Table_Model.h"
#include "tds/ColumnAssignment.h"
#include "tds/RowRules.h"
#include "tds/ValueConversion.h"
#include "tds/ValueText.h"
#include "text/NameForms.h"

#include <QRegularExpression>

namespace vorlan::roundtrip {

namespace {
using tds::SqlType;

bool IsPicker(const TDField& field) {
    return field.Dtype() == FieldType::ftDate || field.Dtype() == FieldType::ftDateTime;
}

// Only the char and varchar kinds with a positive length count, so an unbounded column never
// becomes the too-long probe.
bool IsBoundedText(const tds::DeclaredType& type) {
    const bool text = type.type == SqlType::Char || type.type == SqlType::VarChar ||
                      type.type == SqlType::NChar || type.type == SqlType::NVarChar;
    return text && type.length > 0;
}

// Types SQL Server cannot compare with "=": a search on them is refused (402).
bool Comparable(SqlType type) {
    return type != SqlType::Text && type != SqlType::NText && type != SqlType::Image && type != SqlType::Xml;
}

// Names match with the table's collation: under a case-insensitive one, a column "id" is the key
// "ID".
bool IsKey(const tds::FixtureTable& served, const tds::FixtureColumn& column) {
    for (const QString& key : served.primaryKey)
        if (key.compare(column.name, served.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

// A CR or LF that is not part of a CR LF: TStrings, which holds a query's SQL, makes it a CR LF.
bool HasLoneLineBreak(const QString& name) {
    // Each CR LF accounts for one CR and one LF: "a\r\nb" gives 2 == 2, while "a\nb" gives 1 != 0
    // and "a\n\r" gives 2 != 0.
    return name.count(u'\r') + name.count(u'\n') != 2 * name.count(QStringLiteral("\r\n"));
}

bool IsPickerType(SqlType type) {
    return type == SqlType::Date || type == SqlType::DateTime || type == SqlType::SmallDateTime ||
           type == SqlType::DateTime2 || type == SqlType::DateTimeOffset;
}

namespace {
// What the column holds when an INSERT leaves it out, as a second connection reads it.
std::optional<std::optional<QString>> DefaultStored(const tds::FixtureColumn& column,
                                                    const tds::FixtureTable& served,
                                                    const tds::FixtureDatabase& database) {
    // The outer optional is empty when there is no default or it cannot be stored; otherwise it
    // holds ValueText's reading. The default is assigned as an INSERT would, with the database's
    // date format and code page.
    if (!column.defaultValue)
        return std::nullopt;
    const tds::ConversionContext context{database.dateFormat, database.codePage.get()};
    const tds::Conversion stored = tds::Assign(tds::TypeLiteral(*column.defaultValue, *database.codePage),
                                               column, tds::ThreePartName(database.name, served), context);
    if (stored.error)
        return std::nullopt;
    return tds::ValueText(stored.value, column.declared);
}

// One DeleteModel of the logic unit: its parameters' names and types.
struct KeyFunction {
    QStringList names;
    QStringList types;
};

// One KeyFunction per overload declared as "Function DeleteModel(...):boolean;" in any letter
// case; parameters split at ";" and each at its last ":", so "AID: Integer; AName: string" gives
// names AID, AName and types Integer, string.
QList<KeyFunction> DeleteModels(const QString& bllText) {
    static const QRegularExpression declaration(QStringLiteral(R"(Function DeleteModel\(([^)]*)\):boolean;)"),
                                                QRegularExpression::CaseInsensitiveOption);
    QList<KeyFunction> functions;
    for (const QRegularExpressionMatch& match : declaration.globalMatch(bllText)) {
        KeyFunction function;
        for (const QString& parameter : match.captured(1).split(u';')) {
            const qsizetype colon = parameter.lastIndexOf(u':');
            function.names << parameter.left(colon).trimmed();
            function.types << parameter.mid(colon + 1).trimmed();
        }
        functions << function;
    }
    return functions;
}

// The columns DeleteModel takes, by its parameters' names, of the overload whose columns a second
// connection can read (no CLR value), the primary key's before another's; a single parameter that
// names no column is the model's first key.
void PlanKey(TablePlan& plan, const TDTable& table, const QString& bllText) {
    // With no DeleteModel in the unit, locate stays empty.
    const QList<KeyFunction> functions = DeleteModels(bllText);
    if (functions.isEmpty())
        return;
    // Index of the column whose model field's NameForms::Ref equals the parameter name in any
    // letter case, or -1.
    const auto columnOf = [&plan](const QString& name) {
        for (qsizetype i = 0; i < plan.columns.size(); ++i)
            if (NameForms::Ref(*plan.columns[i].field).compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    };
    const KeyFunction* chosen = &functions.front();
    int chosenRank = -1;
    for (const KeyFunction& function : functions) {
        bool primary = function.names.size() == plan.served->primaryKey.size();
        bool readable = true;
        for (const QString& name : function.names) {
            const int column = columnOf(name);
            primary = primary && column >= 0 && IsKey(*plan.served, *plan.columns[column].column);
            readable =
                readable && (column < 0 || !tds::SqlTypes::IsClr(plan.columns[column].column->declared.type));
        }
        // A readable overload (2) outranks one matching the primary key (1), and one that is both
        // scores 3; a parameter naming no column counts as readable but not primary. Ties keep the
        // earlier overload.
        const int rank = (readable ? 2 : 0) + (primary ? 1 : 0);
        if (rank > chosenRank) {
            chosen = &function;
            chosenRank = rank;
        }
    }
    QList<int> columns;
    for (const QString& name : chosen->names)
        columns << columnOf(name);
    // A single parameter that names no column stands for the model's first key field.
    if (columns.size() == 1 && columns.front() < 0 && !table.KeyFields().isEmpty())
        columns.front() = int(table.Fields().indexOf(table.KeyFields().front()));
    // Any other unmatched name leaves locate and keyTypes empty.
    if (columns.contains(-1))
        return;
    plan.locate = columns;
    plan.keyTypes = chosen->types;
}
} // namespace

TablePlan PlanTable(const TDTable& table, const tds::FixtureTable& served,
                    const tds::FixtureDatabase& database, const QString& bllText) {
    TablePlan plan;
    plan.table = &table;
    plan.served = &served;
    // A lone line break in the table's name or any column's skips the whole table before any
    // column is planned.
    bool lineBreak = HasLoneLineBreak(served.name);
    for (const tds::FixtureColumn& column : served.columns)
        lineBreak = lineBreak || HasLoneLineBreak(column.name);
    if (lineBreak) {
        plan.skipped =
            QStringLiteral("a name of it holds a lone line break, which TADOQuery.SQL (a TStrings) "
                           "turns into CR LF: the generated SQL names no such object");
        return plan;
    }
    const QList<TDField*> fields = table.Fields();
    // Model fields and served columns pair by position, so their counts must agree.
    if (fields.size() != served.columns.size()) {
        plan.skipped = QStringLiteral("the model has %1 columns, the server %2")
                           .arg(fields.size())
                           .arg(served.columns.size());
        return plan;
    }
    // Separate counters alternate per kind: pickers leave the 2nd, 4th, ... empty, defaulted
    // columns the 1st, 3rd, ..., all others the 2nd, 4th, .... Key and server-filled columns are
    // never left empty and advance no counter; three date columns give typed, empty, typed.
    int numbers = 0;
    int pickers = 0;
    int defaults = 0;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const tds::FixtureColumn& column = served.columns[i];
        const bool picker = IsPicker(*fields[i]);
        const std::optional<std::optional<QString>> defaultStored = DefaultStored(column, served, database);
        // Every second date picker (of a nullable column), every second other defaulted column and
        // every second number (of a nullable column) is left empty: the server's default or NULL.
        bool leaveEmpty = false;
        if (!IsKey(served, column) && !column.FilledByServer()) {
            if (picker)
                leaveEmpty = pickers++ % 2 == 1;
            else if (defaultStored)
                leaveEmpty = defaults++ % 2 == 0;
            else
                leaveEmpty = numbers++ % 2 == 1;
        }
        ColumnTrip trip{fields[i], &column, {}, defaultStored};
        // A server-filled column keeps a default-constructed plan, so the forms enter nothing for
        // it.
        if (!column.FilledByServer())
            trip.plan = PlanColumn(column, picker, leaveEmpty, defaultStored);
        plan.columns.append(trip);
    }
    // The first key column nothing fills: not identity, no typed value, no default, and not a
    // uniqueidentifier.
    for (qsizetype i = 0; i < plan.columns.size() && plan.unfilledKey < 0; ++i) {
        const ColumnTrip& trip = plan.columns[i];
        if (IsKey(served, *trip.column) && !trip.column->identity && !trip.plan.add && !trip.defaultStored &&
            trip.column->declared.type != SqlType::UniqueIdentifier)
            plan.unfilledKey = int(i);
    }
    if (plan.unfilledKey >= 0) {
        const tds::FixtureColumn& key = *plan.columns[plan.unfilledKey].column;
        plan.note = QStringLiteral("the add form gives its key column %1 (%2) no value, so the server "
                                   "refuses the add (515); the row there before is modified and deleted")
                        .arg(key.name, tds::SqlTypes::Name(key.declared.type));
    }
    // PlanKey runs here because it matches names against plan.columns, now complete.
    PlanKey(plan, table, bllText);
    for (qsizetype i = 0; i < plan.columns.size(); ++i) {
        const ColumnTrip& trip = plan.columns[i];
        const bool key = IsKey(served, *trip.column);
        // An input starting with "@" is not text typed into an edit (pickers use it, as
        // pickerSoFar shows), so it cannot be the search, non-number or too-long probe.
        const bool typed =
            trip.plan.add && !trip.plan.add->input.isEmpty() && !trip.plan.add->input.startsWith(u'@');
        if (plan.search < 0 && typed && Comparable(trip.column->declared.type))
            plan.search = int(i);
        if (plan.notANumber < 0 && typed && tds::SqlTypes::IsNumber(trip.column->declared.type))
            plan.notANumber = int(i);
        // With the key left NULL, the server's other refusals would compete with 515.
        const bool refusable = plan.unfilledKey < 0;
        if (plan.tooLong < 0 && refusable && typed && IsBoundedText(trip.column->declared))
            plan.tooLong = int(i);
        // A key column only when no other column will do.
        const bool required = refusable && typed && !trip.column->nullable && !trip.defaultStored &&
                              tds::SqlTypes::IsNumber(trip.column->declared.type);
        // A key column is taken only until a non-key one qualifies: with a required key ID before
        // a required Qty, missing moves from ID to Qty.
        if (required && (plan.missing < 0 || (IsKey(served, *plan.columns[plan.missing].column) && !key)))
            plan.missing = int(i);
        if (plan.uncheck < 0 && !key && trip.column->nullable && trip.plan.add &&
            trip.plan.add->input.startsWith(u'@'))
            plan.uncheck = int(i);
        // An edit rather than a picker: the edit's own change flag decides what is saved.
        const bool pickerSoFar =
            plan.modify >= 0 && plan.columns[plan.modify].plan.modify->input.startsWith(u'@');
        // The first non-key column with a modify step wins, unless it is a picker and a later
        // column is an edit, which then replaces it for good.
        if (!key && trip.plan.modify &&
            (plan.modify < 0 || (pickerSoFar && !trip.plan.modify->input.startsWith(u'@'))))
            plan.modify = int(i);
    }
    // With a key of several columns, sharedKey tells whether the first locating column gets a
    // typed, stored value, the one seed rows share with the added record.
    if (served.primaryKey.size() > 1 && !plan.locate.isEmpty()) {
        const ColumnTrip& first = plan.columns[plan.locate.front()];
        plan.sharedKey = first.plan.add && !first.plan.add->input.isEmpty() && first.plan.add->stored;
    }
    return plan;
}

// An empty outer optional means the cell is not compared: identity, server-filled, CLR and
// uniqueidentifier key columns. Otherwise a typed value's stored text wins over the default's, and
// a column with neither is expected NULL.
QList<std::optional<std::optional<QString>>> ExpectedAfterAdd(const TablePlan& plan) {
    QList<std::optional<std::optional<QString>>> row;
    for (const ColumnTrip& trip : plan.columns) {
        if (trip.column->identity || trip.column->FilledByServer() ||
            tds::SqlTypes::IsClr(trip.column->declared.type) ||
            (trip.column->declared.type == SqlType::UniqueIdentifier && IsKey(*plan.served, *trip.column)))
            row.append(std::nullopt);
        else if (trip.plan.add)
            row.append(trip.plan.add->stored);
        else if (trip.defaultStored)
            row.append(*trip.defaultStored);
        else
            row.append(std::optional<QString>());
    }
    return row;
}

} // namespace vorlan::roundtrip
