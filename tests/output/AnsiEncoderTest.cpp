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
    EXPECT_THROW(AnsiEncoder(QStringLiteral("UTF-16LE")), VorlanError);
}

TEST(AnsiEncoder, DecodeGivesTheTextBack) {
    const AnsiEncoder encoder;
    const QString text = QStringLiteral("a姓b€\r\n");
    EXPECT_EQ(encoder.Decode(encoder.Encode(text)), text);
}
