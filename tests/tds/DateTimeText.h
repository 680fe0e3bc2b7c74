#pragma once

#include "tds/SqlTypes.h"
#include "tds/SqlValue.h"

#include <QString>
#include <optional>

namespace vorlan::tds {

// SET DATEFORMAT: the order of month, day and year in numeric dates.
enum class DateFormat { Mdy, Dmy, Ymd, Ydm, Myd, Dym };

// The format of a name ("dmy", any case).
std::optional<DateFormat> DateFormatFromName(const QString& name);

// Why a string is not a date or time of the type: it has no such form (241), or names one the
// type cannot hold, such as month 13 or a year before 1753 for datetime (242). date, time and
// datetime2 report both as 241.
enum class DateTimeFault { Syntax, OutOfRange };

// A string read as SQL Server reads it into date, time, datetime, datetime2, smalldatetime or
// datetimeoffset (whose text may end in an offset, +hh:mm, -hh:mm or Z, and is otherwise read as
// datetime2):
// ISO 8601 (yyyy-mm-ddThh:mm:ss[.fffffff]) and unseparated yyyymmdd always; numeric dates
// (separated by /, - or .) in the session's DATEFORMAT, except yyyy-mm-dd into date and datetime2,
// which is ISO; dates with month names; a time alone (on 1900-01-01); a date alone (at midnight);
// blanks (1900-01-01 00:00). The value is rounded to the type's precision: datetime to 1/300 s,
// smalldatetime to the minute, time and datetime2 to their fraction digits.
struct DateTimeReading {
    std::optional<SqlDateTime> value;
    DateTimeFault fault = DateTimeFault::Syntax;
};
DateTimeReading ReadDateTime(const QString& text, const DeclaredType& type, DateFormat format);

// Days from 0001-01-01 of a date of the Gregorian calendar.
qint64 DayNumber(int year, int month, int day);
// 1900-01-01, the date of a time alone and the zero of datetime.
constexpr qint64 Day1900 = 693595;
constexpr qint64 TicksPerDay = 864000000000LL;
// The value rounded to what the date and time type keeps.
SqlDateTime RoundToType(SqlDateTime value, const DeclaredType& type);
// Whether the type can hold the date (datetime from 1753, smalldatetime 1900 to 2079-06-06).
bool InRange(const SqlDateTime& value, SqlType type);
// The value moved by the minutes given, across midnight as need be.
SqlDateTime Shifted(SqlDateTime value, qint64 minutes);

} // namespace vorlan::tds
