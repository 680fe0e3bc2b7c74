#pragma once

#include "tds/ValueConversion.h"

#include <QList>
#include <utility>

namespace vorlan::tds {

// What new rows draw from: the table's last identity value and the database's last row version.
struct RowCounters {
    qint64 identity = 0;
    qint64 rowVersion = 0;
};

// The names SQL Server's messages give a table: "Shop.dbo.Users" and "dbo.Users".
QString ThreePartName(const QString& database, const FixtureTable& table);
QString TwoPartName(const FixtureTable& table);

// A value given for a column of a new or changed row.
struct GivenValue {
    qsizetype column = 0;
    TypedValue value;
};

// A row built from the values given, or the error that stops it.
struct BuiltRow {
    QList<SqlValue> values;
    std::optional<ServerMessage> error;
};

// A new row as INSERT makes it: each value given converted into its column; the identity column
// its next value (or, where the fixture lists it, the value given), a timestamp column the next
// row version, a period column the time now or the end of time, any other column NULL; a NULL in
// a NOT NULL column fails (515).
BuiltRow NewRow(const FixtureTable& table, const QString& database, const QList<GivenValue>& given,
                RowCounters& counters, const ConversionContext& context);

// The row as UPDATE changes it: the values given converted, a timestamp column's next row version,
// a period start's time now.
BuiltRow ChangedRow(const FixtureTable& table, const QString& database, const QList<SqlValue>& row,
                    const QList<GivenValue>& given, RowCounters& counters, const ConversionContext& context);

// The first row whose primary key another row before it has (as the collation compares), as
// 2627 reports it.
std::optional<ServerMessage> DuplicateKey(const FixtureTable& table, const QList<QList<SqlValue>>& rows,
                                          bool caseSensitive);

} // namespace vorlan::tds
