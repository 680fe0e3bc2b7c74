#include "text/TemplateText.h"

#include "model/ReplaceAll.h"

namespace vorlan {

TemplateText::DecimalText::DecimalText(int value) {
    int end = int(sizeof FDigits / sizeof *FDigits);
    FStart = end;
    const bool negative = value < 0;
    unsigned magnitude = negative ? 0u - unsigned(value) : unsigned(value);
    do
        FDigits[--FStart] = char16_t(u'0' + magnitude % 10);
    while (magnitude /= 10);
    if (negative)
        FDigits[--FStart] = u'-';
}

QString TemplateText::ReplaceTokens(QString text, const QList<std::pair<QString, QString>>& tokens) {
    for (const auto& [token, value] : tokens)
        text = ReplaceAll(text, token, value);
    return text;
}

void TemplateText::AppendSnippet(QString& out, const QString& snippet,
                                 std::initializer_list<SnippetToken> tokens) {
    const auto holdsTokenStart = [](QStringView value) {
        for (QChar c : value)
            if (c == u'$' || c == u'{')
                return true;
        return false;
    };
    for (const auto& [token, value] : tokens)
        if (holdsTokenStart(value)) {
            QList<std::pair<QString, QString>> copies;
            for (const auto& [name, text] : tokens)
                copies.emplaceBack(name.toString(), text.toString());
            out += ReplaceTokens(snippet, copies);
            return;
        }
    // A token runs from its "$" or "{" to the first "$" or "}" after it.
    const QStringView text(snippet);
    qsizetype from = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar open = text[at];
        if (open != u'$' && open != u'{')
            continue;
        const qsizetype close = text.indexOf(open == u'$' ? u'$' : u'}', at + 1);
        if (close < 0)
            break;
        const QStringView candidate = text.sliced(at, close - at + 1);
        for (const auto& [token, value] : tokens) {
            if (candidate != token)
                continue;
            out += text.sliced(from, at - from);
            out += value;
            at = close;
            from = close + 1;
            break;
        }
    }
    out += text.sliced(from);
}

} // namespace vorlan
