/*
 * Fills template text by replacing tokens with values: Decimal caches the text of small numbers,
 * ReplaceTokens replaces one token after another over the whole text, and AppendSnippet replaces
 * in a single left-to-right pass unless some value contains '$' or '{'.
 */
#include "TemplateText.h"

#include "model/ReplaceAll.h"

QString TemplateText::Decimal(int value) {
    static const QList<QString> small = [] {
        QList<QString> numbers;
        for (int n = 0; n < 4096; ++n)
            numbers << QString::number(n);
        return numbers;
    }();
    // Values from 0 to 4095 return the cached string; negative and larger values are formatted on
    // each call.
    return value >= 0 && value < small.size() ? small[value] : QString::number(value);
}

QString TemplateText::ReplaceTokens(QString text, const QList<std::pair<QString, QString>>& tokens) {
    for (const auto& [token, value] : tokens)
        text = ReplaceAll(text, token, value);
    return text;
}

void TemplateText::AppendSnippet(QString& out, const QString& snippet,
                                 const QList<std::pair<QString, QString>>& tokens) {
    for (const auto& [token, value] : tokens)
        if (value.contains(u'$') || value.contains(u'{')) {
            out += ReplaceTokens(snippet, tokens);
            return;
        }
    const QStringView text(snippet);
    qsizetype from = 0;
    // Only positions holding '$' or '{' are tried, and the first token in list order that starts
    // there wins: "a{X}b" with {X} as "1" appends "a1b".
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != u'$' && text[at] != u'{')
            continue;
        for (const auto& [token, value] : tokens) {
            if (!text.sliced(at).startsWith(token))
                continue;
            out += text.sliced(from, at - from);
            out += value;
            at += token.size() - 1;
            from = at + 1;
            break;
        }
    }
    out += text.sliced(from);
}
