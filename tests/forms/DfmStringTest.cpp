#include "forms/DfmString.h"

#include <gtest/gtest.h>

using namespace vorlan;

namespace {
struct DfmCase {
    const char16_t* text;
    const char16_t* expected;
};

const DfmCase kDfmCases[] = {
    {u"", u""},
    {u"   ", u""},
    {u"\r\n\t ", u""}, // control characters count as blank
    {u"Age", u"'Age'"},
    {u" abc ", u"' abc '"}, // runs keep their spaces
    {u"姓名", u"#22995#21517"},
    {u"姓 名", u"#22995#21517"},          // a blank run between codes is dropped
    {u"生日 day", u"#29983#26085' day'"}, // ... but continued by the ASCII after it
    {u"姓 ", u"#22995"},
    {u"x 姓", u"'x '#22995"},
    {u"Bob's", u"'Bob''s'"}, // apostrophes doubled
    {u"'", u"''''"},
    {u"a\r\nb", u"'a'#13#10'b'"}, // control characters as codes, like non-ASCII
    {u"ab\t", u"'ab'#9"},
    {u" \r\n abc", u"#13#10'  abc'"},
    {u"第一行\r\n第二行", u"#31532#19968#34892#13#10#31532#20108#34892"},
    {u"~\u007f", u"'~\u007f'"}, // 127 is still ASCII, 128 is not
    {u"\u0080", u"#128"},
    {u"€", u"#8364"},
    {u"😀", u"#55357#56832"}, // a character outside the basic plane is its surrogate pair
};
} // namespace

TEST(DfmString, ToDfmStringCases) {
    for (const DfmCase& c : kDfmCases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(ToDfmString(text), QString::fromUtf16(c.expected)) << "text: " << text.toStdString();
    }
}

TEST(DfmString, BlankIsEmptyOrCodesUpTo32) {
    EXPECT_TRUE(IsBlank(QString()));
    EXPECT_TRUE(IsBlank(QStringLiteral(" \t\r\n")));
    EXPECT_TRUE(IsBlank(QString(QChar(0))));
    EXPECT_FALSE(IsBlank(QStringLiteral("  a ")));
    EXPECT_FALSE(IsBlank(QStringLiteral("\u3000"))); // an ideographic space is not blank
}

TEST(DfmString, EditCaptionQuotesTheNameWhenTheDescriptionIsBlank) {
    EXPECT_EQ(EditCaption(QStringLiteral("Name"), QStringLiteral("姓名")), QStringLiteral("#22995#21517"));
    EXPECT_EQ(EditCaption(QStringLiteral("Age"), QString()), QStringLiteral("'Age'"));
    EXPECT_EQ(EditCaption(QStringLiteral("备注"), QStringLiteral(" \r\n")), QStringLiteral("'备注'"));
    EXPECT_EQ(EditCaption(QStringLiteral("It's"), QString()), QStringLiteral("'It''s'"));
    // Control characters of a name stand outside the quotes, as the form reader requires.
    EXPECT_EQ(EditCaption(QStringLiteral("CR\r\nLF"), QString()), QStringLiteral("'CR'#13#10'LF'"));
    EXPECT_EQ(EditCaption(QStringLiteral("\tx"), QString()), QStringLiteral("''#9'x'"));
}
