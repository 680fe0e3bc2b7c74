#include "model/GeneratedFile.h"

#include "model/AnsiEncoder.h"
#include "model/PascalString.h"
#include "model/VorlanError.h"
#include "support/Golden.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QByteArray Saved(void (*save)(const QString&, const QString&, const AnsiEncoder&), const QString& text) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    save(path, text, AnsiEncoder());
    return ReadFileBytes(path);
}
} // namespace

TEST(GeneratedFile, LineRuleSplitsAtEveryBreakAndEndsEachLineInCrLf) {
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
        EXPECT_TRUE(SameBytes(bytes, Saved(GeneratedFile::SaveLines, QString::fromUtf8(text)))) << text;
}

TEST(GeneratedFile, WholeTextAndItemRulesKeepInnerBreaks) {
    EXPECT_TRUE(SameBytes("a\nb\r\n", Saved(GeneratedFile::SaveText, QStringLiteral("a\nb"))));
    EXPECT_TRUE(SameBytes("\r\n", Saved(GeneratedFile::SaveText, QString())));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("items.txt"));
    GeneratedFile::SaveItems(
        path, {QStringLiteral("one"), QStringLiteral("two\r\n"), QStringLiteral("three")}, AnsiEncoder());
    EXPECT_TRUE(SameBytes("one\r\ntwo\r\n\r\nthree\r\n", ReadFileBytes(path)));
}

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

TEST(GeneratedFile, FolderThatCannotBeCreatedReportsTheReason) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_THROW(GeneratedFile::EnsureFolder(dir.filePath(QStringLiteral("plain/sub"))), VorlanError);
    EXPECT_THROW(
        GeneratedFile::SaveText(dir.filePath(QStringLiteral("missing/x.pas")), QString(), AnsiEncoder()),
        VorlanError);
    GeneratedFile::EnsureFolder(dir.filePath(QStringLiteral("a/b/c")));
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("a/b/c"))).exists());
}

TEST(PascalString, QuotesDoubledControlCharactersAsCodes) {
    const std::pair<const char*, const char*> cases[] = {
        {"User name", "'User name'"},
        {"it's", "'it''s'"},
        {"a\r\nb", "'a'#13#10'b'"},
        {"\tx", "#9'x'"},
        {"x\n", "'x'#10"},
        {"\r\n", "#13#10"},
        {"'", "''''"},
        {"姓名", "'姓名'"},
    };
    for (const auto& [text, expression] : cases)
        EXPECT_EQ(PascalString(QString::fromUtf8(text)), QString::fromUtf8(expression)) << text;
}
