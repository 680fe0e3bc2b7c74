#include "support/UpdateCheck.h"

#include "HttpTestServer.h"
#include "RecordingHost.h"
#include "TestFiles.h"
#include "model/VorlanError.h"
#include "support/FileMD5.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vorlan;
using namespace vorlan::test;
using namespace std::chrono_literals;

namespace {

const QString ManifestPath = QStringLiteral("/tools/Vorlanupdate.xml");

struct Entry {
    QString path;
    QString md5;
    QString size = QStringLiteral("10");
};

// A manifest as the update server has it: every element the updater reads, and some it does not.
QByteArray Manifest(const QList<Entry>& entries, bool declaration = true) {
    QByteArray xml = declaration ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" : "";
    xml += "<Update>\n  <Title>Vorlan 升级</Title>\n  <!-- kept as it is -->\n"
           "  <Caller>C:\\old\\Vorlan.exe</Caller>\n  <VersionText>新版本 2.0</VersionText>\n"
           "  <Extra kind=\"x\">kept</Extra>\n  <RemoteLocation>http://example.invalid/v/</RemoteLocation>\n"
           "  <Files>\n";
    for (const Entry& entry : entries)
        xml += "    <File><Path>" + entry.path.toUtf8() + "</Path><MD5>" + entry.md5.toUtf8() +
               "</MD5><Size>" + entry.size.toUtf8() + "</Size></File>\n";
    xml += "  </Files>\n  <RunAfterDone>%Copy%</RunAfterDone>\n</Update>\n";
    return xml;
}

// The XML declaration with version 1.0 and the encoding, in either kind of quotes.
QRegularExpression DeclarationOf(const char* encoding) {
    return QRegularExpression(QStringLiteral("^<\\?xml version=['\"]1\\.0['\"] encoding=['\"]%1['\"]\\?>\n")
                                  .arg(QLatin1String(encoding)));
}

QDomElement Root(const QString& path) {
    QDomDocument document;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(document.setContent(&file));
    return document.documentElement();
}

QStringList EntryPaths(const QDomElement& root) {
    QStringList paths;
    for (QDomElement entry = root.firstChildElement("Files").firstChildElement(); !entry.isNull();
         entry = entry.nextSiblingElement())
        paths.append(entry.firstChildElement("Path").text());
    return paths;
}

class UpdateCheckTest : public ::testing::Test {
  protected:
    QString Folder() const { return dir.path() + "/"; }
    QString Caller() const { return Folder() + "Vorlan"; }

    UpdateCheckOutcome Check(const QByteArray& manifest) {
        server.Serve(ManifestPath, {HttpResponse::Ok(manifest)});
        return CheckUpdate({QUrl(server.Url(ManifestPath)), Folder(), Caller(), 2s}, host);
    }

    // An updater that notes how it was started.
    void InstallUpdater() {
        WriteScript(Folder() + "Update", "echo \"$0 $*\" > \"$(dirname \"$0\")/started.txt\"\n");
    }

    QString StartedAs() {
        const QString marker = Folder() + "started.txt";
        return QTest::qWaitFor([&] { return QFileInfo(marker).size() > 0; }, 10000)
                   ? QString::fromUtf8(ReadFile(marker)).trimmed()
                   : QString();
    }

    QStringList FolderEntries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    HttpTestServer server;
    RecordingHost host;
};

} // namespace

