/*
 * Reads a planned table's rows through a second ODBC connection and checks snapshots taken before
 * and after one user step. ReadRows selects each column the driver can give as text and puts a
 * placeholder in the others, so every Row has one entry per plan column. The RowChecks functions
 * build the rows they expect from the earlier snapshot and report the first difference through
 * RowsDifference, naming the column through the plan. Both snapshots must be read with the same
 * plan so that indices line up.
 */
#include "roundtrip/TableRows.h"

#include "model/Table_Model.h"
#include "tds/OdbcClient.h"

namespace vorlan::roundtrip {

namespace {
QString Bracketed(const QString& name) {
    // Doubling each ']' escapes it inside a bracketed identifier: a name "a]b" becomes "[a]]b]".
    return u'[' + QString(name).replace(u']', QStringLiteral("]]")) + u']';
}

QString Shown(const std::optional<QString>& value) {
    // Quoting the value keeps empty text ("") apart from NULL in messages.
    return value ? u'"' + *value + u'"' : QStringLiteral("NULL");
}

QString ColumnName(const TablePlan& plan, qsizetype column) {
    return plan.columns[column].column->name;
}

// The first difference between two rows, named by column.
QString RowDifference(const Row& expected, const Row& actual, const TablePlan& plan) {
    // Only the columns both rows have are compared, so a shorter row alone is not reported.
    for (qsizetype c = 0; c < expected.size() && c < actual.size(); ++c)
        if (expected[c] != actual[c])
            return QStringLiteral("%1 is %2, expected %3")
                .arg(ColumnName(plan, c), Shown(actual[c]), Shown(expected[c]));
    return QString();
}

QString RowsDifference(const Rows& expected, const Rows& actual, const TablePlan& plan) {
    // Rows are matched by position, so a count mismatch is reported before any row is compared.
    if (expected.size() != actual.size())
        return QStringLiteral("%1 rows, expected %2").arg(actual.size()).arg(expected.size());
    for (qsizetype r = 0; r < expected.size(); ++r)
        if (const QString difference = RowDifference(expected[r], actual[r], plan); !difference.isEmpty())
            return QStringLiteral("row %1: %2").arg(r + 1).arg(difference);
    return QString();
}
} // namespace

Rows ReadRows(tds::OdbcConnection& connection, const TablePlan& plan) {
    // The driver gives no CLR value as text; those columns are not compared.
    QStringList names;
    QList<bool> read;
    for (const ColumnTrip& trip : plan.columns) {
        // A CLR column is left out of the SELECT but keeps its slot in read, so each row still
        // gets plan.columns.size() entries.
        read << !tds::SqlTypes::IsClr(trip.column->declared.type);
        if (read.back())
            names << Bracketed(trip.column->name);
    }
    // The name is schema-qualified only when the fixture gives a schema, e.g. [s].[t]; otherwise
    // it is just [t].
    const QString table = plan.served->schema.isEmpty()
                              ? Bracketed(plan.served->name)
                              : Bracketed(plan.served->schema) + u'.' + Bracketed(plan.served->name);
    const tds::OdbcReply reply =
        connection.Execute(QStringLiteral("SELECT %1 FROM %2").arg(names.join(u','), table));
    Rows rows;
    // No result set gives no rows rather than an error, so a failed query looks like an empty
    // table.
    for (const Row& served : reply.results.isEmpty() ? Rows() : reply.results.front().rows) {
        Row row;
        qsizetype next = 0;
        for (const bool isRead : read)
            row << (isRead ? served.value(next++) : QStringLiteral("(not read)"));
        rows << row;
    }
    return rows;
}

namespace RowChecks {

QString Added(const Rows& before, const Rows& after, const TablePlan& plan) {
    // The new row must be last, because the first before.size() rows of after are compared with
    // before in order.
    if (after.size() != before.size() + 1)
        return QStringLiteral("%1 rows after adding one to %2").arg(after.size()).arg(before.size());
    if (const QString difference = RowsDifference(before, after.mid(0, before.size()), plan);
        !difference.isEmpty())
        return QStringLiteral("adding changed another row: ") + difference;
    const Row& added = after.back();
    const auto expected = ExpectedAfterAdd(plan);
    // A column without an expectation (one the server fills) is skipped. An inner none means NULL
    // is expected.
    for (qsizetype c = 0; c < expected.size(); ++c)
        if (expected[c] && *expected[c] != added[c])
            return QStringLiteral("added %1 is %2, expected %3")
                .arg(ColumnName(plan, c), Shown(added[c]), Shown(*expected[c]));
    return QString();
}

QString Changed(const Rows& before, const Rows& after, int row, int column,
                const std::optional<QString>& value, const TablePlan& plan) {
    Rows expected = before;
    // The row is checked against before here; the loop below also stops once row is past the end
    // of after.
    if (row < 0 || row >= expected.size())
        return QStringLiteral("no row to change");
    // A negative column stands for a save that should change no value.
    if (column >= 0)
        expected[row][column] = value;
    // The server renews a row's version and its period's start on every UPDATE of the row.
    for (qsizetype c = 0; c < plan.columns.size() && row < after.size(); ++c) {
        const tds::FixtureColumn& served = *plan.columns[c].column;
        const bool version = served.declared.type == tds::SqlType::Timestamp;
        if (!version && served.generatedAlways != tds::FixtureColumn::Generated::RowStart)
            continue;
        const std::optional<QString>& was = before[row][c];
        const std::optional<QString>& now = after[row][c];
        // A version must be non-NULL and differ from its old value. A period start must be
        // non-NULL and, when it had a value, not compare lower as text. The accepted new value is
        // then copied into expected, so RowsDifference ignores it.
        if (!now || (version ? now == was : (was && *now < *was)))
            return QStringLiteral("after saving: %1 is %2, was %3")
                .arg(ColumnName(plan, c), Shown(now), Shown(was));
        expected[row][c] = now;
    }
    if (const QString difference = RowsDifference(expected, after, plan); !difference.isEmpty())
        return column < 0 ? QStringLiteral("after saving unchanged: ") + difference
                          : QStringLiteral("after changing %1: %2").arg(ColumnName(plan, column), difference);
    return QString();
}

QString Unchanged(const Rows& before, const Rows& after, const TablePlan& plan) {
    if (const QString difference = RowsDifference(before, after, plan); !difference.isEmpty())
        return QStringLiteral("a step that must change nothing changed ") + difference;
    return QString();
}

QString Deleted(const Rows& before, const Rows& after, int row, const TablePlan& plan) {
    Rows expected = before;
    if (row < 0 || row >= expected.size())
        return QStringLiteral("no row to delete");
    // removeAt shifts the later rows up, so after must keep the remaining rows in their old order.
    expected.removeAt(row);
    if (const QString difference = RowsDifference(expected, after, plan); !difference.isEmpty())
        return QStringLiteral("after deleting: ") + difference;
    return QString();
}

} // namespace RowChecks

} // namespace vorlan::roundtrip
