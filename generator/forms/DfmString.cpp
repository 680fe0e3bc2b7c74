#include "DfmString.h"

namespace {
const QString kQuote = QStringLiteral("'");
const QString kDoubledQuote = QStringLiteral("''");

QString Quoted(const QString& text) {
    return kQuote + QString(text).replace(kQuote, kDoubledQuote) + kQuote;
}
} // namespace

bool IsBlank(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 32)
            return false;
    return true;
}

QString ToDfmString(const QString& text) {
    if (IsBlank(text))
        return {};
    QString result;
    QString run;
    for (QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit >= 32 && unit <= 127) {
            run += c;
            continue;
        }
        // A blank run is kept and continued by the ASCII that follows the code.
        if (!IsBlank(run)) {
            result += Quoted(run);
            run.clear();
        }
        result += u'#' + QString::number(unit);
    }
    if (!IsBlank(run))
        result += Quoted(run);
    return result;
}

QString EditCaption(const QString& fieldName, const QString& remark) {
    return IsBlank(remark) ? Quoted(fieldName) : ToDfmString(remark);
}
