#include "tds/ValueText.h"

#include "tds/DateTimeText.h"

#include <QDate>

namespace vorlan::tds {

namespace {
QString Unsigned(unsigned __int128 value) {
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(value % 10)));
        value /= 10;
    } while (value);
    return digits;
}

int FractionDigits(const DeclaredType& type) {
    switch (type.type) {
    case SqlType::DateTime:
        return 3;
    case SqlType::SmallDateTime:
        return 0;
    default:
        return type.scale;
    }
}
} // namespace

QString DecimalText(const SqlDecimal& value) {
    const bool negative = value.unscaled < 0;
    QString digits =
        Unsigned(negative ? (unsigned __int128)(-value.unscaled) : (unsigned __int128)value.unscaled);
    if (value.scale > 0) {
        if (digits.size() <= value.scale)
            digits.prepend(QString(value.scale - digits.size() + 1, u'0'));
        digits.insert(digits.size() - value.scale, u'.');
    }
    return negative ? u'-' + digits : digits;
}

QString DateTimeText(const SqlDateTime& value, int fractionDigits, bool withDate, bool withTime) {
    QStringList parts;
    if (withDate)
        parts << QDate(1, 1, 1).addDays(value.days).toString(QStringLiteral("yyyy-MM-dd"));
    if (withTime) {
        const qint64 seconds = value.ticks / 10000000;
        QString time = QStringLiteral("%1:%2:%3")
                           .arg(seconds / 3600, 2, 10, QChar(u'0'))
                           .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
                           .arg(seconds % 60, 2, 10, QChar(u'0'));
        if (fractionDigits > 0) {
            const QString fraction = QStringLiteral("%1").arg(value.ticks % 10000000, 7, 10, QChar(u'0'));
            time += u'.' + fraction.left(fractionDigits);
        }
        parts << time;
    }
    return parts.join(u' ');
}

std::optional<QString> ValueText(const SqlValue& value, const DeclaredType& type) {
    if (IsNull(value))
        return std::nullopt;
    if (const auto* integer = std::get_if<qint64>(&value))
        return QString::number(*integer);
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    if (const auto* exact = std::get_if<SqlDecimal>(&value))
        return DecimalText(*exact);
    if (const auto* number = std::get_if<double>(&value))
        return QString::number(*number, 'g', type.type == SqlType::Real ? 9 : 17);
    if (const auto* moment = std::get_if<SqlDateTime>(&value)) {
        const int digits = type.type == SqlType::DateTime ? 3 : FractionDigits(type);
        if (type.type == SqlType::DateTime) {
            // Milliseconds as datetime shows its 1/300 s: .000, .003, .007.
            SqlDateTime shown = *moment;
            shown.ticks = (moment->ticks + 5000) / 10000 * 10000;
            return DateTimeText(shown, digits, true, true);
        }
        if (type.type == SqlType::DateTimeOffset) {
            // The local time and its offset.
            const int offset = moment->offsetMinutes;
            return DateTimeText(Shifted(*moment, offset), digits, true, true) +
                   QStringLiteral(" %1%2:%3")
                       .arg(QLatin1Char(offset < 0 ? '-' : '+'))
                       .arg(qAbs(offset) / 60, 2, 10, QChar(u'0'))
                       .arg(qAbs(offset) % 60, 2, 10, QChar(u'0'));
        }
        return DateTimeText(*moment, digits, type.type != SqlType::Time, type.type != SqlType::Date);
    }
    if (const auto* bytes = std::get_if<QByteArray>(&value))
        return QString::fromLatin1(bytes->toHex());
    const QUuid& guid = std::get<QUuid>(value);
    return guid.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace vorlan::tds
