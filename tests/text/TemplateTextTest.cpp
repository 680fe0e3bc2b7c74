#include "text/TemplateText.h"

#include <gtest/gtest.h>

using namespace vorlan;

using namespace TemplateText;

TEST(DecimalText, WritesTheNumber) {
    for (const int value : {0, 7, 356, -12, 2147483647})
        EXPECT_EQ(QStringView(DecimalText(value)), QString::number(value)) << value;
}

// A snippet gets the text of replacing its tokens one after another, in their order, also when a
// value brings a token of its own that a later replacement then fills.
TEST(AppendSnippet, GivesTheTextOfReplacingTokensInOrder) {
    const QString snippet =
        QStringLiteral("  object lbl$ControlName$\r\n    Left = $Left$\r\n    {Event}\r\n  end\r\n");
    const std::pair<const char*, const char*> names[] = {
        {"Name", "Onclick=Go"},
        {"A$Left$", "Onclick=Go"}, // a name holding a later token: replaced inside the name too
        {"$ControlName$", ""},     // an earlier token in a name stays
        {"B{Event}", "x$Left$"},   // a value of the last token is not scanned again
        {"姓名", ""},
    };
    for (const auto& [name, event] : names) {
        const QList<std::pair<QString, QString>> tokens{
            {QStringLiteral("$ControlName$"), QString::fromUtf8(name)},
            {QStringLiteral("$Left$"), QStringLiteral("356")},
            {QStringLiteral("{Event}"), QString::fromUtf8(event)}};
        QString appended = QStringLiteral("before\r\n");
        AppendSnippet(appended, snippet,
                      {{tokens[0].first, tokens[0].second},
                       {tokens[1].first, tokens[1].second},
                       {tokens[2].first, tokens[2].second}});
        EXPECT_EQ(appended, QStringLiteral("before\r\n") + ReplaceTokens(snippet, tokens)) << name;
    }
    QString plain;
    AppendSnippet(plain, snippet,
                  {{QStringLiteral("$ControlName$"), QStringLiteral("A$Left$")},
                   {QStringLiteral("$Left$"), QStringLiteral("7")},
                   {QStringLiteral("{Event}"), QString()}});
    EXPECT_EQ(plain, QStringLiteral("  object lblA7\r\n    Left = 7\r\n    \r\n  end\r\n"));
}
