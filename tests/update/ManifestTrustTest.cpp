#include "HttpTestServer.h"
#include "RecordingHost.h"
#include "TestFiles.h"
#include "model/VorlanError.h"
#include "support/ManifestText.h"
#include "support/UpdateCheck.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorlan;
using namespace vorlan::test;
using namespace std::chrono_literals;

// What the update check refuses before it writes anything: unsigned or wrongly signed manifests,
// addresses other than http and https, manifests too large or too deep; and how it writes
// Update.xml in the encoding the manifest declares.
namespace {

const QString ManifestPath = QStringLiteral("/tools/Vorlanupdate.xml");

// A manifest listing one file that is not in the program folder, so an update is needed.
QByteArray OneFileManifest(const QByteArray& remote = "http://127.0.0.1:1/v/") {
    return "<?xml version=\"1.0\" "
           "encoding=\"UTF-8\"?>\n<Update><VersionText>2.0</VersionText><RemoteLocation>" +
           remote + "</RemoteLocation><Files><F><Path>a.dll</Path><MD5>" + Md5Text("new").toUtf8() +
           "</MD5><Size>3</Size></F></Files></Update>\n";
}

// minisign itself makes the keys and signatures, so the check is shown to take what the tool the
// README names writes.
class Minisign {
  public:
    Minisign() {
        EXPECT_FALSE(QStandardPaths::findExecutable(QStringLiteral("minisign")).isEmpty())
            << "minisign not found; scripts/setup.sh installs it";
        Run({"-G", "-W", "-p", Dir("key.pub"), "-s", Dir("key.sec")});
        publicKey = QString::fromLatin1(ReadFile(Dir("key.pub")).split('\n').value(1)).trimmed();
    }

    // The .minisig text of data; legacy signs the data itself instead of its digest.
    QByteArray Sign(const QByteArray& data, bool legacy = false) {
        WriteFile(Dir("data"), data);
        QStringList arguments{"-S", "-s", Dir("key.sec"), "-m", Dir("data"), "-x", Dir("data.minisig")};
        if (legacy)
            arguments << "-l";
        Run(arguments);
        return ReadFile(Dir("data.minisig"));
    }

    QString publicKey;

  private:
    QString Dir(const char* name) const { return FDir.filePath(QString::fromLatin1(name)); }
    void Run(const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral("minisign"), arguments);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(10000) && process.exitCode() == 0)
            << process.readAllStandardError().toStdString();
    }
    QTemporaryDir FDir;
};

class ManifestTrust : public ::testing::Test {
  protected:
    QString Folder() const { return dir.path() + "/"; }

    UpdateCheckRequest Request(const QString& url = {}) const {
        UpdateCheckRequest request{url.isEmpty() ? QUrl(server.Url(ManifestPath)) : QUrl(url), Folder(),
                                   Folder() + "Vorlan", 2s};
        request.publicKey = publicKey;
        return request;
    }

    // The error the check ends with; empty when it ends without one.
    QString RefusedWith(const UpdateCheckRequest& request) {
        try {
            CheckUpdate(request, host);
        } catch (const VorlanError& error) {
            return error.Message();
        }
        return {};
    }

    void ExpectNothingDone() {
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        EXPECT_EQ(host.messages, QStringList());
        EXPECT_EQ(host.terminations, 0);
    }

    QTemporaryDir dir;
    HttpTestServer server;
    RecordingHost host;
    QString publicKey;
};

} // namespace

