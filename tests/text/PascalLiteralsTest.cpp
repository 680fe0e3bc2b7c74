#include "text/PascalLiterals.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace vorlan;

namespace {
QString Times(const QString& text, int n) {
    return text.repeated(n);
}
} // namespace

TEST(PascalLiterals, LongLiteralsAreCutIntoPiecesOfAtMost255Bytes) {
    const QString a = QStringLiteral("a");
    const QString han = QStringLiteral("名");
    struct Case {
        const char* what;
        QString source;
        QString expected;
    };
    const Case cases[] = {
        {"at the limit", "  X:='" + Times(a, 255) + "';", "  X:='" + Times(a, 255) + "';"},
        {"one byte over", "  X:='" + Times(a, 256) + "';", "  X:='" + Times(a, 255) + "'+\r\n'a';"},
        {"two bytes a character outside ASCII", "  X:='" + Times(han, 128) + "';",
         "  X:='" + Times(han, 127) + "'+\r\n'" + han + "';"},
        {"a doubled quote is one byte, never cut", "  X:='" + Times(a, 254) + "''b';",
         "  X:='" + Times(a, 254) + "'''+\r\n'b';"},
        {"codes belong to the literal", "  X:='" + Times(a, 254) + "'#13#10'b';",
         "  X:='" + Times(a, 254) + "'#13+\r\n#10'b';"},
        {"two literals on a line each count alone", "  X:='" + Times(a, 200) + "'+Y+'" + Times(a, 200) + "';",
         "  X:='" + Times(a, 200) + "'+Y+'" + Times(a, 200) + "';"},
        {"a line comment is left alone", "  //F('" + Times(a, 300) + "');",
         "  //F('" + Times(a, 300) + "');"},
        {"a brace comment is left alone", "{'" + Times(a, 300) + "'}", "{'" + Times(a, 300) + "'}"},
        {"an unterminated quote is left alone", "  X:='" + Times(a, 300) + "\r\n",
         "  X:='" + Times(a, 300) + "\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithShortLiterals(c.source), c.expected) << c.what;
}

// Control characters take three characters of text for one byte: a piece stops short of its bytes
// so that its line stays within what Delphi reads.
TEST(PascalLiterals, PiecesOfCodesKeepTheirLinesShort) {
    const QString source = "  X:=" + QStringLiteral("#13").repeated(250) + ";";
    const QString result = WithShortLiterals(source);
    for (const QString& line : result.split(QStringLiteral("\r\n")))
        EXPECT_LE(line.size(), 1023);
    QString joined = result;
    joined.remove(QStringLiteral("+\r\n"));
    EXPECT_EQ(joined, source);
}
