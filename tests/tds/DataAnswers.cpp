/*
 * Checks and runs one parsed INSERT, SELECT, UPDATE or DELETE on a fixture table's stored rows. It
 * returns a server message, a row count, or a result set. AnswerData makes the checks in a fixed
 * order, records the table in the session's journal, and hands the statement to Insert, Update,
 * Delete or Select. Insert and Update build new rows and counters on copies and store them only
 * when no error arose, so a failure leaves the table as it was, except for an identity value a
 * failed insert draws. Matching applies the WHERE clause for Update, Delete and Select. Given
 * types literals with the session's date format and the database's code page.
 */
#include "tds/DataAnswers.h"

#include "tds/ConditionEvaluation.h"
#include "tds/ProbeColumns.h"
#include "tds/ServerMessages.h"
#include "tds/ValueComparison.h"

#include <algorithm>

namespace vorlan::tds {

namespace {
using Kind = Statement::Kind;

// Message numbers the answers below return; each name gives the check that raises it.
constexpr qint32 MoreColumnsThanValues = 109;
constexpr qint32 FewerColumnsThanValues = 110;
constexpr qint32 IdentityInsertOff = 544;
constexpr qint32 IdentityUpdate = 8102;
constexpr qint32 ComputedColumn = 271;
constexpr qint32 TimestampUpdate = 272;
constexpr qint32 TimestampInsert = 273;
constexpr qint32 GeneratedAlwaysInsert = 13536;
constexpr qint32 GeneratedAlwaysUpdate = 13537;
constexpr qint32 NullNotAllowed = 515;
constexpr qint32 Truncated = 2628;

// An outcome that carries only the error; its other fields keep their defaults.
StatementOutcome Failure(const ServerMessage& error) {
    StatementOutcome outcome;
    outcome.error = error;
    return outcome;
}

// Builds the message with state 1 and, unless a severity is passed, severity 16; the
// count-mismatch messages pass 15.
StatementOutcome Failure(qint32 number, const QString& text, quint8 severity = 16) {
    return Failure(ServerMessage{number, 1, severity, text, {}});
}

// The row count goes out as an unsigned 64-bit number; callers pass 1 or a list size, so it is
// never negative.
StatementOutcome Changed(quint16 command, qsizetype rows) {
    StatementOutcome outcome;
    outcome.command = command;
    outcome.rowCount = quint64(rows);
    return outcome;
}

// Columns that no statement may give a value: computed, timestamp and period columns.
std::optional<ServerMessage> NotSettable(const FixtureColumn& column, const FixtureTable& table,
                                         const FixtureDatabase& database, bool insert) {
    // The checks run in this order, so a computed column reports the computed-column message
    // before any other rule is looked at.
    if (column.computed)
        return ServerMessage{
            ComputedColumn,
            1,
            16,
            QStringLiteral("The column \"%1\" cannot be modified because it is either a computed "
                           "column or is the result of a UNION operator.")
                .arg(column.name),
            {}};
    // Timestamp and GENERATED ALWAYS columns each have one number for INSERT and another for
    // UPDATE, chosen by insert.
    if (column.declared.type == SqlType::Timestamp)
        return insert ? ServerMessage{TimestampInsert,
                                      1,
                                      16,
                                      QStringLiteral(
                                          "Cannot insert an explicit value into a timestamp column. Use "
                                          "INSERT with a column list to exclude the timestamp column, or "
                                          "insert a DEFAULT into the timestamp column."),
                                      {}}
                      : ServerMessage{
                            TimestampUpdate, 1, 16, QStringLiteral("Cannot update a timestamp column."), {}};
    // Any Generated kind but No refuses a value; the message names the table by its three-part
    // name.
    if (column.generatedAlways != FixtureColumn::Generated::No)
        return insert ? ServerMessage{GeneratedAlwaysInsert,
                                      1,
                                      16,
                                      QStringLiteral(
                                          "Cannot insert an explicit value into a GENERATED ALWAYS column "
                                          "in table '%1'. Use INSERT with a column list to exclude the "
                                          "GENERATED ALWAYS column, or insert a DEFAULT into GENERATED "
                                          "ALWAYS column.")
                                          .arg(ThreePartName(database.name, table)),
                                      {}}
                      : ServerMessage{GeneratedAlwaysUpdate,
                                      1,
                                      16,
                                      QStringLiteral("Cannot update GENERATED ALWAYS columns in table '%1'.")
                                          .arg(ThreePartName(database.name, table)),
                                      {}};
    // No message means the column may take a value.
    return std::nullopt;
}

// The values a statement gives its columns, typed as SQL Server types the literals.
QList<GivenValue> Given(const Statement& statement, const FixtureTable& table,
                        const ConversionContext& context) {
    // One entry per named column, in statement order, pairing the column's position in the table
    // with its typed literal.
    QList<GivenValue> given;
    for (qsizetype i = 0; i < statement.columns.size(); ++i)
        given << GivenValue{table.ColumnIndex(statement.columns[i]),
                            TypeLiteral(statement.literals.value(i), *context.codePage)};
    return given;
}

// The positions of the rows the WHERE clause keeps, in order; or the error evaluating it.
std::optional<ServerMessage> Matching(const Statement& statement, const FixtureTable& table,
                                      const FixtureDatabase& database, const ConversionContext& context,
                                      const QList<QList<SqlValue>>& rows, QList<qsizetype>& matched) {
    // Rows are tested in stored order, and the first evaluation error ends the scan. Callers
    // return that error without using the partly filled matched list.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Without a WHERE clause every row matches.
        if (!statement.where) {
            matched << i;
            continue;
        }
        const Evaluation value = Evaluate(*statement.where, table, rows[i], context, database.caseSensitive);
        if (value.error)
            return value.error;
        // Only True keeps a row; any other truth value drops it.
        if (value.truth == Truth::True)
            matched << i;
    }
    return std::nullopt;
}

StatementOutcome Insert(const Statement& statement, const FixtureTable& table,
                        const FixtureDatabase& database, const ConversionContext& context,
                        TableRows& stored) {
    // A copy of the counters, so the stored counters change only when the row is stored.
    RowCounters counters = stored.counters;
    // NewRow builds the full row from the given values, drawing from the copied counters;
    // row.error carries the first failure.
    const BuiltRow row = NewRow(table, database.name, Given(statement, table, context), counters, context);
    // The insert itself fails on a NULL, a truncation or a duplicate key, after drawing its
    // identity value, which SQL Server does not give back.
    const auto drawnIdentity = [&] {
        // Only a table with an identity column draws a value. The draw advances the stored
        // counter, not the copy, so a failed insert uses one up: an identity counter at 5 becomes
        // 6.
        const bool hasIdentity = std::any_of(table.columns.begin(), table.columns.end(),
                                             [](const FixtureColumn& column) { return column.identity; });
        if (hasIdentity)
            ++stored.counters.identity;
    };
    if (row.error) {
        // Only NULL-not-allowed and truncation errors draw a value; any other row error leaves the
        // counter where it was.
        if (row.error->number == NullNotAllowed || row.error->number == Truncated)
            drawnIdentity();
        return Failure(*row.error);
    }
    // The row is appended to a copy, so the duplicate-key check sees the table as it would become,
    // and a failure stores nothing.
    QList<QList<SqlValue>> rows = stored.rows;
    rows << row.values;
    if (const std::optional<ServerMessage> duplicate = DuplicateKey(table, rows, database.caseSensitive)) {
        drawnIdentity();
        return Failure(*duplicate);
    }
    // Rows and counters are stored together, only after every check passed.
    stored.rows = std::move(rows);
    stored.counters = counters;
    return Changed(Command::Insert, 1);
}

StatementOutcome Update(const Statement& statement, const FixtureTable& table,
                        const FixtureDatabase& database, const ConversionContext& context,
                        TableRows& stored) {
    QList<qsizetype> matched;
    if (const std::optional<ServerMessage> error =
            Matching(statement, table, database, context, stored.rows, matched))
        return Failure(*error);
    // The values are typed once and applied to every matched row.
    const QList<GivenValue> given = Given(statement, table, context);
    RowCounters counters = stored.counters;
    QList<QList<SqlValue>> rows = stored.rows;
    // Each matched row is rebuilt in the copy; the first row that fails ends the statement with no
    // row stored.
    for (const qsizetype i : matched) {
        const BuiltRow row = ChangedRow(table, database.name, rows[i], given, counters, context);
        if (row.error)
            return Failure(*row.error);
        rows[i] = row.values;
    }
    // Keys are checked once over the whole changed table. This catches a clash between two updated
    // rows as well as one with an unchanged row.
    if (const std::optional<ServerMessage> duplicate = DuplicateKey(table, rows, database.caseSensitive))
        return Failure(*duplicate);
    stored.rows = std::move(rows);
    stored.counters = counters;
    // The count is every matched row, whether or not its values actually changed.
    return Changed(Command::Update, matched.size());
}

StatementOutcome Delete(const Statement& statement, const FixtureTable& table,
                        const FixtureDatabase& database, const ConversionContext& context,
                        TableRows& stored) {
    QList<qsizetype> matched;
    if (const std::optional<ServerMessage> error =
            Matching(statement, table, database, context, stored.rows, matched))
        return Failure(*error);
    // Removing from the last position back keeps earlier positions valid. With matched {1, 3},
    // removing 1 first would move the row at 3 to 2. Nothing can fail after matching, so Delete
    // changes the stored rows directly.
    for (auto i = matched.crbegin(); i != matched.crend(); ++i)
        stored.rows.removeAt(*i);
    return Changed(Command::Delete, matched.size());
}

StatementOutcome Select(const Statement& statement, const FixtureTable& table,
                        const FixtureDatabase& database, const ConversionContext& context,
                        const TableRows& stored) {
    QList<qsizetype> matched;
    if (const std::optional<ServerMessage> error =
            Matching(statement, table, database, context, stored.rows, matched))
        return Failure(*error);
    // NULL first, as the lowest value.
    std::stable_sort(matched.begin(), matched.end(), [&](qsizetype a, qsizetype b) {
        for (const SqlOrderTerm& term : statement.order) {
            const qsizetype column = table.ColumnIndex(term.column);
            const SqlValue& x = stored.rows[a][column];
            const SqlValue& y = stored.rows[b][column];
            // A NULL side gives 0 - 1 or 1 - 0: NULL against a value is -1, so NULL sorts first.
            // Two NULLs give 0, and the next term decides.
            const int order = IsNull(x) || IsNull(y) ? int(!IsNull(x)) - int(!IsNull(y))
                                                     : CompareStored(x, y, database.caseSensitive);
            if (order != 0)
                return term.descending ? order > 0 : order < 0;
        }
        // Rows equal on every term keep their stored order, since stable_sort does not reorder
        // equal elements.
        return false;
    });
    // TOP cuts after sorting, so it keeps the first rows in the requested order; without TOP every
    // matched row stays.
    if (statement.top && matched.size() > *statement.top)
        matched.resize(*statement.top);
    ResultSet result;
    QList<qsizetype> columns;
    for (const QString& name : statement.columns) {
        // Metadata comes from the table's column, but the reply uses the name as written in the
        // statement, which may differ in case from the fixture's name.
        ResultColumn column = ProbeColumn(*table.Column(name), table);
        column.name = name;
        result.columns << column;
        columns << table.ColumnIndex(name);
    }
    for (const qsizetype i : matched) {
        QList<ResultValue> row;
        // Values are copied in the order the statement lists its columns.
        for (const qsizetype column : columns)
            row << stored.rows[i][column];
        result.rows << row;
    }
    StatementOutcome outcome;
    outcome.results << result;
    return outcome;
}

// The text both messages of a count mismatch end with.
const char* const ValuesMustMatch =
    " The number of values in the VALUES clause must match the number of columns "
    "specified in the INSERT statement.";
} // namespace

