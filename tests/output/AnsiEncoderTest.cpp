#include "output/AnsiEncoder.h"

#include "model/VorlanError.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

using namespace vorlan;

TEST(AnsiEncoder, CodePage936AsWindowsWritesIt) {
    const AnsiEncoder encoder;
    const std::pair<QString, QByteArray> cases[] = {
        {QStringLiteral("姓名"), QByteArray("\xd0\xd5\xc3\xfb")},
        {QStringLiteral("€"), QByteArray("\x80")},
        {QStringLiteral("a\u200bb"), QByteArray("a?b")},    // zero-width space
        {QStringLiteral("\u00ad\u202e"), QByteArray("??")}, // soft hyphen, bidi override
        {QStringLiteral("𝄞"), QByteArray("?")},             // one "?" for a whole surrogate pair
        {QStringLiteral("é"), QByteArray("\xa8\xa6")},      // pinyin letters are part of the page
        {QStringLiteral("ก"), QByteArray("?")},
        {QStringLiteral("a姓b€c\u200bd名"), QByteArray("a\xd0\xd5"
                                                       "b\x80"
                                                       "c?d\xc3\xfb")}, // mixed runs
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_TRUE(SameBytes(bytes, encoder.Encode(text))) << text.toStdString();
}

TEST(AnsiEncoder, OtherCodePagesAndUnknownNames) {
    EXPECT_TRUE(
        SameBytes("\xe9?", AnsiEncoder(QStringLiteral("windows-1252")).Encode(QStringLiteral("é姓"))));
    EXPECT_THROW(AnsiEncoder(QStringLiteral("no-such-page")), VorlanError);
}

// Only pages that keep ASCII and carry no state between characters: others would write corrupt text.
TEST(AnsiEncoder, TakesOnlyStatelessPagesThatKeepAscii) {
    for (const char* name :
         {"windows-936", "GB18030", "UTF-8", "windows-1252", "Shift_JIS", "Big5", "US-ASCII"})
        EXPECT_NO_THROW(AnsiEncoder(QString::fromLatin1(name))) << name;
    for (const char* name :
         {"UTF-7", "SCSU", "ISO-2022-CN", "HZ-GB-2312", "BOCU-1", "UTF-16LE", "IBM037", "IBM930"}) {
        try {
            AnsiEncoder encoder{QString::fromLatin1(name)};
            ADD_FAILURE() << name << " taken";
        } catch (const VorlanError& error) {
            EXPECT_TRUE(error.Message().contains(QStringLiteral("is not a code page Vorlan writes")))
                << error.what();
        }
    }
    // UTF-7 would have written "+" unescaped.
    EXPECT_TRUE(SameBytes("a+b", AnsiEncoder(QStringLiteral("UTF-8")).Encode(QStringLiteral("a+b"))));
}

TEST(AnsiEncoder, DecodeGivesTheTextBack) {
    const AnsiEncoder encoder;
    const QString text = QStringLiteral("a姓b€\r\n");
    EXPECT_EQ(encoder.Decode(encoder.Encode(text)), text);
}
