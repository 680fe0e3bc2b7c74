#include "updater/UpdateSettings.h"

#include "TestFiles.h"
#include "UpdateXmlText.h"
#include "updater/ReplaceText.h"
#include "updater/UpdateXmlError.h"

#include <QStringEncoder>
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
    return UpdateXmlText({{"Caller", "C"}, {"RemoteLocation", "http://host/v/"}}, entries);
}

QByteArray Nested(int depth) {
    return "<U>" + QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth) + "</U>";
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
        ParseUpdateSettings("<Anything><RemoteLocation>http://h/</RemoteLocation><Files><a><Size>1</Size></a>"
                            "<!-- c --><b><Path>p</Path><Size>2</Size></b></Files></Anything>");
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

TEST(UpdateSettings, FilesComeOnlyByHttpOrHttpsFromTheServerOfRemoteLocation) {
    const struct {
        const char* remote;
        const char* path;
    } refused[] = {
        {"file:///tmp/", "a.dll"},
        {"file:/tmp/", "a.dll"},
        {"data:text/plain,x/", "a.dll"},
        {"qrc:/v/", "a.dll"},
        {"ftp://host/v/", "a.dll"},
        {"no scheme/", "a.dll"},
        {"//host/v/", "a.dll"},
        {"http:v/", "a.dll"},
        {"http:///v/", "a.dll"},
        {"", "a.dll"},
        // A path that moves the address to another host.
        {"http://host", "@elsewhere/a.dll"},
        {"https://host:8443", "@elsewhere:8443/a.dll"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.remote) + " + " + c.path);
        EXPECT_EQ(FaultOf(UpdateXmlText({{"RemoteLocation", c.remote}}, {{c.path, "1", ""}})),
                  UpdateXmlError::Kind::BadFormat);
    }
    // Not used without entries, but still no other scheme.
    EXPECT_EQ(FaultOf(UpdateXmlText({{"RemoteLocation", "file:///tmp/"}}, {})),
              UpdateXmlError::Kind::BadFormat);
    EXPECT_NO_THROW(ParseUpdateSettings(UpdateXmlText({}, {})));
    for (const char* remote :
         {"http://host/v/", "HTTPS://host:8443/v/", "http://[::1]/", "http://host/v/?f="}) {
        SCOPED_TRACE(remote);
        EXPECT_NO_THROW(
            ParseUpdateSettings(UpdateXmlText({{"RemoteLocation", remote}}, {{"sub\\a b.dll", "1", ""}})));
    }
}

TEST(UpdateSettings, ReadsTheSha256AndSizeOfEachEntry) {
    const QString upper = Sha256Text("a"), lower = Sha256Text("b").toLower();
    const UpdateSettings settings =
        ParseUpdateSettings(WithEntries({{"a", "1", "", upper}, {"b", "0", "", lower}, {"c", "-3", ""}}));
    EXPECT_EQ(settings.Sha256Digests, (QStringList{upper, lower, ""}));
    EXPECT_EQ(settings.Digests, (QStringList{"", "", ""}));
    EXPECT_EQ(settings.Sizes, (QList<qint32>{1, 0, -3}));
    for (const QString& sha256 : {upper.left(63), upper + "0", "G" + upper.mid(1), " " + upper.mid(1)}) {
        SCOPED_TRACE(sha256.toStdString());
        EXPECT_EQ(FaultOf(WithEntries({{"a", "1", "", sha256}})), UpdateXmlError::Kind::BadFormat);
    }
}

TEST(UpdateSettings, DocumentsBeyondTheLimitsAreRefusedBeforeATreeIsBuilt) {
    for (const int depth : {5000, 100000}) {
        SCOPED_TRACE(depth);
        EXPECT_EQ(FaultOf(Nested(depth)), UpdateXmlError::Kind::CannotOpen);
    }
    QList<UpdateEntry> entries;
    for (int i = 0; i < MaxUpdateEntries; ++i)
        entries.append({"f" + QString::number(i), "1", ""});
    EXPECT_EQ(ParseUpdateSettings(WithEntries(entries)).Files.size(), MaxUpdateEntries);
    entries.append({"one more", "1", ""});
    EXPECT_EQ(FaultOf(WithEntries(entries)), UpdateXmlError::Kind::BadFormat);

    // A file of the largest length is read, one byte more is not.
    QTemporaryDir dir;
    const QByteArray head = "<U><DescText>", tail = "</DescText></U>";
    const QByteArray longest = head + QByteArray(MaxUpdateXmlBytes - head.size() - tail.size(), 'x') + tail;
    WriteFile(dir.filePath("Update.xml"), longest);
    EXPECT_EQ(ReadUpdateSettings(dir.filePath("Update.xml")).DescText.size(),
              longest.size() - head.size() - tail.size());
    WriteFile(dir.filePath("Update.xml"), head + 'x' + longest.mid(head.size()));
    try {
        ReadUpdateSettings(dir.filePath("Update.xml"));
        ADD_FAILURE() << "a file over the limit was read";
    } catch (const UpdateXmlError& error) {
        EXPECT_EQ(error.ErrorKind(), UpdateXmlError::Kind::CannotOpen);
    }
}

// The generator saves Update.xml in the encoding its manifest declares.
TEST(UpdateSettings, ReadsTheEncodingTheDocumentDeclares) {
    for (const char* encoding : {"GBK", "GB2312", "UTF-8"}) {
        SCOPED_TRACE(encoding);
        QStringEncoder encoder(encoding);
        ASSERT_TRUE(encoder.isValid());
        const QString text = QString("<?xml version=\"1.0\" encoding=\"%1\"?>"
                                     "<U><Title>中文标题</Title><RemoteLocation>http://h/</RemoteLocation>"
                                     "<Files><F><Path>数据\\说明.txt</Path><Size>1</Size></F></Files></U>")
                                 .arg(encoding);
        const QByteArray bytes = encoder.encode(text);
        const UpdateSettings settings = ParseUpdateSettings(bytes);
        EXPECT_EQ(settings.Title, "中文标题");
        EXPECT_EQ(settings.Files, QStringList{"数据/说明.txt"});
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
