#include "tds/DateTimeText.h"

#include <QDate>
#include <QRegularExpression>

namespace vorlan::tds {

namespace {
constexpr qint64 TicksPerSecond = 10000000;
constexpr qint64 TicksPerMinute = 60 * TicksPerSecond;

struct Date {
    int year = 1900;
    int month = 1;
    int day = 1;
};

// A date or time read from the text, before its checks: fields as written.
struct Parts {
    std::optional<Date> date;
    qint64 ticks = 0;
    bool failed = false;
    bool outOfRange = false;
};

// Years written with two digits: up to 49 in this century, from 50 in the last (the two digit
// year cutoff 2049).
int FullYear(const QString& digits) {
    const int year = digits.toInt();
    if (digits.size() > 2)
        return year;
    return year < 50 ? 2000 + year : 1900 + year;
}

bool YearFirstIsIso(const DeclaredType& type) {
    return type.type == SqlType::Date || type.type == SqlType::DateTime2 || type.type == SqlType::Time ||
           type.type == SqlType::DateTimeOffset;
}

int MonthOfName(const QString& word) {
    static const char* const names[] = {"january",   "february", "march",    "april",
                                        "may",       "june",     "july",     "august",
                                        "september", "october",  "november", "december"};
    const QString lower = word.toLower();
    if (lower.size() < 3)
        return 0;
    for (int i = 0; i < 12; ++i)
        if (QLatin1String(names[i]).startsWith(lower))
            return i + 1;
    return 0;
}

// hh:mm[:ss[.fffffff | :mmm]] [AM|PM], or hh AM.
std::optional<qint64> ReadTime(const QString& text, int maxFractionDigits) {
    static const QRegularExpression shape(
        QStringLiteral(R"(^(\d{1,2})(?::(\d{1,2})(?::(\d{1,2})(?:([.:])(\d{0,9}))?)?)?\s*(AM|PM)?$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(6).isEmpty()))
        return std::nullopt;
    int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    const int second = match.captured(3).toInt();
    const QString meridiem = match.captured(6).toUpper();
    if (!meridiem.isEmpty()) {
        if (hour > 12)
            return std::nullopt;
        hour = hour % 12 + (meridiem == QLatin1String("PM") ? 12 : 0);
    }
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    qint64 fraction = 0;
    const QString digits = match.captured(5);
    if (match.captured(4) == QLatin1String(":")) {
        // A colon before the fraction counts milliseconds.
        if (digits.size() > 3)
            return std::nullopt;
        fraction = digits.toLongLong() * 10000;
    } else if (!digits.isEmpty()) {
        if (digits.size() > maxFractionDigits)
            return std::nullopt;
        fraction = (digits + QString(7 - qMin<qsizetype>(digits.size(), 7), u'0')).left(7).toLongLong();
    }
    return hour * 3600 * TicksPerSecond + minute * TicksPerMinute + second * TicksPerSecond + fraction;
}

// The positions of month, day and year in a numeric date of three fields.
void Order(DateFormat format, int& m, int& d, int& y) {
    switch (format) {
    case DateFormat::Mdy:
        m = 0, d = 1, y = 2;
        break;
    case DateFormat::Dmy:
        d = 0, m = 1, y = 2;
        break;
    case DateFormat::Ymd:
        y = 0, m = 1, d = 2;
        break;
    case DateFormat::Ydm:
        y = 0, d = 1, m = 2;
        break;
    case DateFormat::Myd:
        m = 0, y = 1, d = 2;
        break;
    case DateFormat::Dym:
        d = 0, y = 1, m = 2;
        break;
    }
}

bool MonthBeforeDay(DateFormat format) {
    return format == DateFormat::Mdy || format == DateFormat::Myd || format == DateFormat::Ymd;
}

std::optional<Date> ReadNumericDate(const QString& text, const DeclaredType& type, DateFormat format) {
    static const QRegularExpression unseparated(QStringLiteral(R"(^(\d{4}|\d{6}|\d{8})$)"));
    if (unseparated.match(text).hasMatch()) {
        if (text.size() == 4)
            return Date{text.toInt(), 1, 1};
        const int yearDigits = text.size() == 8 ? 4 : 2;
        return Date{FullYear(text.left(yearDigits)), text.mid(yearDigits, 2).toInt(),
                    text.mid(yearDigits + 2, 2).toInt()};
    }
    static const QRegularExpression separated(QStringLiteral(R"(^(\d{1,4})([/.-])(\d{1,4})\2(\d{1,4})$)"));
    const QRegularExpressionMatch match = separated.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString fields[] = {match.captured(1), match.captured(3), match.captured(4)};
    int m = 0, d = 0, y = 0;
    if (fields[0].size() == 4) {
        // A year first: the month and day follow in the order DATEFORMAT gives them, except in
        // the ISO form yyyy-mm-dd, which date and datetime2 always read as such.
        const bool iso = match.captured(2) == QLatin1String("-") && YearFirstIsIso(type);
        y = 0;
        m = iso || MonthBeforeDay(format) ? 1 : 2;
        d = 3 - m;
    } else {
        Order(format, m, d, y);
    }
    if (fields[m].size() > 2 || fields[d].size() > 2 || fields[y].size() == 3 || fields[y].size() == 1)
        return std::nullopt;
    return Date{FullYear(fields[y]), fields[m].toInt(), fields[d].toInt()};
}

// Apr 7 1996, April 7, 1996, 7 Apr 1996, 1996 April 7, Apr 1996.
std::optional<Date> ReadAlphabeticDate(const QStringList& words) {
    int month = 0;
    QStringList numbers;
    for (const QString& word : words) {
        if (word.front().isDigit()) {
            numbers << word;
            continue;
        }
        if (month)
            return std::nullopt;
        month = MonthOfName(word);
        if (!month)
            return std::nullopt;
    }
    static const QRegularExpression digits(QStringLiteral(R"(^\d{1,4}$)"));
    for (const QString& number : numbers)
        if (!digits.match(number).hasMatch())
            return std::nullopt;
    if (!month || numbers.isEmpty() || numbers.size() > 2)
        return std::nullopt;
    if (numbers.size() == 1)
        return numbers[0].size() == 4 ? std::optional<Date>(Date{numbers[0].toInt(), month, 1})
                                      : std::nullopt;
    const bool yearFirst = numbers[0].size() == 4;
    const QString& year = numbers[yearFirst ? 0 : 1];
    const QString& day = numbers[yearFirst ? 1 : 0];
    if (day.size() > 2 || year.size() == 3 || year.size() == 1)
        return std::nullopt;
    return Date{FullYear(year), month, day.toInt()};
}

Parts Read(const QString& text, const DeclaredType& type, DateFormat format) {
    Parts parts;
    const int maxFractionDigits =
        type.type == SqlType::DateTime || type.type == SqlType::SmallDateTime ? 3 : 7;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return parts;
    static const QRegularExpression iso(QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})T(.+?)(Z)?$)"));
    if (const QRegularExpressionMatch match = iso.match(trimmed); match.hasMatch()) {
        parts.date = Date{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
        const std::optional<qint64> time = ReadTime(match.captured(4), maxFractionDigits);
        parts.failed = !time || !match.captured(4).contains(u':');
        parts.ticks = time.value_or(0);
        return parts;
    }
    // The time: the words with a colon, and an AM or PM with the number before it.
    QStringList words = trimmed.split(QRegularExpression(QStringLiteral(R"([\s,]+)")), Qt::SkipEmptyParts);
    static const QRegularExpression meridiem(QStringLiteral("^(AM|PM)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression withMeridiem(QStringLiteral(R"(^\d.*(AM|PM)$)"),
                                                 QRegularExpression::CaseInsensitiveOption);
    QStringList time;
    QStringList date;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const bool next = i + 1 < words.size() && meridiem.match(words[i + 1]).hasMatch();
        if (words[i].contains(u':') || withMeridiem.match(words[i]).hasMatch() || next ||
            (meridiem.match(words[i]).hasMatch() && !time.isEmpty()))
            time << words[i];
        else
            date << words[i];
    }
    if (!time.isEmpty()) {
        const std::optional<qint64> ticks = ReadTime(time.join(u' '), maxFractionDigits);
        if (!ticks) {
            parts.failed = true;
            return parts;
        }
        parts.ticks = *ticks;
    }
    if (date.isEmpty())
        return parts;
    const bool alphabetic =
        std::any_of(date.begin(), date.end(), [](const QString& w) { return w.front().isLetter(); });
    parts.date = alphabetic         ? ReadAlphabeticDate(date)
                 : date.size() == 1 ? ReadNumericDate(date[0], type, format)
                                    : std::nullopt;
    parts.failed = !parts.date;
    return parts;
}
} // namespace

std::optional<DateFormat> DateFormatFromName(const QString& name) {
    static const char* const names[] = {"mdy", "dmy", "ymd", "ydm", "myd", "dym"};
    for (int i = 0; i < 6; ++i)
        if (name.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
            return DateFormat(i);
    return std::nullopt;
}

qint64 DayNumber(int year, int month, int day) {
    return QDate(year, month, day).toJulianDay() - QDate(1, 1, 1).toJulianDay();
}

SqlDateTime RoundToType(SqlDateTime value, const DeclaredType& type) {
    switch (type.type) {
    case SqlType::Date:
        value.ticks = 0;
        return value;
    case SqlType::DateTime: {
        // In 1/300 of a second, then back to the nearest 100 ns.
        const qint64 units = (value.ticks * 300 + TicksPerSecond / 2) / TicksPerSecond;
        value.ticks = (units * TicksPerSecond + 150) / 300;
        break;
    }
    case SqlType::SmallDateTime: {
        // 29.998 seconds and less round down, 29.999 up.
        const qint64 minutes = value.ticks / TicksPerMinute;
        value.ticks = (minutes + (value.ticks % TicksPerMinute >= 299990000 ? 1 : 0)) * TicksPerMinute;
        break;
    }
    case SqlType::Time:
    case SqlType::DateTime2:
    case SqlType::DateTimeOffset: {
        qint64 unit = 1;
        for (int i = type.scale; i < 7; ++i)
            unit *= 10;
        value.ticks = (value.ticks + unit / 2) / unit * unit;
        break;
    }
    default:
        break;
    }
    if (value.ticks >= TicksPerDay) {
        value.ticks -= TicksPerDay;
        if (type.type != SqlType::Time)
            ++value.days;
    }
    if (type.type == SqlType::Time)
        value.days = 0;
    return value;
}

bool InRange(const SqlDateTime& value, SqlType type) {
    static const qint64 first1753 = DayNumber(1753, 1, 1);
    static const qint64 last2079 = DayNumber(2079, 6, 6);
    static const qint64 last9999 = DayNumber(9999, 12, 31);
    switch (type) {
    case SqlType::DateTime:
        return value.days >= first1753 && value.days <= last9999;
    case SqlType::SmallDateTime:
        return value.days >= Day1900 && value.days <= last2079;
    default:
        return value.days >= 0 && value.days <= last9999;
    }
}

SqlDateTime Shifted(SqlDateTime value, qint64 minutes) {
    value.ticks += minutes * TicksPerMinute;
    while (value.ticks < 0) {
        value.ticks += TicksPerDay;
        --value.days;
    }
    while (value.ticks >= TicksPerDay) {
        value.ticks -= TicksPerDay;
        ++value.days;
    }
    return value;
}

DateTimeReading ReadDateTime(const QString& text, const DeclaredType& type, DateFormat format) {
    if (type.type == SqlType::DateTimeOffset) {
        // The local time, then its offset from UTC.
        static const QRegularExpression offset(QStringLiteral(R"(\s*(?:(Z)|([+-])(\d{1,2}):(\d{2}))$)"));
        const QRegularExpressionMatch match = offset.match(text.trimmed());
        int minutes = 0;
        QString local = text.trimmed();
        if (match.hasMatch()) {
            if (match.captured(1).isEmpty()) {
                minutes = match.captured(3).toInt() * 60 + match.captured(4).toInt();
                if (minutes > 14 * 60 || match.captured(4).toInt() > 59)
                    return {};
                if (match.captured(2) == QLatin1String("-"))
                    minutes = -minutes;
            }
            local.truncate(match.capturedStart());
        }
        DateTimeReading reading = ReadDateTime(local, {SqlType::DateTime2, 0, 0, type.scale}, format);
        if (reading.value) {
            SqlDateTime utc = Shifted(*reading.value, -minutes);
            utc.offsetMinutes = minutes;
            reading.value = utc;
        }
        return reading;
    }
    const Parts parts = Read(text, type, format);
    DateTimeReading reading;
    if (parts.failed)
        return reading;
    const Date date = parts.date.value_or(Date{});
    if (!QDate::isValid(date.year, date.month, date.day) || date.year < 1) {
        reading.fault = DateTimeFault::OutOfRange;
        return reading;
    }
    const SqlDateTime value = RoundToType({DayNumber(date.year, date.month, date.day), parts.ticks}, type);
    if (!InRange(value, type.type)) {
        reading.fault = DateTimeFault::OutOfRange;
        return reading;
    }
    reading.value = value;
    return reading;
}

} // namespace vorlan::tds
