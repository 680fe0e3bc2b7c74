#include "output/FileBytes.h"

#include "support/Golden.h"

#include <gtest/gtest.h>

using namespace vorlan;

namespace {
QByteArray Bytes(LineRule rule, const QString& text) {
    return FileBytes({QStringLiteral("x.pas"), text, rule}, AnsiEncoder());
}
} // namespace

TEST(FileBytes, EachLineRuleSplitsAtEveryBreakAndEndsEachLineInCrLf) {
    const std::pair<const char*, QByteArray> cases[] = {
        {"a\r\nb", "a\r\nb\r\n"},
        {"a\rb\nc", "a\r\nb\r\nc\r\n"},
        {"a\n", "a\r\n"},             // a final break adds no empty line
        {"a\n\n", "a\r\n\r\n"},       // but an empty line before it stays
        {"a\n\rb", "a\r\n\r\nb\r\n"}, // LF then CR is two breaks
        {"", ""},
        {"中\r文\n", "\xd6\xd0\r\n\xce\xc4\r\n"}, // breaks beside multi-byte text
        // long runs, copied in blocks, with a tab, breaks and a multi-byte character inside
        {"abcdefgh\tijklmnopq\rstuvwxyz0123456\n789中abcdefghijk",
         "abcdefgh\tijklmnopq\r\nstuvwxyz0123456\r\n789\xd6\xd0"
         "abcdefghijk\r\n"},
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_TRUE(SameBytes(bytes, Bytes(LineRule::EachLine, QString::fromUtf8(text)))) << text;
}

TEST(FileBytes, WholeTextRuleKeepsInnerBreaksAndAddsOne) {
    EXPECT_TRUE(SameBytes("a\nb\r\n", Bytes(LineRule::WholeText, QStringLiteral("a\nb"))));
    EXPECT_TRUE(SameBytes("two\r\n\r\n", Bytes(LineRule::WholeText, QStringLiteral("two\r\n"))));
    EXPECT_TRUE(SameBytes("\r\n", Bytes(LineRule::WholeText, QString())));
}