TEST(GetFileMD5, UppercaseDigestOfTheWholeFileAndEmptyForNoFile) {
    QTemporaryDir dir;
    const QByteArray large = Bytes(3 * 4096 + 17, 'a');
    const struct {
        const char* name;
        QByteArray bytes;
        QString expected;
    } cases[] = {
        {"empty", "", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"exactly one block", Bytes(4096, 'b'), Md5Text(Bytes(4096, 'b'))},
        {"several blocks", large, Md5Text(large)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(dir.filePath(c.name), c.bytes);
        EXPECT_EQ(GetFileMD5(dir.filePath(c.name)), c.expected);
    }
    EXPECT_EQ(GetFileMD5(dir.filePath("missing")), QString());
    // A folder is no file, as on Windows.
    EXPECT_EQ(GetFileMD5(dir.path()), QString());
}

TEST_F(UpdateCheckTest, AllFilesUpToDateSaysSoAndChangesNothing) {
    InstallUpdater();
    WriteFile(Folder() + "Vorlan", "program");
    WriteFile(Folder() + "lib/x.dll", "library");
    const QStringList before = FolderEntries();

    EXPECT_EQ(Check(Manifest({{"Vorlan", Md5Text("program")}, {"lib\\x.dll", Md5Text("library")}})),
              UpdateCheckOutcome::UpToDate);
    EXPECT_EQ(host.notices, QStringList{"无更新!"});
    EXPECT_EQ(host.terminations, 0);
    EXPECT_EQ(FolderEntries(), before);
}

TEST_F(UpdateCheckTest, NoEntriesMeansNoUpdate) {
    for (const QByteArray& manifest : {QByteArray("<Update><Files/><VersionText>v</VersionText></Update>"),
                                       QByteArray("<Update><VersionText>v</VersionText></Update>")}) {
        SCOPED_TRACE(manifest.toStdString());
        host.notices.clear();
        EXPECT_EQ(Check(manifest), UpdateCheckOutcome::UpToDate);
        EXPECT_EQ(host.notices, QStringList{"无更新!"});
        EXPECT_FALSE(QFile::exists(Folder() + "Update.xml"));
    }
}

TEST_F(UpdateCheckTest, KeepsTheMissingAndDifferingEntriesInOrderAndHandsOver) {
    InstallUpdater();
    WriteFile(Folder() + "same.dll", "same");
    WriteFile(Folder() + "sub/changed.dll", "old");
    const QByteArray manifest = Manifest(
        {{"sub\\changed.dll", Md5Text("new")}, {"same.dll", Md5Text("same")}, {"missing.dll", Md5Text("x")}});

    EXPECT_EQ(Check(manifest), UpdateCheckOutcome::UpdaterStarted);

    const QByteArray written = ReadFile(Folder() + "Update.xml");
    EXPECT_TRUE(QString::fromUtf8(written).contains(DeclarationOf("UTF-8"))) << written.toStdString();
    const QDomElement root = Root(Folder() + "Update.xml");
    EXPECT_EQ(root.tagName(), "Update");
    EXPECT_EQ(EntryPaths(root), (QStringList{"sub\\changed.dll", "missing.dll"}));
    const QDomElement first = root.firstChildElement("Files").firstChildElement();
    EXPECT_EQ(first.tagName(), "File");
    EXPECT_EQ(first.firstChildElement("MD5").text(), Md5Text("new"));
    EXPECT_EQ(first.firstChildElement("Size").text(), "10");
    EXPECT_EQ(root.firstChildElement("Caller").text(), Caller());
    EXPECT_EQ(root.firstChildElement("LocalLocation").text(), Folder());
    EXPECT_EQ(root.firstChildElement("Title").text(), "Vorlan 升级");
    EXPECT_EQ(root.firstChildElement("Extra").attribute("kind"), "x");
    EXPECT_EQ(root.firstChildElement("RemoteLocation").text(), "http://example.invalid/v/");
    EXPECT_EQ(root.firstChildElement("RunAfterDone").text(), "%Copy%");
    EXPECT_TRUE(written.contains("<!-- kept as it is -->"));
    EXPECT_EQ(root.elementsByTagName("Caller").size(), 1);

    EXPECT_EQ(host.messages, QStringList{"新版本 2.0"});
    EXPECT_EQ(StartedAs(), Folder() + "VorlanUpdate Update.xml");
    EXPECT_EQ(host.terminations, 1);
}

TEST_F(UpdateCheckTest, AddsCallerAndLocalLocationWhenTheManifestLacksThem) {
    EXPECT_EQ(Check("<Update><RemoteLocation>http://h/</RemoteLocation>"
                    "<Files><F><Path>a</Path><MD5>M</MD5><Size>1</Size></F></Files></Update>"),
              UpdateCheckOutcome::UpdaterMissing);
    const QDomElement root = Root(Folder() + "Update.xml");
    EXPECT_EQ(root.firstChildElement("Caller").text(), Caller());
    EXPECT_EQ(root.firstChildElement("LocalLocation").text(), Folder());
    EXPECT_FALSE(ReadFile(Folder() + "Update.xml").startsWith("<?xml"));
    // The manifest has no version text: an empty one is shown.
    EXPECT_EQ(host.messages, QStringList{QString()});
}

TEST_F(UpdateCheckTest, KeepsTheManifestsEncoding) {
    EXPECT_EQ(Check("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                    "<U><Title>Caf\xc3\xa9</Title><RemoteLocation>http://h/</RemoteLocation>"
                    "<Files><F><Path>a</Path><MD5>M</MD5><Size>1</Size></F></Files></U>"),
              UpdateCheckOutcome::UpdaterMissing);
    const QByteArray written = ReadFile(Folder() + "Update.xml");
    EXPECT_TRUE(QString::fromLatin1(written).contains(DeclarationOf("ISO-8859-1"))) << written.toStdString();
    EXPECT_TRUE(written.contains("<Title>Caf\xe9</Title>"));
    EXPECT_EQ(Root(Folder() + "Update.xml").firstChildElement("Title").text(), QString::fromUtf8("Café"));
}

TEST_F(UpdateCheckTest, LowercaseDigestNeverMatches) {
    WriteFile(Folder() + "a.dll", "content");
    EXPECT_EQ(Check(Manifest({{"a.dll", Md5Text("content").toLower()}})), UpdateCheckOutcome::UpdaterMissing);
    EXPECT_EQ(EntryPaths(Root(Folder() + "Update.xml")), QStringList{"a.dll"});
}

TEST_F(UpdateCheckTest, WithoutTheUpdaterItWritesAndStaysOpen) {
    EXPECT_EQ(Check(Manifest({{"missing.dll", Md5Text("x")}})), UpdateCheckOutcome::UpdaterMissing);
    EXPECT_TRUE(QFile::exists(Folder() + "Update.xml"));
    EXPECT_EQ(host.messages, QStringList{"新版本 2.0"});
    EXPECT_EQ(host.terminations, 0);
    EXPECT_FALSE(QFile::exists(Folder() + "VorlanUpdate"));
}

TEST_F(UpdateCheckTest, ReplacesAnExistingWorkingCopy) {
    InstallUpdater();
    WriteFile(Folder() + "VorlanUpdate", "an older updater");
    EXPECT_EQ(Check(Manifest({{"missing.dll", Md5Text("x")}})), UpdateCheckOutcome::UpdaterStarted);
    EXPECT_EQ(ReadFile(Folder() + "VorlanUpdate"), ReadFile(Folder() + "Update"));
    EXPECT_TRUE(QFileInfo(Folder() + "VorlanUpdate").isExecutable());
    EXPECT_EQ(StartedAs(), Folder() + "VorlanUpdate Update.xml");
}

TEST_F(UpdateCheckTest, AnUpdaterThatDoesNotStartKeepsTheGeneratorOpen) {
    WriteFile(Folder() + "Update", "not a program");
    EXPECT_EQ(Check(Manifest({{"missing.dll", Md5Text("x")}})), UpdateCheckOutcome::UpdaterNotStarted);
    EXPECT_EQ(host.messages, (QStringList{"新版本 2.0", "不能启动升级程序：“" + Folder() + "VorlanUpdate”"}));
    EXPECT_EQ(host.terminations, 0);
}

TEST_F(UpdateCheckTest, FindsFilesWhateverTheSeparators) {
    WriteFile(Folder() + "sub/dir/a.dll", "a");
    WriteFile(Folder() + "sub/dir/b.dll", "b");
    WriteFile(Folder() + "sub/dir/c.dll", "c");
    EXPECT_EQ(Check(Manifest({{"sub\\dir\\a.dll", Md5Text("a")},
                              {"sub//dir/b.dll", Md5Text("b")},
                              {"sub\\\\dir/c.dll", Md5Text("c")}})),
              UpdateCheckOutcome::UpToDate);
}

TEST_F(UpdateCheckTest, AFailedDownloadEndsSilently) {
    InstallUpdater();
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString refused =
        QStringLiteral("http://127.0.0.1:%1%2").arg(closed.serverPort()).arg(ManifestPath);
    closed.close();
    const QByteArray manifest = Manifest({{"missing.dll", Md5Text("x")}});
    const struct {
        const char* name;
        HttpResponse response;
    } cases[] = {
        {"not found", HttpResponse::Status(404)},
        {"server error", HttpResponse::Status(500)},
        {"redirect loop", HttpResponse::Redirect(server.Url(ManifestPath).toUtf8())},
        {"cut in the middle", HttpResponse::Cut(manifest, manifest.size() / 2)},
        {"never answers", HttpResponse::Silent()},
    };
    const QStringList before = FolderEntries();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Serve(ManifestPath, {c.response});
        EXPECT_EQ(CheckUpdate({QUrl(server.Url(ManifestPath)), Folder(), Caller(), 300ms}, host),
                  UpdateCheckOutcome::DownloadFailed);
    }
    EXPECT_EQ(CheckUpdate({QUrl(refused), Folder(), Caller(), 300ms}, host),
              UpdateCheckOutcome::DownloadFailed);
    EXPECT_EQ(host.messages, QStringList());
    EXPECT_EQ(host.terminations, 0);
    EXPECT_EQ(FolderEntries(), before);
}