TEST_F(ManifestTrust, SignedManifestIsTakenAndEveryOtherRefused) {
    Minisign key;
    Minisign otherKey;
    const QByteArray manifest = OneFileManifest();
    const QByteArray otherManifest = OneFileManifest("http://127.0.0.1:2/v/");
    const QString signatureUrl = ManifestPath + ".minisig";
    struct Case {
        const char* what;
        QList<HttpResponse> signature;
        const char* refusal;
    };
    const Case cases[] = {
        {"signed", {HttpResponse::Ok(key.Sign(manifest))}, nullptr},
        {"signed over the data itself", {HttpResponse::Ok(key.Sign(manifest, true))}, nullptr},
        {"unsigned", {HttpResponse::Status(404)}, "it is not signed"},
        {"signature of another manifest",
         {HttpResponse::Ok(key.Sign(otherManifest))},
         "does not match the manifest"},
        {"signed with another key", {HttpResponse::Ok(otherKey.Sign(manifest))}, "made with another key"},
        {"not a signature",
         {HttpResponse::Ok("untrusted comment: x\nnot base64\n")},
         "not a minisign signature"},
    };
    publicKey = key.publicKey;
    server.Serve(ManifestPath, {HttpResponse::Ok(manifest)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.Serve(signatureUrl, c.signature);
        const QString error = RefusedWith(Request());
        if (!c.refusal) {
            EXPECT_EQ(error, QString());
            EXPECT_TRUE(QFile::remove(Folder() + "Update.xml"));
            host.messages.clear();
        } else {
            EXPECT_TRUE(error.contains(QLatin1String(c.refusal))) << error.toStdString();
            ExpectNothingDone();
        }
    }
}

// A signature that has been tampered with, one byte at a time in its signed parts.
TEST_F(ManifestTrust, AlteredSignatureIsRefused) {
    Minisign key;
    publicKey = key.publicKey;
    const QByteArray manifest = OneFileManifest();
    const QList<QByteArray> lines = key.Sign(manifest).split('\n');
    server.Serve(ManifestPath, {HttpResponse::Ok(manifest)});
    for (const int line : {1, 2, 3}) {
        SCOPED_TRACE(line);
        QList<QByteArray> altered = lines;
        QByteArray& text = altered[line];
        text[text.size() / 2] = text[text.size() / 2] == 'A' ? 'B' : 'A';
        server.Serve(ManifestPath + ".minisig", {HttpResponse::Ok(altered.join('\n'))});
        EXPECT_FALSE(RefusedWith(Request()).isEmpty());
        ExpectNothingDone();
    }
}

TEST_F(ManifestTrust, OnlyHttpAndHttpsAddressesAreFetched) {
    for (const QString& url :
         {QStringLiteral("file:///etc/passwd"), QStringLiteral("data:text/xml,<a/>"),
          QStringLiteral("qrc:/manifest.xml"), QStringLiteral("ftp://127.0.0.1/m.xml")}) {
        SCOPED_TRACE(url.toStdString());
        EXPECT_TRUE(RefusedWith(Request(url)).contains("only http and https")) << url.toStdString();
    }
    for (const QByteArray& remote : {QByteArray("file:///home/u/.ssh/"), QByteArray("data:text/plain,"),
                                     QByteArray("qrc:/"), QByteArray("")}) {
        SCOPED_TRACE(remote.toStdString());
        server.Serve(ManifestPath, {HttpResponse::Ok(OneFileManifest(remote))});
        EXPECT_TRUE(RefusedWith(Request()).contains("only http and https"));
    }
    ExpectNothingDone();
}

// A redirection may move the manifest to another place, never to another kind of address.
TEST_F(ManifestTrust, RedirectionToAnotherSchemeIsRefused) {
    HttpTestServer secure(HttpTestServer::Scheme::Https);
    const QByteArray manifest = OneFileManifest();
    secure.Serve(ManifestPath, {HttpResponse::Ok(manifest)});
    secure.Serve("/to-http", {HttpResponse::Redirect(server.Url(ManifestPath).toUtf8())});
    server.Serve(ManifestPath, {HttpResponse::Ok(manifest)});
    server.Serve("/to-https", {HttpResponse::Redirect(secure.Url(ManifestPath).toUtf8())});
    server.Serve("/to-file", {HttpResponse::Redirect("file:///etc/passwd")});
    server.Serve("/moved", {HttpResponse::Redirect(server.Url(ManifestPath).toUtf8())});
    for (const QString& url : {secure.Url("/to-http"), server.Url("/to-https"), server.Url("/to-file")}) {
        SCOPED_TRACE(url.toStdString());
        {
            const QString e = RefusedWith(Request(url));
            EXPECT_TRUE(e.contains("another kind of address")) << e.toStdString();
        }
    }
    ExpectNothingDone();
    // Over https itself, and moved within http, it is fetched.
    for (const QString& url : {secure.Url(ManifestPath), server.Url("/moved")}) {
        SCOPED_TRACE(url.toStdString());
        EXPECT_EQ(RefusedWith(Request(url)), QString());
        EXPECT_TRUE(QFile::remove(Folder() + "Update.xml"));
    }
}

TEST_F(ManifestTrust, LargeDeepOrEndlessManifestsAreRefused) {
    const QByteArray nested5000 = QByteArray("<a>").repeated(5000) + QByteArray("</a>").repeated(5000);
    const QByteArray nested100000 = QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000);
    QByteArray manyEntries = "<Update><Files>";
    for (int i = 0; i <= kManifestEntries; ++i)
        manyEntries += "<F/>";
    manyEntries += "</Files></Update>";
    struct Case {
        const char* what;
        HttpResponse response;
        const char* refusal;
    };
    const Case cases[] = {
        {"5,000 nested elements", HttpResponse::Ok(nested5000), "nested more than"},
        {"100,000 nested elements", HttpResponse::Ok(nested100000), "nested more than"},
        {"2 MiB", HttpResponse::Ok("<Update>" + QByteArray(2 * 1024 * 1024, ' ') + "</Update>"),
         "larger than"},
        {"2 MiB without a length", HttpResponse::Unsized(QByteArray(2 * 1024 * 1024, ' ')), "larger than"},
        {"streamed without end", HttpResponse::Endless(), "larger than"},
        {"10,001 entries", HttpResponse::Ok(manyEntries), "more than 10000 files"},
        {"not UTF-8", HttpResponse::Ok("<Update><Title>Caf\xe9</Title></Update>"), "not UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.Serve(ManifestPath, {c.response});
        const QString error = RefusedWith(Request());
        EXPECT_TRUE(error.contains(QLatin1String(c.refusal))) << error.toStdString();
    }
    ExpectNothingDone();
}

// The manifest is UTF-8 whatever its declaration names; Update.xml keeps the declaration and is
// written in the encoding it names, so the updater reads it right by that declaration. A character
// the encoding lacks becomes a character reference.
TEST_F(ManifestTrust, UpdateXmlIsWrittenInTheDeclaredEncoding) {
    const QString title = QStringLiteral("Vorlan 升级 café");
    const QString description = QStringLiteral("新版本 🚀");
    for (const char* encoding : {"GBK", "GB2312", "gb18030", "UTF-8", "ISO-8859-1"}) {
        SCOPED_TRACE(encoding);
        const QByteArray manifest =
            "<?xml version=\"1.0\" encoding=\"" + QByteArray(encoding) + "\"?>\n<Update><Title>" +
            title.toUtf8() + "</Title><DescText><![CDATA[" + description.toUtf8() + " <b>]]></DescText>" +
            "<RemoteLocation>http://127.0.0.1:1/v/</RemoteLocation><Files><F><Path>a.dll</Path>"
            "<MD5>M</MD5><Size>3</Size></F></Files></Update>\n";
        server.Serve(ManifestPath, {HttpResponse::Ok(manifest)});
        ASSERT_EQ(RefusedWith(Request()), QString());
        const QByteArray written = ReadFile(Folder() + "Update.xml");
        const QRegularExpression declaration(
            QStringLiteral("^<\\?xml version=['\"]1\\.0['\"] encoding=['\"]%1['\"]\\?>\n").arg(encoding));
        EXPECT_TRUE(QString::fromLatin1(written).contains(declaration)) << written.left(60).toStdString();
        QStringDecoder decoder(encoding);
        ASSERT_TRUE(decoder.isValid());
        const QString text = decoder.decode(written);
        EXPECT_FALSE(decoder.hasError());
        EXPECT_TRUE(text.contains("<Title>")) << text.toStdString();
        QDomDocument document;
        ASSERT_TRUE(document.setContent(written));
        EXPECT_EQ(document.documentElement().firstChildElement("Title").text(), title);
        EXPECT_EQ(document.documentElement().firstChildElement("DescText").text(), description + " <b>");
        EXPECT_TRUE(QFile::remove(Folder() + "Update.xml"));
    }
}

// A copy its package manager installed is not updated by the program: the command says so and
// fetches nothing.
TEST_F(ManifestTrust, InstalledCopyOnlySaysItIsUpdatedByItsPackageManager) {
    server.Serve(ManifestPath, {HttpResponse::Ok(OneFileManifest())});
    UpdateCheckRequest request = Request();
    request.installedCopy = true;
    EXPECT_EQ(CheckUpdate(request, host), UpdateCheckOutcome::InstalledCopy);
    ASSERT_EQ(host.notices.size(), 1);
    EXPECT_TRUE(host.notices[0].contains(QStringLiteral("软件包管理器")));
    EXPECT_EQ(server.RequestedPaths(), QStringList());
    ExpectNothingDone();
}
