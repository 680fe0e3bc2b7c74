/*
 * Replaces every case-sensitive occurrence of a pattern in one left-to-right pass, copying the
 * text only when a match is found.
 */
#include "model/ReplaceAll.h"

#include <QStringView>

namespace vorlan {

QString ReplaceAll(const QString& text, const QString& pattern, const QString& replacement) {
    if (pattern.isEmpty())
        return text;
    // Look for the pattern's first character, which in templates is rare, and compare only there.
    const QStringView view(text);
    const QChar first = pattern.front();
    QString result;
    qsizetype from = 0;
    // The loop ends once the pattern no longer fits. After a match the scan resumes past it, so
    // "aaa" with pattern "aa" is replaced only once.
    for (qsizetype at = view.indexOf(first); at >= 0 && at + pattern.size() <= view.size();) {
        if (view.sliced(at, pattern.size()) != pattern) {
            at = view.indexOf(first, at + 1);
            continue;
        }
        if (result.isNull())
            result.reserve(text.size() + replacement.size());
        result += view.sliced(from, at - from);
        result += replacement;
        from = at + pattern.size();
        at = view.indexOf(first, from);
    }
    if (from == 0)
        return text;
    result += view.sliced(from);
    return result;
}

} // namespace vorlan
