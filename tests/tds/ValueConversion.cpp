/*
 * Converts SQL values between declared types the way SQL Server's implicit conversion does,
 * returning either the converted value or the server message the conversion raises. Convert is the
 * entry point: it passes NULL through, then picks a route by the target type's family (ToText,
 * ToNumber, ToDateTime, ToBinary or the uniqueidentifier cases), and each route then switches on
 * the source family. Exact numbers travel as a 128-bit unscaled integer plus a scale. ReadExact
 * parses them, and Rescale brings them to a target scale before ExactToExact checks for overflow.
 * TypeLiteral gives parsed literals a declared type, and Precedence ranks types so a caller can
 * pick which side of a comparison converts.
 */
#include "tds/ValueConversion.h"

#include "tds/ValueText.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace vorlan::tds {

namespace {
using Int128 = __int128;

// The most digits an exact number keeps. ReadExact cuts fraction digits beyond this and replaces a
// longer whole part with 10^38, a 39-digit value, so the later range and precision checks report
// overflow.
constexpr int MaxDigits = 38;
// Message numbers that the failures below report, one per kind of conversion error; Failure wraps
// each with severity 16.
constexpr qint32 ConversionFailed = 245;
constexpr qint32 ErrorConverting = 8114;
constexpr qint32 ArithmeticOverflow = 8115;
constexpr qint32 OverflowForType = 220;
constexpr qint32 OverflowedInt12 = 244;
constexpr qint32 OverflowedInt = 248;
constexpr qint32 BadMoney = 235;
constexpr qint32 BadSmallMoney = 293;
constexpr qint32 BadDateTime = 241;
constexpr qint32 DateTimeOutOfRange = 242;
constexpr qint32 BadGuid = 8169;
constexpr qint32 OperandTypeClash = 206;
constexpr qint32 ImplicitNotAllowed = 257;
// Reported by Convert when the target type has no family here, so the value cannot be stored at
// all.
constexpr qint32 Unsupported = 50000;

// Builds 10^n by repeated multiplication; any n of zero or less gives 1.
Int128 Pow10(int n) {
    Int128 value = 1;
    while (n-- > 0)
        value *= 10;
    return value;
}

// Counts decimal digits of the magnitude; zero has no digits, so callers that need at least one
// take the max with 1 themselves.
int Digits(Int128 value) {
    if (value < 0)
        value = -value;
    int digits = 0;
    while (value) {
        ++digits;
        value /= 10;
    }
    return digits;
}

// To another scale, rounding half away from zero.
SqlDecimal Rescale(const SqlDecimal& value, int scale) {
    // Widening the scale only appends zeros and never rounds: 1.5 (15, scale 1) to scale 3 is
    // 1500.
    if (scale >= value.scale)
        return {value.unscaled * Pow10(scale - value.scale), scale};
    const Int128 divisor = Pow10(value.scale - scale);
    Int128 quotient = value.unscaled / divisor;
    const Int128 remainder = value.unscaled % divisor;
    // Integer division truncates toward zero, so the remainder carries the sign of the value and
    // each side is rounded on its own. For 1.25 (125, scale 2) to scale 1, the quotient is 12 and
    // the remainder 5; 10 >= 10, so the result is 13. For -125 the quotient is -12 and the
    // remainder -5, giving -13.
    if (remainder * 2 >= divisor)
        ++quotient;
    else if (remainder * 2 <= -divisor)
        --quotient;
    return {quotient, scale};
}

// A failed conversion has no value and a server message with severity 16; state 1 unless the
// caller gives another.
Conversion Failure(qint32 number, const QString& text, quint8 state = 1) {
    return {{}, ServerMessage{number, state, 16, text, {}}};
}

Conversion Value(SqlValue value) {
    return {std::move(value), std::nullopt};
}

// Coarse groups of types: each conversion route first picks its branch by the family of the
// target, then by the family of the source.
enum class Family { Text, Integer, Exact, Approximate, Temporal, Binary, Guid, Other };

Family FamilyOf(SqlType type) {
    switch (type) {
    case SqlType::Char:
    case SqlType::VarChar:
    case SqlType::NChar:
    case SqlType::NVarChar:
    case SqlType::Text:
    case SqlType::NText:
    // xml counts as text here, and IsUnicodeText treats it as national text.
    case SqlType::Xml:
        return Family::Text;
    case SqlType::Int:
    case SqlType::BigInt:
    case SqlType::SmallInt:
    case SqlType::TinyInt:
    case SqlType::Bit:
        return Family::Integer;
    case SqlType::Decimal:
    case SqlType::Numeric:
    case SqlType::Money:
    case SqlType::SmallMoney:
        return Family::Exact;
    case SqlType::Float:
    case SqlType::Real:
        return Family::Approximate;
    case SqlType::Date:
    case SqlType::Time:
    case SqlType::DateTime:
    case SqlType::DateTime2:
    case SqlType::SmallDateTime:
    case SqlType::DateTimeOffset:
        return Family::Temporal;
    case SqlType::Binary:
    case SqlType::VarBinary:
    case SqlType::Image:
    case SqlType::Timestamp:
    case SqlType::HierarchyId:
    case SqlType::Geometry:
    case SqlType::Geography:
        return Family::Binary;
    case SqlType::UniqueIdentifier:
        return Family::Guid;
    default:
        // Anything unlisted, such as sql_variant, lands in Other; Convert rejects Other targets,
        // and the routes reject Other sources.
        return Family::Other;
    }
}

bool IsUnicodeText(SqlType type) {
    return type == SqlType::NChar || type == SqlType::NVarChar || type == SqlType::NText ||
           type == SqlType::Xml;
}

// Messages name decimal and numeric targets "numeric".
QString TargetName(SqlType type) {
    return type == SqlType::Decimal ? QStringLiteral("numeric") : SqlTypes::Name(type);
}

QString SourceName(const DeclaredType& type) {
    return TargetName(type.type);
}

// [+-]digits[.digits] with blanks around; none when the text is not that.
std::optional<SqlDecimal> ReadExact(const QString& text, bool allowFraction = true) {
    // Sign, whole digits and an optional fraction, with optional whitespace at both ends; no
    // exponent, no grouping and no currency.
    static const QRegularExpression shape(QStringLiteral(R"(^\s*([+-]?)(\d*)(?:\.(\d*))?\s*$)"));
    const QRegularExpressionMatch match = shape.match(text);
    // Both digit groups empty means the text is only a sign, a point or blanks, so ".5" and "5."
    // are numbers but "." and "-" are not.
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty()))
        return std::nullopt;
    // Integer targets use this to reject any fraction, even "5." with no digits after the point.
    if (!allowFraction && text.contains(u'.'))
        return std::nullopt;
    QString whole = match.captured(2);
    // Leading zeros do not count toward MaxDigits: "007.50" keeps whole "7" and fraction "50" and
    // reads as 750 at scale 2.
    while (whole.size() > 1 && whole.front() == u'0')
        whole.remove(0, 1);
    QString fraction = match.captured(3);
    if (whole.size() > MaxDigits)
        return SqlDecimal{Pow10(MaxDigits), 0};
    // Fraction digits past the 38-digit limit are dropped, not rounded.
    if (whole.size() + fraction.size() > MaxDigits)
        fraction.truncate(MaxDigits - whole.size());
    Int128 unscaled = 0;
    for (const QChar c : whole + fraction)
        unscaled = unscaled * 10 + (c.unicode() - u'0');
    if (match.captured(1) == QLatin1String("-"))
        unscaled = -unscaled;
    // The scale is the number of fraction digits kept, trailing zeros included, so "1.10" has
    // scale 2.
    return SqlDecimal{unscaled, int(fraction.size())};
}

