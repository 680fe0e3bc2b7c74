#include "app/PasswordMask.h"

#include <QRegularExpression>

namespace vorlan {

QString MaskPassword(const QString& connectionString) {
    static const QRegularExpression madeByTheDialog(
        QStringLiteral("^(Provider=SQLOLEDB\\.1;Password=)(.*?)(;Persist Security Info=True;User ID=)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // A value may be quoted ("..." or '...' with the quote doubled inside, or {...}) and then hold ";".
    static const QRegularExpression anyPassword(
        QStringLiteral(
            "((?:^|;)\\s*(?:Password|PWD)\\s*=)\\s*(?:\"(?:[^\"]|\"\")*\"|'(?:[^']|'')*'|\\{[^}]*\\}|[^;]*)"),
        QRegularExpression::CaseInsensitiveOption);
    QString shown = connectionString;
    const QRegularExpressionMatch match = madeByTheDialog.match(shown);
    if (match.hasMatch())
        return shown.replace(match.capturedStart(2), match.capturedLength(2), QStringLiteral("******"));
    return shown.replace(anyPassword, QStringLiteral("\\1******"));
}

} // namespace vorlan
