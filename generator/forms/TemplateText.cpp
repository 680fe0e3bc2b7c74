#include "TemplateText.h"

#include "model/ReplaceAll.h"

QString TemplateText::ReplaceTokens(QString text, const QList<std::pair<QString, QString>>& tokens) {
    for (const auto& [token, value] : tokens)
        text = ReplaceAll(text, token, value);
    return text;
}
