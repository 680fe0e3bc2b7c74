#include "roundtrip/ValuePlan.h"

namespace vorlan::roundtrip {

namespace {
using tds::SqlType;

UserValue Stored(const QString& input, const QString& stored) {
    return {input, stored};
}

// Keeps at most length UTF-16 units of text, never half a surrogate pair.
QString Fit(const QString& text, int length) {
    if (length < 0 || text.size() <= length)
        return text;
    int end = length;
    if (end > 0 && text[end - 1].isHighSurrogate())
        --end;
    return text.left(end);
}

// char(n) and nchar(n) give their values back padded with blanks.
QString Padded(const QString& text, const tds::DeclaredType& type) {
    const bool fixed = type.type == SqlType::Char || type.type == SqlType::NChar;
    return fixed ? text.leftJustified(type.length, u' ') : text;
}

UserValue Text(const QString& text, const tds::DeclaredType& type) {
    const QString fitted = Fit(text, type.length);
    return Stored(fitted, Padded(fitted, type));
}

// A decimal of the declared precision and scale: whole digits from wholeDigits and two fraction
// digits from fraction, as many as fit.
UserValue Decimal(const tds::DeclaredType& type, const QString& wholeDigits, const QString& fraction) {
    const int wholeRoom = std::max(0, type.precision - type.scale);
    const QString whole = wholeRoom == 0 ? QStringLiteral("0") : wholeDigits.left(std::min(3, wholeRoom));
    const QString typedFraction = fraction.left(std::min(2, type.scale));
    const QString input = typedFraction.isEmpty() ? whole : whole + u',' + typedFraction;
    const QString stored =
        type.scale == 0 ? whole : whole + u'.' + typedFraction.leftJustified(type.scale, u'0');
    return Stored(input, stored);
}

QString Fraction(int digits) {
    return digits == 0 ? QString() : u'.' + QString(digits, u'0');
}

// Picked dates: the day is the fourth of July, which a month-first reading turns into April.
struct Day {
    const char* picked;
    const char* date;
    const char* time;
};
constexpr Day AddDay{"1996-07-04 10:00:00", "1996-07-04", "10:00:00"};
constexpr Day ModifyDay{"2001-12-13 23:59:58", "2001-12-13", "23:59:58"};
constexpr Day AgainDay{"2024-02-29 08:30:00", "2024-02-29", "08:30:00"};

std::optional<UserValue> Picked(const tds::DeclaredType& type, const Day& day) {
    const QString picked = u'@' + QLatin1String(day.picked);
    const QString stamp = QLatin1String(day.date) + u' ' + QLatin1String(day.time);
    switch (type.type) {
    case SqlType::Date:
        return Stored(picked, QLatin1String(day.date));
    case SqlType::DateTime:
        return Stored(picked, stamp + QStringLiteral(".000"));
    case SqlType::SmallDateTime:
        return Stored(picked, stamp);
    case SqlType::DateTime2:
        return Stored(picked, stamp + Fraction(type.scale));
    case SqlType::DateTimeOffset:
        return Stored(picked, stamp + Fraction(type.scale) + QStringLiteral(" +00:00"));
    default:
        return std::nullopt;
    }
}

// The three values of a column typed into an edit: added, modified, and given to the record that
// was there before.
struct Typed {
    std::optional<UserValue> add, modify, again;
};

Typed TypedValues(const tds::DeclaredType& type) {
    const QString latin = QStringLiteral("O'Brien & Co \"x\"");
    const QString unicode = QStringLiteral("Zoë ő 😀 O'Brien");
    switch (type.type) {
    case SqlType::Int:
        return {Stored("42", "42"), Stored("-43", "-43"), Stored("2147483647", "2147483647")};
    case SqlType::BigInt:
        return {Stored("9007199254740993", "9007199254740993"),
                Stored("-9007199254740995", "-9007199254740995"), Stored("7", "7")};
    case SqlType::SmallInt:
        return {Stored("7", "7"), Stored("-8", "-8"), Stored("32767", "32767")};
    case SqlType::TinyInt:
        return {Stored("200", "200"), Stored("201", "201"), Stored("0", "0")};
    case SqlType::Bit:
        return {Stored("1", "1"), Stored("0", "0"), Stored("1", "1")};
    case SqlType::Decimal:
    case SqlType::Numeric:
        return {Decimal(type, QStringLiteral("123"), QStringLiteral("45")),
                Decimal(type, QStringLiteral("987"), QStringLiteral("05")),
                Decimal(type, QStringLiteral("1"), QStringLiteral("5"))};
    case SqlType::Money:
    case SqlType::SmallMoney:
        return {Stored("32,38", "32.3800"), Stored("1234,5", "1234.5000"), Stored("-0,01", "-0.0100")};
    case SqlType::Float:
        return {Stored("1234,5", "1234.5"), Stored("-0,25", "-0.25"), Stored("3", "3")};
    case SqlType::Real:
        return {Stored("2,5", "2.5"), Stored("0,75", "0.75"), Stored("-16", "-16")};
    case SqlType::Time:
        return {Stored("10:30:15", "10:30:15" + Fraction(type.scale)),
                Stored("23:59:58", "23:59:58" + Fraction(type.scale)),
                Stored("00:00:01", "00:00:01" + Fraction(type.scale))};
    case SqlType::Char:
    case SqlType::VarChar:
    case SqlType::Text:
        return {Text(latin, type), Text(QStringLiteral("it's changed"), type),
                Text(QStringLiteral("a"), type)};
    case SqlType::NChar:
    case SqlType::NVarChar:
    case SqlType::NText:
        return {Text(unicode, type), Text(QStringLiteral("Ωmega ő 'q'"), type),
                Text(QStringLiteral("€ ű"), type)};
    case SqlType::Xml:
        // Left empty: an empty edit saves empty text, which is an empty xml value.
        return {Stored("", ""), std::nullopt, std::nullopt};
    default:
        // Bytes, GUIDs and the types that hold no text a user types: no edit is used.
        return {};
    }
}

// What an empty edit leaves NULL: numbers and times.
bool Numeric(SqlType type) {
    return tds::SqlTypes::IsNumber(type) || type == SqlType::Time;
}
} // namespace

ColumnPlan PlanColumn(const tds::FixtureColumn& column, bool picker, bool leaveEmpty,
                      const std::optional<std::optional<QString>>& defaultStored) {
    ColumnPlan plan;
    if (column.identity)
        return plan;
    // Left empty, the add form leaves the column to the server: its default, else NULL.
    const UserValue empty{QString(), defaultStored.value_or(std::nullopt)};
    if (picker) {
        // An unchecked picker of a nullable column; one of a NOT NULL column always holds a date.
        plan.add = leaveEmpty && column.nullable ? empty : Picked(column.declared, AddDay);
        plan.modify = Picked(column.declared, ModifyDay);
        plan.modifyAgain = Picked(column.declared, AgainDay);
        return plan;
    }
    Typed typed = TypedValues(column.declared);
    if (!typed.add)
        return plan;
    plan.modify = typed.modify;
    plan.modifyAgain = typed.again;
    // An empty edit of a number is NULL; of text, empty text unless the column has a default.
    if (leaveEmpty && (defaultStored || (column.nullable && Numeric(column.declared.type))))
        plan.add = empty;
    else
        plan.add = typed.add;
    return plan;
}

std::optional<QString> SeedValue(const tds::FixtureColumn& column, int variant) {
    if (column.identity || column.declared.type == SqlType::Timestamp ||
        column.generatedAlways != tds::FixtureColumn::Generated::No || (column.nullable && !column.computed))
        return std::nullopt;
    const QString digit = QString::number(variant);
    switch (column.declared.type) {
    case SqlType::UniqueIdentifier:
        return QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964F") + digit;
    case SqlType::Date:
    case SqlType::DateTime:
    case SqlType::SmallDateTime:
    case SqlType::DateTime2:
        return QStringLiteral("1990-01-0%1T03:04:05").arg(variant + 2);
    case SqlType::Char:
    case SqlType::VarChar:
    case SqlType::NChar:
    case SqlType::NVarChar:
        return QString(QChar(u's' + variant));
    case SqlType::Binary:
    case SqlType::VarBinary:
    case SqlType::HierarchyId:
        return QStringLiteral("0x5") + QString::number(8 + variant);
    default:
        return QString::number(1 + variant);
    }
}

} // namespace vorlan::roundtrip