TEST_F(UpdateCheckTest, AManifestThatIsNotXmlIsAnError) {
    for (const QByteArray& manifest : {QByteArray("not xml"), QByteArray("<Update><Files></Update>"),
                                       QByteArray(), QByteArray("<a/><b/>")}) {
        SCOPED_TRACE(manifest.toStdString());
        try {
            Check(manifest);
            ADD_FAILURE() << "no error";
        } catch (const VorlanError& error) {
            EXPECT_TRUE(error.Message().contains("not well-formed XML")) << error.Message().toStdString();
            EXPECT_TRUE(error.Message().contains(server.Url(ManifestPath))) << error.Message().toStdString();
        }
    }
    EXPECT_EQ(host.messages, QStringList());
    EXPECT_EQ(FolderEntries(), QStringList());
}

// What the updater would refuse is refused before any file is read or Update.xml is written, so the
// generator never ends for an update that cannot run.
TEST_F(UpdateCheckTest, EntriesTheUpdaterWouldRefuseAreAnError) {
    const struct {
        QList<Entry> entries;
        const char* message;
    } cases[] = {
        {{{"..\\secret.txt", "X"}}, "outside the program folder"},
        {{{"sub/../../secret.txt", "X"}}, "outside the program folder"},
        {{{"/etc/passwd", "X"}}, "outside the program folder"},
        {{{"C:\\Windows\\x.dll", "X"}}, "outside the program folder"},
        {{{"a.dll", "X", "ten"}}, "not a 32-bit integer"},
        {{{"a.dll", "X", "4294967296"}}, "not a 32-bit integer"},
        {{{"a.dll", "X", "2147483647"}, {"b.dll", "X", "1"}}, "more than a 32-bit integer holds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries.front().path.toStdString() + " " + c.entries.back().size.toStdString());
        try {
            Check(Manifest(c.entries));
            ADD_FAILURE() << "no error";
        } catch (const VorlanError& error) {
            EXPECT_TRUE(error.Message().contains(c.message)) << error.Message().toStdString();
            EXPECT_TRUE(error.Message().contains(server.Url(ManifestPath))) << error.Message().toStdString();
        }
    }
    EXPECT_EQ(host.messages, QStringList());
    EXPECT_EQ(FolderEntries(), QStringList());
}

// The size matters only for the files the updater will download: an entry that is up to date is
// dropped whatever its size says.
TEST_F(UpdateCheckTest, SizeOfAnUpToDateEntryIsNotChecked) {
    WriteFile(Folder() + "a.dll", "content");
    EXPECT_EQ(Check(Manifest({{"a.dll", Md5Text("content"), "not a number"}})), UpdateCheckOutcome::UpToDate);
    EXPECT_EQ(host.notices, QStringList{"无更新!"});
}

// An entry with a SHA256 is up to date only when the file matches it as well as the MD5.
TEST_F(UpdateCheckTest, Sha256MustMatchWhereGiven) {
    WriteFile(Folder() + "a.dll", "content");
    const QByteArray md5 = Md5Text("content").toUtf8();
    const auto manifest = [&](const QString& sha256) {
        return "<Update><RemoteLocation>http://h/</RemoteLocation><Files><F><Path>a.dll</Path><MD5>" + md5 +
               "</MD5><SHA256>" + sha256.toUtf8() + "</SHA256><Size>7</Size></F></Files></Update>";
    };
    EXPECT_EQ(Check(manifest(Sha256Text("content"))), UpdateCheckOutcome::UpToDate);
    EXPECT_EQ(Check(manifest(Sha256Text("content").toLower())), UpdateCheckOutcome::UpToDate);
    EXPECT_EQ(Check(manifest(Sha256Text("other"))), UpdateCheckOutcome::UpdaterMissing);
    EXPECT_EQ(EntryPaths(Root(Folder() + "Update.xml")), QStringList{"a.dll"});
}

// A fresh copy of the updater that cannot be made leaves the old working copy in place, which is
// then started, rather than leaving no updater at all.
TEST_F(UpdateCheckTest, AFailedCopyKeepsTheOldWorkingCopy) {
    ASSERT_TRUE(QDir().mkpath(Folder() + "Update"));
    WriteScript(Folder() + "VorlanUpdate", "echo \"$0 $*\" > \"$(dirname \"$0\")/started.txt\"\n");
    EXPECT_EQ(Check(Manifest({{"missing.dll", Md5Text("x")}})), UpdateCheckOutcome::UpdaterStarted);
    EXPECT_EQ(StartedAs(), Folder() + "VorlanUpdate Update.xml");
    EXPECT_FALSE(QFile::exists(Folder() + "VorlanUpdate.new"));
}

// Update.xml is written in the program folder itself: a link planted under its name is replaced,
// and the file it points to is left as it was.
TEST_F(UpdateCheckTest, UpdateXmlReplacesALinkInsteadOfWritingThroughIt) {
    QTemporaryDir outside;
    WriteFile(outside.filePath("victim"), "untouched");
    ASSERT_TRUE(QFile::link(outside.filePath("victim"), Folder() + "Update.xml"));
    EXPECT_EQ(Check(Manifest({{"missing.dll", Md5Text("x")}})), UpdateCheckOutcome::UpdaterMissing);
    EXPECT_EQ(ReadFile(outside.filePath("victim")), "untouched");
    EXPECT_FALSE(QFileInfo(Folder() + "Update.xml").isSymLink());
    EXPECT_EQ(EntryPaths(Root(Folder() + "Update.xml")), QStringList{"missing.dll"});
}
