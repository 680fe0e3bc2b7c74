#include "tds/ValueComparison.h"

#include <QRegularExpression>

namespace vorlan::tds {

namespace {
template <typename T> int Order(const T& a, const T& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

int CompareText(QString a, QString b, bool caseSensitive) {
    while (a.endsWith(u' '))
        a.chop(1);
    while (b.endsWith(u' '))
        b.chop(1);
    const int order = a.compare(b, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// SQL Server orders uniqueidentifier by its last six bytes first, then the groups before them
// from right to left.
QByteArray GuidSortKey(const QUuid& guid) {
    const QByteArray bytes = guid.toRfc4122();
    return bytes.mid(10, 6) + bytes.mid(8, 2) + bytes.mid(6, 2) + bytes.mid(4, 2) + bytes.mid(0, 4);
}

bool IsLob(SqlType type) {
    return type == SqlType::Text || type == SqlType::NText || type == SqlType::Image;
}

QString OperatorName(const QString& op) {
    if (op == QLatin1String("="))
        return QStringLiteral("equal to");
    if (op == QLatin1String("<>") || op == QLatin1String("!="))
        return QStringLiteral("not equal to");
    if (op == QLatin1String("<") || op == QLatin1String("!>"))
        return QStringLiteral("less than");
    if (op == QLatin1String(">") || op == QLatin1String("!<"))
        return QStringLiteral("greater than");
    if (op == QLatin1String("<="))
        return QStringLiteral("less than or equal to");
    return QStringLiteral("greater than or equal to");
}

SqlDecimal Exact(const SqlValue& value) {
    if (const auto* integer = std::get_if<qint64>(&value))
        return {*integer, 0};
    return std::get<SqlDecimal>(value);
}

double Approximate(const SqlValue& value) {
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    const SqlDecimal exact = Exact(value);
    double scale = 1;
    for (int i = 0; i < exact.scale; ++i)
        scale *= 10;
    return double(exact.unscaled) / scale;
}
} // namespace

int CompareStored(const SqlValue& a, const SqlValue& b, bool caseSensitive) {
    if (std::holds_alternative<double>(a) || std::holds_alternative<double>(b))
        return Order(Approximate(a), Approximate(b));
    if ((std::holds_alternative<qint64>(a) || std::holds_alternative<SqlDecimal>(a)) &&
        (std::holds_alternative<qint64>(b) || std::holds_alternative<SqlDecimal>(b))) {
        SqlDecimal x = Exact(a);
        SqlDecimal y = Exact(b);
        for (; x.scale < y.scale; ++x.scale)
            x.unscaled *= 10;
        for (; y.scale < x.scale; ++y.scale)
            y.unscaled *= 10;
        return Order(x.unscaled, y.unscaled);
    }
    if (const auto* text = std::get_if<QString>(&a))
        return CompareText(*text, std::get<QString>(b), caseSensitive);
    if (const auto* moment = std::get_if<SqlDateTime>(&a)) {
        const SqlDateTime& other = std::get<SqlDateTime>(b);
        return moment->days != other.days ? Order(moment->days, other.days)
                                          : Order(moment->ticks, other.ticks);
    }
    if (const auto* bytes = std::get_if<QByteArray>(&a))
        return Order(*bytes, std::get<QByteArray>(b));
    return Order(GuidSortKey(std::get<QUuid>(a)), GuidSortKey(std::get<QUuid>(b)));
}

ComparisonOutcome CompareTyped(const TypedValue& a, const TypedValue& b, const QString& op,
                               const ConversionContext& context, bool caseSensitive) {
    if (IsLob(a.type.type) || IsLob(b.type.type))
        return {std::nullopt,
                ServerMessage{
                    402,
                    1,
                    16,
                    QStringLiteral("The data types %1 and %2 are incompatible in the %3 operator.")
                        .arg(SqlTypes::Name(a.type.type), SqlTypes::Name(b.type.type), OperatorName(op)),
                    {}}};
    if (IsNull(a.value) || IsNull(b.value))
        return {};
    if (SqlTypes::IsNumber(a.type.type) && SqlTypes::IsNumber(b.type.type))
        return {CompareStored(a.value, b.value, caseSensitive), std::nullopt};
    const bool convertB = Precedence(a.type.type) >= Precedence(b.type.type);
    const TypedValue& from = convertB ? b : a;
    const DeclaredType& to = convertB ? a.type : b.type;
    const Conversion converted = Convert(from, to, context);
    if (converted.error)
        return {std::nullopt, converted.error};
    const int order = convertB ? CompareStored(a.value, converted.value, caseSensitive)
                               : CompareStored(converted.value, b.value, caseSensitive);
    return {order, std::nullopt};
}

bool Like(const QString& text, const QString& pattern, bool caseSensitive) {
    QString expression = QStringLiteral("^");
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'%') {
            expression += QStringLiteral(".*");
        } else if (c == u'_') {
            expression += u'.';
        } else if (c == u'[' && pattern.indexOf(u']', i + 1) > i + 1) {
            const qsizetype close = pattern.indexOf(u']', i + 1);
            QString set = pattern.mid(i + 1, close - i - 1);
            QString inside;
            qsizetype j = 0;
            if (set.startsWith(u'^')) {
                inside += u'^';
                j = 1;
            }
            for (; j < set.size(); ++j) {
                if (set[j] == u'-' && j > 0 && j + 1 < set.size())
                    inside += u'-';
                else
                    inside += QRegularExpression::escape(QString(set[j]));
            }
            expression += u'[' + inside + u']';
            i = close;
        } else {
            expression += QRegularExpression::escape(QString(c));
        }
    }
    expression += u'$';
    QRegularExpression::PatternOptions options = QRegularExpression::DotMatchesEverythingOption;
    if (!caseSensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(expression, options).match(text).hasMatch();
}

} // namespace vorlan::tds
