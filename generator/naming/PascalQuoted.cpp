#include "naming/PascalQuoted.h"

namespace vorlan {

QString PascalQuoted(const QString& text) {
    QString quoted;
    quoted.reserve(text.size());
    bool inQuotes = true;
    for (const QChar c : text) {
        if (c.unicode() < 32) {
            quoted +=
                inQuotes ? QStringLiteral("'#%1").arg(c.unicode()) : QStringLiteral("#%1").arg(c.unicode());
            inQuotes = false;
            continue;
        }
        if (!inQuotes)
            quoted += u'\'';
        inQuotes = true;
        quoted += c == u'\'' ? QStringLiteral("''") : QString(c);
    }
    if (!inQuotes)
        quoted += u'\'';
    return quoted;
}

} // namespace vorlan
