/*
 * Builds the rows that INSERT and UPDATE produce and checks them against SQL Server's NOT NULL and
 * PRIMARY KEY rules, giving back SQL Server's error messages. NewRow and ChangedRow run the same
 * steps in order. First Put converts each given value through Assign. Then server-made columns
 * (identity, timestamp, period start and end) are filled from the caller's RowCounters. Last,
 * NullCheck looks for a NULL the column refuses. The counters are changed in place, so a row that
 * later fails the null check has still used up its identity value and row version. DuplicateKey
 * checks a whole list of rows, not one row.
 */
#include "tds/RowRules.h"

#include "tds/ColumnAssignment.h"
#include "tds/ValueComparison.h"
#include "tds/ValueText.h"

#include <QDateTime>

namespace vorlan::tds {

namespace {
// SQL Server's error numbers for a NULL in a NOT NULL column and for a duplicate primary key.
constexpr qint32 NullNotAllowed = 515;
constexpr qint32 PrimaryKeyViolation = 2627;

// Increments before use, so the first version drawn is 1; the bytes are big-endian, e.g. version
// 258 gives 00 00 00 00 00 00 01 02, the order RowStore's constructor reads back with toHex.
SqlValue RowVersion(RowCounters& counters) {
    QByteArray bytes(8, '\0');
    const quint64 version = quint64(++counters.rowVersion);
    for (int i = 0; i < 8; ++i)
        bytes[7 - i] = char(version >> (8 * i));
    return bytes;
}

// UTC time as a day number plus 100-nanosecond ticks since midnight: 12:00:00.000 is 43,200,000
// ms, times 10000 gives 432,000,000,000 ticks, so precision stops at the millisecond.
SqlValue Now() {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDate date = now.date();
    return SqlDateTime{DayNumber(date.year(), date.month(), date.day()),
                       qint64(now.time().msecsSinceStartOfDay()) * 10000};
}

// The last tick of 9999-12-31, which reads back as "9999-12-31 23:59:59.9999999".
SqlValue EndOfTime() {
    return SqlDateTime{DayNumber(9999, 12, 31), TicksPerDay - 1};
}

// Reports only the first offending column in column order; values must have one entry per table
// column, and verb ends the message as "INSERT fails." or "UPDATE fails.".
std::optional<ServerMessage> NullCheck(const FixtureTable& table, const QString& database,
                                       const QList<SqlValue>& values, const char* verb) {
    for (qsizetype i = 0; i < values.size(); ++i)
        if (IsNull(values[i]) && !table.columns[i].nullable)
            return ServerMessage{
                NullNotAllowed,
                2,
                16,
                QStringLiteral("Cannot insert the value NULL into column '%1', table '%2'; column "
                               "does not allow nulls. %3 fails.")
                    .arg(table.columns[i].name, ThreePartName(database, table), QLatin1String(verb)),
                {}};
    return std::nullopt;
}

// Converts the values given into their columns of the row.
std::optional<ServerMessage> Put(const FixtureTable& table, const QString& database, QList<SqlValue>& values,
                                 const QList<GivenValue>& given, const ConversionContext& context) {
    for (const GivenValue& value : given) {
        const Conversion converted =
            Assign(value.value, table.columns[value.column], ThreePartName(database, table), context);
        // Stops at the first failing value; values converted before it stay written into the row,
        // so callers must treat the row as unusable when an error comes back.
        if (converted.error)
            return converted.error;
        values[value.column] = converted.value;
    }
    return std::nullopt;
}
} // namespace

QString ThreePartName(const QString& database, const FixtureTable& table) {
    return database + u'.' + table.schema + u'.' + table.name;
}

QString TwoPartName(const FixtureTable& table) {
    return table.schema + u'.' + table.name;
}

BuiltRow NewRow(const FixtureTable& table, const QString& database, const QList<GivenValue>& given,
                RowCounters& counters, const ConversionContext& context) {
    BuiltRow row;
    row.values.resize(table.columns.size());
    // A linear search of the given values only; columns filled from defaults are not counted as
    // given.
    const auto isGiven = [&given](qsizetype column) {
        return std::any_of(given.begin(), given.end(),
                           [column](const GivenValue& value) { return value.column == column; });
    };
    // A column left out takes its default as if the INSERT had given it.
    QList<GivenValue> values = given;
    // context.codePage is dereferenced, so it must be set; a default is rendered as a literal and
    // then converted like any given value, e.g. Status's "1" becomes smallint 1.
    for (qsizetype i = 0; i < table.columns.size(); ++i)
        if (table.columns[i].defaultValue && !isGiven(i))
            values << GivenValue{i, TypeLiteral(*table.columns[i].defaultValue, *context.codePage)};
    // Returning here, before the counters are touched, means an insert that fails converting a
    // value draws no identity value.
    if ((row.error = Put(table, database, row.values, values, context)))
        return row;
    for (qsizetype i = 0; i < table.columns.size(); ++i) {
        const FixtureColumn& column = table.columns[i];
        if (isGiven(i)) {
            // An identity value given explicitly raises the counter to at least that value, so the
            // next drawn value follows it; the stored value must be a qint64.
            if (column.identity && !IsNull(row.values[i]))
                counters.identity = qMax(counters.identity, std::get<qint64>(row.values[i]));
            continue;
        }
        // Defaulted columns also reach this chain; a defaulted column of no server-made kind
        // matches no branch and keeps its default.
        if (column.identity)
            row.values[i] = ++counters.identity;
        else if (column.declared.type == SqlType::Timestamp)
            row.values[i] = RowVersion(counters);
        else if (column.generatedAlways == FixtureColumn::Generated::RowStart)
            row.values[i] = Now();
        else if (column.generatedAlways == FixtureColumn::Generated::RowEnd)
            row.values[i] = EndOfTime();
    }
    // Runs after the server-made values are filled, so they count as present; the error is
    // returned next to the row, whose counters are already advanced.
    row.error = NullCheck(table, database, row.values, "INSERT");
    return row;
}

// Starts from a copy of the current row, so columns not given keep their values.
BuiltRow ChangedRow(const FixtureTable& table, const QString& database, const QList<SqlValue>& row,
                    const QList<GivenValue>& given, RowCounters& counters, const ConversionContext& context) {
    BuiltRow changed{row, std::nullopt};
    if ((changed.error = Put(table, database, changed.values, given, context)))
        return changed;
    // Every timestamp column gets a new row version and every period start the time now, on each
    // change even if the given values match the old ones; period end columns are left as they
    // were.
    for (qsizetype i = 0; i < table.columns.size(); ++i) {
        if (table.columns[i].declared.type == SqlType::Timestamp)
            changed.values[i] = RowVersion(counters);
        else if (table.columns[i].generatedAlways == FixtureColumn::Generated::RowStart)
            changed.values[i] = Now();
    }
    changed.error = NullCheck(table, database, changed.values, "UPDATE");
    return changed;
}

// Compares every pair, rows[i] against each earlier row, so an n-row table costs about n²/2
// comparisons; the message shows the later row's key values.
std::optional<ServerMessage> DuplicateKey(const FixtureTable& table, const QList<QList<SqlValue>>& rows,
                                          bool caseSensitive) {
    if (table.primaryKey.isEmpty())
        return std::nullopt;
    QList<qsizetype> key;
    for (const QString& name : table.primaryKey)
        key << table.ColumnIndex(name);
    const auto same = [&](const QList<SqlValue>& a, const QList<SqlValue>& b) {
        for (const qsizetype i : key)
            if (CompareStored(a[i], b[i], caseSensitive) != 0)
                return false;
        return true;
    };
    for (qsizetype i = 1; i < rows.size(); ++i)
        for (qsizetype j = 0; j < i; ++j) {
            if (!same(rows[i], rows[j]))
                continue;
            QStringList values;
            for (const qsizetype k : key)
                values << ValueText(rows[i][k], table.columns[k].declared).value_or(QStringLiteral("<NULL>"));
            return ServerMessage{
                PrimaryKeyViolation,
                1,
                14,
                QStringLiteral("Violation of PRIMARY KEY constraint 'PK_%1'. Cannot insert duplicate "
                               "key in object '%2'. The duplicate key value is (%3).")
                    .arg(table.name, TwoPartName(table), values.join(QStringLiteral(", "))),
                {}};
        }
    return std::nullopt;
}

} // namespace vorlan::tds
