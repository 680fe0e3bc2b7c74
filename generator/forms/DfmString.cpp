#include "forms/DfmString.h"

#include "naming/PascalQuoted.h"

namespace vorlan {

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
    result.reserve(text.size() * 6);
    QString run;
    const auto appendRun = [&] {
        result += u'\'';
        for (QChar c : run) {
            result += c;
            if (c == u'\'')
                result += c;
        }
        result += u'\'';
        run.clear();
    };
    for (QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit >= 32 && unit <= 127) {
            run += c;
            continue;
        }
        // A blank run is kept and continued by the ASCII that follows the code.
        if (!IsBlank(run))
            appendRun();
        char16_t digits[8];
        char16_t* end = digits + 8;
        char16_t* digit = end;
        for (unsigned value = unit; value || digit == end; value /= 10)
            *--digit = char16_t(u'0' + value % 10);
        result += u'#';
        result += QStringView(digit, end);
    }
    if (!IsBlank(run))
        appendRun();
    return result;
}

QString EditCaption(const QString& fieldName, const QString& remark) {
    return IsBlank(remark) ? u'\'' + PascalQuoted(fieldName) + u'\'' : ToDfmString(remark);
}

} // namespace vorlan