StatementOutcome AnswerData(const Statement& statement, const FixtureDatabase& database, RowStore& store,
                            const SessionState& session) {
    // The count mismatch is reported before the table is even looked up, at severity 15. INSERT
    // INTO V(a,b) VALUES(1) has 2 columns for 1 value and gives 109 with "more". DEFAULT VALUES
    // has 0 of each and passes.
    if (statement.kind == Kind::Insert && statement.columns.size() != statement.values) {
        const bool more = statement.columns.size() > statement.values;
        return Failure(
            more ? MoreColumnsThanValues : FewerColumnsThanValues,
            QStringLiteral("There are %1 columns in the INSERT statement than values specified in the "
                           "VALUES clause.%2")
                .arg(QLatin1String(more ? "more" : "fewer"), QLatin1String(ValuesMustMatch)),
            15);
    }
    const FixtureTable* table = database.Table(statement.schema, statement.name);
    if (!table)
        return Failure(InvalidObject(statement.object));
    // A table with fail set answers every statement with its user message.
    if (table->fail)
        return Failure(UserMessage(*table->fail));
    // Columns set and columns read (WHERE, ORDER BY) are checked in that order, and the first
    // unknown name is reported.
    for (const QStringList* names : {&statement.columns, &statement.readColumns})
        for (const QString& name : *names)
            if (!table->Column(name))
                return Failure(InvalidColumn(name));
    // Columns are checked in statement order, and the first one that cannot take a value decides
    // the message.
    if (statement.kind == Kind::Insert || statement.kind == Kind::Update)
        for (const QString& name : statement.columns) {
            // The name check above already found every name, so column is never null here.
            const FixtureColumn* column = table->Column(name);
            if (!column->identity) {
                if (std::optional<ServerMessage> error =
                        NotSettable(*column, *table, database, statement.kind == Kind::Insert))
                    return Failure(*error);
                continue;
            }
            if (statement.kind == Kind::Insert)
                return Failure(
                    IdentityInsertOff,
                    QStringLiteral("Cannot insert explicit value for identity column in table '%1' "
                                   "when IDENTITY_INSERT is set to OFF.")
                        .arg(table->name));
            return Failure(IdentityUpdate,
                           QStringLiteral("Cannot update identity column '%1'.").arg(column->name));
        }
    // Reading needs the SELECT permission: any SELECT, or any statement whose WHERE reads a
    // column. It is checked after the settable checks, so their messages come first.
    if (table->noSelect && (statement.kind == Kind::Select || !statement.readColumns.isEmpty()))
        return Failure(SelectDenied(table->name, database.name, table->schema));
    TableRows& stored = store.Rows(*table);
    // The journal takes the table's rows before any change, even if the statement later fails; a
    // SELECT changes nothing and is not recorded.
    if (session.journal && statement.kind != Kind::Select)
        session.journal->Remember(store, *table, stored);
    // The session's DATEFORMAT, when set, overrides the database's; the code page is borrowed from
    // the database, not owned.
    const ConversionContext context{session.dateFormat.value_or(database.dateFormat),
                                    database.codePage.get()};
    switch (statement.kind) {
    case Kind::Insert:
        return Insert(statement, *table, database, context, stored);
    case Kind::Update:
        return Update(statement, *table, database, context, stored);
    case Kind::Delete:
        return Delete(statement, *table, database, context, stored);
    // Every kind other than the three changing ones is answered as a SELECT.
    default:
        return Select(statement, *table, database, context, stored);
    }
}

} // namespace vorlan::tds
