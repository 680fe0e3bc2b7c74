#pragma once

#include <QByteArray>
#include <QString>
#include <QUuid>
#include <variant>

namespace vorlan::tds {

// An exact number: the digits as a whole number and how many of them are the fraction.
// decimal and numeric keep their declared scale; money and smallmoney scale 4.
struct SqlDecimal {
    __int128 unscaled = 0;
    int scale = 0;

    bool operator==(const SqlDecimal&) const = default;
};

// A point in time of the proleptic Gregorian calendar: days since 0001-01-01 and 100-nanosecond
// ticks since midnight. date leaves the ticks 0, time the days. datetimeoffset holds the time in
// UTC, as TDS sends it, and the offset of the local time it was given in.
struct SqlDateTime {
    qint64 days = 0;
    qint64 ticks = 0;
    int offsetMinutes = 0;

    bool operator==(const SqlDateTime&) const = default;
};

// One value as a column holds it, its meaning given by the column's type: NULL; integers and bit;
// exact numbers; float and real; dates and times; text of every kind (char and varchar already
// limited to the code page's characters); binary data; uniqueidentifier.
using SqlValue =
    std::variant<std::monostate, qint64, QString, SqlDecimal, double, SqlDateTime, QByteArray, QUuid>;

inline bool IsNull(const SqlValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

} // namespace vorlan::tds
