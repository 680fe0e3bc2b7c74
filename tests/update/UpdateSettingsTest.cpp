#include "updater/UpdateSettings.h"

#include "TestFiles.h"
#include "UpdateXmlText.h"
#include "updater/ReplaceText.h"
#include "updater/UpdateXmlError.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorlan::test;
using namespace vorlan::updater;

namespace {

UpdateXmlError::Kind FaultOf(const QByteArray& xml) {
    try {
        ParseUpdateSettings(xml);
    } catch (const UpdateXmlError& error) {
        EXPECT_FALSE(error.Message().isEmpty());
        return error.ErrorKind();
    }
    ADD_FAILURE() << "accepted: " << xml.toStdString();
    return UpdateXmlError::Kind::CannotOpen;
}

QByteArray WithEntries(const QList<UpdateEntry>& entries) {
    return UpdateXmlText({{"Caller", "C"}}, entries);
}

} // namespace

TEST(UpdateSettings, ReadsEveryElement) {
    const UpdateSettings settings = ParseUpdateSettings(
        UpdateXmlText({{"Caller", "C:\\App\\Vorlan.exe"},
                       {"Title", "标题"},
                       {"DescText", "desc"},
                       {"FinishText", "finish"},
                       {"RemoteLocation", "http://host/v/"},
                       {"LocalLocation", "C:\\App\\"},
                       {"RunAfterDone", "%LocalLocation%setup.exe /s %LocalLocation% %locallocation%"}},
                      {{"lib\\x.dll", "100", "ABC"}, {"a\\\\b//c", "-20", ""}, {"plain", "2147483000", ""}}));
    EXPECT_EQ(settings.Caller, "C:\\App\\Vorlan.exe");
    EXPECT_EQ(settings.Title, "标题");
    EXPECT_EQ(settings.DescText, "desc");
    EXPECT_EQ(settings.FinishText, "finish");
    EXPECT_EQ(settings.RemoteLocation, "http://host/v/");
    EXPECT_EQ(settings.LocalLocation, "C:\\App\\");
    EXPECT_EQ(settings.RunAfterDone, "C:\\App\\setup.exe /s C:\\App\\ %locallocation%");
    EXPECT_EQ(settings.Files, (QStringList{"lib/x.dll", "a//b//c", "plain"}));
    EXPECT_EQ(settings.Digests, (QStringList{"ABC", "", ""}));
    EXPECT_EQ(settings.TotalSize, 2147483080);
}

TEST(UpdateSettings, MissingTextElementsReadEmpty) {
    const UpdateSettings settings =
        ParseUpdateSettings("<Anything><Files><a><Size>1</Size></a><!-- c -->"
                            "<b><Path>p</Path><Size>2</Size></b></Files></Anything>");
    EXPECT_EQ(settings.Caller, QString());
    EXPECT_EQ(settings.Title, QString());
    EXPECT_EQ(settings.RunAfterDone, QString());
    EXPECT_EQ(settings.Files, (QStringList{"", "p"}));
    EXPECT_EQ(settings.TotalSize, 3);
    EXPECT_EQ(ParseUpdateSettings("<U/>").Files, QStringList());
}

TEST(UpdateSettings, AFileThatCannotBeReadCannotBeOpened) {
    QTemporaryDir dir;
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"not xml", "Files"}, {"empty", ""}, {"unclosed", "<U><Files></U>"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FaultOf(c.bytes), UpdateXmlError::Kind::CannotOpen);
    }
    try {
        ReadUpdateSettings(dir.filePath("Update.xml"));
        ADD_FAILURE() << "a missing file was read";
    } catch (const UpdateXmlError& error) {
        EXPECT_EQ(error.ErrorKind(), UpdateXmlError::Kind::CannotOpen);
        EXPECT_TRUE(error.Message().contains(dir.filePath("Update.xml")));
    }
}

TEST(UpdateSettings, SizesThatAreNotThirtyTwoBitIntegersAreFormatErrors) {
    for (const char* size : {"", "abc", "1.5", "2147483648", "-2147483649", "0x10"}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(FaultOf(WithEntries({{"a", size, ""}})), UpdateXmlError::Kind::BadFormat);
    }
    // Each size fits, the sum does not.
    EXPECT_EQ(FaultOf(WithEntries({{"a", "2147483647", ""}, {"b", "1", ""}})),
              UpdateXmlError::Kind::BadFormat);
    EXPECT_EQ(FaultOf(WithEntries({{"a", "-2147483648", ""}, {"b", "-1", ""}})),
              UpdateXmlError::Kind::BadFormat);
}

TEST(UpdateSettings, PathsThatLeaveTheFolderAreFormatErrors) {
    for (const char* path : {"/etc/passwd", "\\\\server\\share\\x", "\\x", "C:\\x", "c:x", "..", "..\\x",
                             "a/../b", "a\\..\\..\\b", "a/..", "sub/.. /x"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(EscapesFolder(path));
        EXPECT_EQ(FaultOf(WithEntries({{"ok", "1", ""}, {path, "1", ""}})), UpdateXmlError::Kind::BadFormat);
    }
    for (const char* path : {"a..b", "..a", "a/.../b", "./a", "a//b", "1:x"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(EscapesFolder(path));
        EXPECT_NO_THROW(ParseUpdateSettings(WithEntries({{path, "1", ""}})));
    }
}

TEST(ReplaceText, ReplacesEveryOccurrenceOnceLeftToRight) {
    const struct {
        const char *s, *old, *replacement, *expected;
    } cases[] = {
        {"%L%setup.exe /s", "%L%", "C:\\App\\", "C:\\App\\setup.exe /s"},
        {"aaa", "aa", "a", "aa"},
        {"abab", "ab", "abab", "abababab"},
        {"Abc abc", "abc", "x", "Abc x"},
        {"text", "", "x", "text"},
        {"", "a", "b", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceText(c.s, c.old, c.replacement), c.expected) << c.s << " / " << c.old;
}
