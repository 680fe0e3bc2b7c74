#include "text/ButtonSnippet.h"

#include "model/ReplaceAll.h"

namespace vorlan {

QString ButtonText(const QString& name, int left, int top, int width, const QString& caption, int order,
                   const QString& event) {
    QString button = QString::fromUtf8(ButtonSnippet);
    button = ReplaceAll(button, QStringLiteral("$ControlName$"), name);
    button = ReplaceAll(button, QStringLiteral("$Left$"), QString::number(left));
    button = ReplaceAll(button, QStringLiteral("$Top$"), QString::number(top));
    button = ReplaceAll(button, QStringLiteral("$Width$"), QString::number(width));
    button = ReplaceAll(button, QStringLiteral("$Caption$"), caption);
    button = ReplaceAll(button, QStringLiteral("$Order$"), QString::number(order));
    return ReplaceAll(button, QStringLiteral("{Event}"), event);
}

} // namespace vorlan
