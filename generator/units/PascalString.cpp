#include "units/PascalString.h"

namespace vorlan {

QString PascalString(const QString& text) {
    QString result;
    bool quoted = false;
    for (QChar c : text) {
        if (c.unicode() < 32) {
            if (quoted)
                result += u'\'';
            quoted = false;
            result += u'#' + QString::number(c.unicode());
            continue;
        }
        if (!quoted)
            result += u'\'';
        quoted = true;
        result += c;
        if (c == u'\'')
            result += c;
    }
    if (quoted)
        result += u'\'';
    return result.isEmpty() ? QStringLiteral("''") : result;
}

} // namespace vorlan