std::optional<double> ReadFloat(const QString& text) {
    static const QRegularExpression shape(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    return text.trimmed().toDouble();
}

// What an exact number or integer is as a decimal.
SqlDecimal AsDecimal(const TypedValue& value) {
    // Integers become decimals of scale 0. Any other variant must already hold a SqlDecimal, or
    // std::get throws.
    if (const auto* integer = std::get_if<qint64>(&value.value))
        return {*integer, 0};
    return std::get<SqlDecimal>(value.value);
}

double AsDouble(const TypedValue& value) {
    if (const auto* number = std::get_if<double>(&value.value))
        return *number;
    const SqlDecimal exact = AsDecimal(value);
    // Exact values divide by 10^scale in floating point, so 275 at scale 2 gives 2.75.
    return double(exact.unscaled) / std::pow(10.0, exact.scale);
}

struct Range {
    qint64 low;
    qint64 high;
};

// Inclusive bounds of each integer type; bigint and any other type get the full qint64 range.
Range IntegerRange(SqlType type) {
    switch (type) {
    case SqlType::TinyInt:
        return {0, 255};
    case SqlType::SmallInt:
        return {-32768, 32767};
    case SqlType::Int:
        return {-2147483648LL, 2147483647LL};
    default:
        return {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};
    }
}

Conversion TextToInteger(const QString& text, const DeclaredType& from, const DeclaredType& to) {
    const QString source = SourceName(from);
    const QString target = TargetName(to.type);
    const auto failed = [&] {
        return Failure(ConversionFailed,
                       QStringLiteral("Conversion failed when converting the %1 value '%2' to "
                                      "data type %3.")
                           .arg(source, text, target));
    };
    // bit alone also accepts the words true and false, in any case and with blanks around them.
    if (to.type == SqlType::Bit) {
        const QString trimmed = text.trimmed();
        if (trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return Value(qint64(1));
        if (trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return Value(qint64(0));
    }
    // Blank text converts to 0 for every integer type.
    if (text.trimmed().isEmpty())
        return Value(qint64(0));
    const std::optional<SqlDecimal> number = ReadExact(text, false);
    if (!number)
        return failed();
    // For bit, any nonzero number is 1: "-7" gives 1 with no range check.
    if (to.type == SqlType::Bit)
        return Value(qint64(number->unscaled != 0 ? 1 : 0));
    const Range range = IntegerRange(to.type);
    // Each target reports overflow with its own message: "300" to tinyint fails with 244 naming
    // INT1, too large for int with 248, and for bigint (or a 39-digit sentinel) with 8114.
    if (number->unscaled < range.low || number->unscaled > range.high) {
        switch (to.type) {
        case SqlType::TinyInt:
        case SqlType::SmallInt:
            return Failure(
                OverflowedInt12,
                QStringLiteral("The conversion of the %1 value '%2' overflowed an %3 column. Use a "
                               "larger integer column.")
                    .arg(source, text, QLatin1String(to.type == SqlType::TinyInt ? "INT1" : "INT2")));
        case SqlType::Int:
            return Failure(OverflowedInt,
                           QStringLiteral("The conversion of the %1 value '%2' overflowed an int "
                                          "column.")
                               .arg(source, text));
        default:
            return Failure(ErrorConverting,
                           QStringLiteral("Error converting data type %1 to bigint.").arg(source));
        }
    }
    return Value(qint64(number->unscaled));
}

// Into an exact type: decimal(p,s), money or smallmoney, rounded to its scale.
Conversion ExactToExact(const SqlDecimal& value, const QString& source, const DeclaredType& to) {
    // money and smallmoney always keep four decimals; decimal and numeric use the target's
    // declared scale.
    const bool money = to.type == SqlType::Money || to.type == SqlType::SmallMoney;
    const SqlDecimal rounded = Rescale(value, money ? 4 : to.scale);
    bool overflow = false;
    // money and smallmoney hold their value times 10^4 in 64 and 32 bits, so the bounds are
    // checked on the rescaled integer. decimal checks the digit count against the declared
    // precision: 123.456 to decimal(5,2) rounds to 12346 and fits, while decimal(4,2) fails with
    // 8115.
    if (to.type == SqlType::Money)
        overflow = rounded.unscaled > std::numeric_limits<qint64>::max() ||
                   rounded.unscaled < std::numeric_limits<qint64>::min();
    else if (to.type == SqlType::SmallMoney)
        overflow = rounded.unscaled > std::numeric_limits<qint32>::max() ||
                   rounded.unscaled < std::numeric_limits<qint32>::min();
    else
        overflow = Digits(rounded.unscaled) > to.precision;
    if (overflow)
        return Failure(ArithmeticOverflow,
                       QStringLiteral("Arithmetic overflow error converting %1 to data type %2.")
                           .arg(source, TargetName(to.type)));
    return Value(rounded);
}

Conversion TextToExact(const QString& text, const DeclaredType& from, const DeclaredType& to) {
    const QString source = SourceName(from);
    if (to.type == SqlType::Money || to.type == SqlType::SmallMoney) {
        // Currency symbols and digit grouping commas do not count.
        QString cleaned = text;
        cleaned.remove(u',');
        static const QRegularExpression currency(QStringLiteral(R"(^\s*([+-]?)\s*[$€£¥]?\s*)"));
        cleaned.replace(currency, QStringLiteral("\\1"));
        // Text that is blank or a lone sign after cleaning gives money zero rather than an error.
        if (cleaned.trimmed().isEmpty() || cleaned.trimmed() == QLatin1String("-") ||
            cleaned.trimmed() == QLatin1String("+"))
            return Value(SqlDecimal{0, 4});
        const std::optional<SqlDecimal> number = ReadExact(cleaned);
        if (!number) {
            const bool small = to.type == SqlType::SmallMoney;
            return Failure(
                small ? BadSmallMoney : BadMoney,
                QStringLiteral("Cannot convert a char value to %1. The char value has incorrect syntax.")
                    .arg(SqlTypes::Name(to.type)));
        }
        // The overflow message for money names the source "expression", not the text type.
        return ExactToExact(*number, QStringLiteral("expression"), to);
    }
    const std::optional<SqlDecimal> number = ReadExact(text);
    if (!number)
        return Failure(ErrorConverting,
                       QStringLiteral("Error converting data type %1 to numeric.").arg(source));
    return ExactToExact(*number, source, to);
}

Conversion NumberToInteger(const TypedValue& from, const DeclaredType& to) {
    if (to.type == SqlType::Bit) {
        // bit takes only whether the number is nonzero, tested in floating point for float and
        // real and on the unscaled integer otherwise.
        const bool nonzero = FamilyOf(from.type.type) == Family::Approximate ? AsDouble(from) != 0
                                                                             : AsDecimal(from).unscaled != 0;
        return Value(qint64(nonzero ? 1 : 0));
    }
    const Range range = IntegerRange(to.type);
    const QString target = TargetName(to.type);
    if (FamilyOf(from.type.type) == Family::Approximate) {
        // float and real are truncated toward zero before the range check, so 255.9 fits tinyint
        // as 255.
        const double truncated = std::trunc(AsDouble(from));
        if (truncated < double(range.low) || truncated > double(range.high))
            return Failure(
                ArithmeticOverflow,
                QStringLiteral("Arithmetic overflow error converting float to data type %1.").arg(target));
        return Value(qint64(truncated));
    }
    const SqlDecimal exact = AsDecimal(from);
    // Decimals lose their fraction toward zero.
    const Int128 whole = exact.unscaled / Pow10(exact.scale);
    if (whole >= range.low && whole <= range.high)
        return Value(qint64(whole));
    // An integer source too large for tinyint or smallint reports 220 with the value, so int 300
    // to tinyint gives "value = 300". Integer sources, and decimals of scale 0, overflowing int or
    // bigint report "expression", and other decimals name their own type.
    if (FamilyOf(from.type.type) == Family::Integer && to.type != SqlType::Int && to.type != SqlType::BigInt)
        return Failure(OverflowForType,
                       QStringLiteral("Arithmetic overflow error for data type %1, value = %2.")
                           .arg(target, DecimalText(exact)));
    if (FamilyOf(from.type.type) == Family::Integer || from.type.scale == 0)
        return Failure(
            ArithmeticOverflow,
            QStringLiteral("Arithmetic overflow error converting expression to data type %1.").arg(target));
    return Failure(ArithmeticOverflow,
                   QStringLiteral("Arithmetic overflow error converting %1 to data type %2.")
                       .arg(SourceName(from.type), target));
}

Conversion Clash(const DeclaredType& from, const DeclaredType& to) {
    return Failure(OperandTypeClash, QStringLiteral("Operand type clash: %1 is incompatible with %2")
                                         .arg(SqlTypes::Name(from.type), SqlTypes::Name(to.type)));
}

Conversion NotImplicit(const DeclaredType& from, const DeclaredType& to) {
    return Failure(ImplicitNotAllowed,
                   QStringLiteral("Implicit conversion from data type %1 to %2 is not allowed. "
                                  "Use the CONVERT function to run this query.")
                       .arg(SqlTypes::Name(from.type), SqlTypes::Name(to.type)));
}

Conversion TextToDateTime(const QString& text, const DeclaredType& from, const DeclaredType& to,
                          const ConversionContext& context) {
    // The context's date format decides how ambiguous day and month orders are read.
    const DateTimeReading reading = ReadDateTime(text, to, context.dateFormat);
    if (reading.value)
        return Value(*reading.value);
    // Only datetime and smalldatetime report a well-formed but out-of-range text with 242; every
    // other fault, and any type, gives 241.
    const bool old = to.type == SqlType::DateTime || to.type == SqlType::SmallDateTime;
    if (old && reading.fault == DateTimeFault::OutOfRange)
        return Failure(DateTimeOutOfRange,
                       QStringLiteral("The conversion of a %1 data type to a %2 data type resulted in an "
                                      "out-of-range value.")
                           .arg(SourceName(from), SqlTypes::Name(to.type)));
    return Failure(BadDateTime,
                   QStringLiteral("Conversion failed when converting date and/or time from character "
                                  "string."));
}

Conversion TextToGuid(const QString& text) {
    // The 36-character form, in braces or followed by anything: SQL Server reads the first 36.
    QString form = text;
    // A braced form must be at least 38 characters with the closing brace at index 37. What
    // follows the brace is ignored, and an empty form then fails the shape check below.
    if (form.startsWith(u'{')) {
        if (form.size() < 38 || form[37] != u'}')
            form.clear();
        else
            form = form.mid(1, 36);
    } else {
        // Unbraced text keeps its first 36 characters, so trailing characters never matter and
        // shorter text fails the shape check.
        form.truncate(36);
    }
    static const QRegularExpression shape(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    if (!shape.match(form).hasMatch())
        return Failure(
            BadGuid,
            QStringLiteral("Conversion failed when converting from a character string to uniqueidentifier."));
    return Value(QUuid::fromString(form));
}

// Integers as the bytes of their type, most significant first.
QByteArray IntegerBytes(qint64 value, SqlType type) {
    // bigint gives 8 bytes, int 4, smallint 2, and tinyint, bit or any other type 1. int 258 gives
    // 00 00 01 02.
    const int size = type == SqlType::BigInt     ? 8
                     : type == SqlType::SmallInt ? 2
                     : type == SqlType::Int      ? 4
                                                 : 1;
    QByteArray bytes;
    for (int i = size - 1; i >= 0; --i)
        bytes.append(char(quint64(value) >> (8 * i)));
    return bytes;
}

QString DateTimeAsText(const SqlDateTime& value, const DeclaredType& type) {
    if (type.type == SqlType::DateTime || type.type == SqlType::SmallDateTime) {
        // Style 0: mon dd yyyy hh:miAM.
        const QDateTime moment(QDate(1, 1, 1).addDays(value.days), QTime(0, 0).addMSecs(value.ticks / 10000));
        return QLocale::c()
            .toString(moment, QStringLiteral("MMM d yyyy h:mmAP"))
            .replace(QRegularExpression(QStringLiteral("^(\\w{3}) (\\d) ")), QStringLiteral("\\1  \\2 "));
    }
    // Every other temporal type takes the text ValueText gives it.
    return *ValueText(value, type);
}

Conversion ToText(const TypedValue& from, const DeclaredType& to, const ConversionContext& context) {
    const bool unicode = IsUnicodeText(to.type);
    QString text;
    switch (FamilyOf(from.type.type)) {
    case Family::Text:
        text = std::get<QString>(from.value);
        break;
    case Family::Integer:
    case Family::Guid:
        text = *ValueText(from.value, from.type);
        break;
    case Family::Exact: {
        // money shows two decimals.
        const bool money = from.type.type == SqlType::Money || from.type.type == SqlType::SmallMoney;
        const SqlDecimal exact = std::get<SqlDecimal>(from.value);
        // money and smallmoney are rounded half away from zero to two decimals: 1.2350 shows as
        // 1.24.
        text = DecimalText(money ? Rescale(exact, 2) : exact);
        break;
    }
    case Family::Approximate:
        // Six significant digits in the shortest form, so 1234567.0 shows as 1.23457e+06.
        text = QString::number(std::get<double>(from.value), 'g', 6);
        break;
    case Family::Temporal:
        text = DateTimeAsText(std::get<SqlDateTime>(from.value), from.type);
        break;
    case Family::Binary: {
        const QByteArray bytes = std::get<QByteArray>(from.value);
        // A national target reads the bytes as UTF-16 code units, dropping an odd last byte. Other
        // targets decode them with the context's code page.
        text = unicode ? QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                                            bytes.size() / 2)
                       : context.codePage->Decode(bytes);
        break;
    }
    case Family::Other:
        return NotImplicit(from.type, to);
    }
    // Text for char, varchar and text targets goes through the code page, which decides which
    // characters survive.
    return Value(unicode ? text : context.codePage->Narrow(text));
}

Conversion ToBinary(const TypedValue& from, const DeclaredType& to) {
    switch (FamilyOf(from.type.type)) {
    case Family::Binary:
        // Binary sources pass through unchanged, with no length change for the target.
        return Value(from.value);
    case Family::Integer:
        return Value(IntegerBytes(std::get<qint64>(from.value), from.type.type));
    case Family::Guid: {
        const QUuid guid = std::get<QUuid>(from.value);
        // A guid becomes its 16 bytes in RFC 4122 order.
        return Value(guid.toRfc4122());
    }
    default:
        return NotImplicit(from.type, to);
    }
}

Conversion ToDateTime(const TypedValue& from, const DeclaredType& to, const ConversionContext& context) {
    switch (FamilyOf(from.type.type)) {
    case Family::Text:
        return TextToDateTime(std::get<QString>(from.value), from.type, to, context);
    case Family::Temporal: {
        SqlDateTime value = std::get<SqlDateTime>(from.value);
        // time has no date part, so it takes day 1900-01-01 before converting to a type with a
        // date.
        if (from.type.type == SqlType::Time)
            value.days = Day1900;
        // datetimeoffset converts to the other types as its local time, and they to it as UTC.
        if (from.type.type == SqlType::DateTimeOffset && to.type != SqlType::DateTimeOffset)
            value = Shifted(value, value.offsetMinutes);
        if (to.type != SqlType::DateTimeOffset)
            value.offsetMinutes = 0;
        // Rounding to the target's precision comes before the range check, so a value that rounds
        // past the last day of the range still fails with 242.
        value = RoundToType(value, to);
        if (!InRange(value, to.type))
            return Failure(DateTimeOutOfRange,
                           QStringLiteral("The conversion of a %1 data type to a %2 data type resulted in an "
                                          "out-of-range value.")
                               .arg(SqlTypes::Name(from.type.type), SqlTypes::Name(to.type)));
        return Value(value);
    }
    case Family::Integer:
    case Family::Exact:
    case Family::Approximate: {
        // Numbers count days from 1900-01-01, their fraction the time: datetime and
        // smalldatetime only.
        if (to.type != SqlType::DateTime && to.type != SqlType::SmallDateTime)
            return Clash(from.type, to);
        const double days = AsDouble(from);
        // floor keeps the time of day positive: -0.25 gives day -1 and a fraction of 0.75, which
        // is 18:00 on the day before. 1.5 gives the next day at noon.
        const double whole = std::floor(days);
        SqlDateTime value{Day1900 + qint64(whole),
                          qint64(std::llround((days - whole) * double(TicksPerDay)))};
        value = RoundToType(value, to);
        if (!InRange(value, to.type))
            return Failure(ArithmeticOverflow,
                           QStringLiteral("Arithmetic overflow error converting expression to "
                                          "data type %1.")
                               .arg(SqlTypes::Name(to.type)));
        return Value(value);
    }
    default:
        return Clash(from.type, to);
    }
}

Conversion ToNumber(const TypedValue& from, const DeclaredType& to) {
    const Family target = FamilyOf(to.type);
    switch (FamilyOf(from.type.type)) {
    case Family::Text: {
        const QString& text = std::get<QString>(from.value);
        if (target == Family::Integer)
            return TextToInteger(text, from.type, to);
        if (target == Family::Exact)
            return TextToExact(text, from.type, to);
        // Blank text to float or real is 0; real targets round the parsed double through float.
        if (text.trimmed().isEmpty())
            return Value(0.0);
        const std::optional<double> number = ReadFloat(text);
        if (!number)
            return Failure(ErrorConverting, QStringLiteral("Error converting data type %1 to %2.")
                                                .arg(SourceName(from.type), SqlTypes::Name(to.type)));
        return Value(to.type == SqlType::Real ? double(float(*number)) : *number);
    }
    case Family::Integer:
    case Family::Exact:
    case Family::Approximate:
        if (target == Family::Integer)
            return NumberToInteger(from, to);
        if (target == Family::Approximate) {
            const double number = AsDouble(from);
            return Value(to.type == SqlType::Real ? double(float(number)) : number);
        }
        if (FamilyOf(from.type.type) == Family::Approximate) {
            const double number = AsDouble(from);
            // Infinite, NaN or 1e38 and above cannot fit any exact type, so they fail before the
            // scaling below could go past the range of llround.
            if (!std::isfinite(number) || std::fabs(number) >= 1e38)
                return Failure(ArithmeticOverflow,
                               QStringLiteral("Arithmetic overflow error converting float to "
                                              "data type %1.")
                                   .arg(TargetName(to.type)));
            const int scale = to.type == SqlType::Money || to.type == SqlType::SmallMoney ? 4 : to.scale;
            // The double is scaled and rounded to the target scale here, so ExactToExact finds the
            // scale already right and only checks overflow. For 2.675 to decimal(5,2), llround of
            // 267.5... gives 268 or 267 depending on the double's binary value.
            return ExactToExact({Int128(std::llround(number * std::pow(10.0, scale))), scale},
                                QStringLiteral("float"), to);
        }
        // Integer sources appear in overflow messages by their own type name, and decimal sources
        // as numeric.
        return ExactToExact(AsDecimal(from),
                            FamilyOf(from.type.type) == Family::Integer ? SqlTypes::Name(from.type.type)
                                                                        : SourceName(from.type),
                            to);
    case Family::Binary: {
        if (target != Family::Integer)
            return NotImplicit(from.type, to);
        // The last bytes, most significant first.
        const QByteArray bytes = std::get<QByteArray>(from.value);
        qint64 value = 0;
        // Only the last 8 bytes count for bigint and the last 4 for any other integer target, read
        // most significant first. 0x0100 gives 256.
        for (const char byte : bytes.right(to.type == SqlType::BigInt ? 8 : 4))
            value = (value << 8) | quint8(byte);
        // Passing the result as bigint makes the ordinary range rules apply: 0x0100 to tinyint
        // fails with 220.
        return NumberToInteger({{SqlType::BigInt}, value}, to);
    }
    case Family::Temporal:
        // datetime and smalldatetime to a number report 257, while the newer temporal types report
        // an operand clash.
        if (from.type.type == SqlType::DateTime || from.type.type == SqlType::SmallDateTime)
            return NotImplicit(from.type, to);
        return Clash(from.type, to);
    default:
        return Clash(from.type, to);
    }
}
} // namespace

TypedValue TypeLiteral(const SqlLiteral& literal, const CodePage& codePage) {
    switch (literal.kind) {
    case SqlLiteral::Kind::Null:
        // A bare NULL is typed int and holds no value.
        return {{SqlType::Int}, std::monostate()};
    case SqlLiteral::Kind::String: {
        DeclaredType type{literal.national ? SqlType::NVarChar : SqlType::VarChar,
                          int(qMax<qsizetype>(1, literal.text.size()))};
        return {type, literal.national ? literal.text : codePage.Narrow(literal.text)};
    }
    case SqlLiteral::Kind::Binary:
        // Hex digits come two to a byte: 0x0A0B is varbinary(2). A literal with an odd digit count
        // still declares size / 2, at least 1.
        return {{SqlType::VarBinary, int(qMax<qsizetype>(1, literal.text.size() / 2))},
                QByteArray::fromHex(literal.text.toLatin1())};
    case SqlLiteral::Kind::Number:
        break;
    }
    // An exponent makes the literal float, whatever its size.
    if (literal.text.contains(u'e', Qt::CaseInsensitive))
        return {{SqlType::Float}, literal.text.toDouble()};
    const std::optional<SqlDecimal> exact = ReadExact(literal.text);
    const SqlDecimal number = exact.value_or(SqlDecimal{});
    // Only whole numbers that fit 32 bits are int. "3000000000" becomes numeric(10,0), and "12.50"
    // becomes numeric(4,2) because the trailing zero counts toward the scale.
    if (number.scale == 0 && number.unscaled >= std::numeric_limits<qint32>::min() &&
        number.unscaled <= std::numeric_limits<qint32>::max())
        return {{SqlType::Int}, qint64(number.unscaled)};
    DeclaredType type{SqlType::Numeric};
    type.scale = number.scale;
    // The precision covers at least all digits, the scale and 1: "0.05" is 5 at scale 2, with 1
    // digit, so numeric(2,2).
    type.precision = qMax(qMax(Digits(number.unscaled), number.scale), 1);
    return {type, number};
}

int Precedence(SqlType type) {
    // From the lowest: binary, varbinary, char, varchar, nchar, nvarchar, uniqueidentifier,
    // timestamp, image, text, ntext, bit, tinyint, ..., datetime2, datetimeoffset, xml, sql_variant,
    // and the CLR types above all.
    static const SqlType order[] = {SqlType::Binary,
                                    SqlType::VarBinary,
                                    SqlType::Char,
                                    SqlType::VarChar,
                                    SqlType::NChar,
                                    SqlType::NVarChar,
                                    SqlType::UniqueIdentifier,
                                    SqlType::Timestamp,
                                    SqlType::Image,
                                    SqlType::Text,
                                    SqlType::NText,
                                    SqlType::Bit,
                                    SqlType::TinyInt,
                                    SqlType::SmallInt,
                                    SqlType::Int,
                                    SqlType::BigInt,
                                    SqlType::SmallMoney,
                                    SqlType::Money,
                                    SqlType::Decimal,
                                    SqlType::Numeric,
                                    SqlType::Real,
                                    SqlType::Float,
                                    SqlType::Time,
                                    SqlType::Date,
                                    SqlType::SmallDateTime,
                                    SqlType::DateTime,
                                    SqlType::DateTime2,
                                    SqlType::DateTimeOffset,
                                    SqlType::Xml,
                                    SqlType::SqlVariant,
                                    SqlType::HierarchyId,
                                    SqlType::Geometry,
                                    SqlType::Geography};
    // The rank is the position in the list, so a higher number wins; any unlisted type ranks 0,
    // like binary.
    for (int i = 0; i < int(std::size(order)); ++i)
        if (order[i] == type)
            return i;
    return 0;
}

Conversion Convert(const TypedValue& from, const DeclaredType& to, const ConversionContext& context) {
    // NULL converts to NULL for every target, even one with no family here, before any type check.
    if (IsNull(from.value))
        return Value(std::monostate());
    switch (FamilyOf(to.type)) {
    case Family::Text:
        return ToText(from, to, context);
    case Family::Integer:
    case Family::Exact:
    case Family::Approximate:
        return ToNumber(from, to);
    case Family::Temporal:
        return ToDateTime(from, to, context);
    case Family::Binary:
        return ToBinary(from, to);
    case Family::Guid:
        // uniqueidentifier accepts text, another guid, or exactly 16 bytes of binary read in RFC
        // 4122 order; any other source, or binary of another length, is an operand clash.
        if (FamilyOf(from.type.type) == Family::Text)
            return TextToGuid(std::get<QString>(from.value));
        if (FamilyOf(from.type.type) == Family::Guid)
            return Value(from.value);
        if (FamilyOf(from.type.type) == Family::Binary && std::get<QByteArray>(from.value).size() == 16)
            return Value(QUuid::fromRfc4122(std::get<QByteArray>(from.value)));
        return Clash(from.type, to);
    case Family::Other:
        break;
    }
    return Failure(
        Unsupported,
        QStringLiteral("The fixture server does not store values of type %1.").arg(SqlTypes::Name(to.type)));
}

} // namespace vorlan::tds
