#include "HttpTestServer.h"
#include "TestFiles.h"
#include "UpdateXmlText.h"
#include "updater/Processes.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vorlan::test;

namespace {

constexpr int WaitMs = 30000;

// The generator's folder, with a blank in its name as installed programs often have.
class EndToEnd : public ::testing::Test {
  protected:
    // The updaters these tests start show their windows, and every process started inherits this.
    static void SetUpTestSuite() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    QString Folder() const { return dir.path() + "/gen folder/"; }

    void Install(const char* program, const QString& name) {
        QDir().mkpath(Folder());
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(program), Folder() + name));
    }

    // Runs the updater as the generator starts it and returns what it wrote to stderr.
    QString RunUpdater() {
        QProcess updater;
        updater.setWorkingDirectory(Folder());
        updater.start(Folder() + "Update", {"Update.xml"});
        EXPECT_TRUE(updater.waitForFinished(WaitMs));
        EXPECT_EQ(updater.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(updater.exitCode(), 0);
        return QString::fromUtf8(updater.readAllStandardError());
    }

    // Waits until no process runs the program in the folder any more.
    bool Gone(const QString& name) {
        return QTest::qWaitFor([&] { return vorlan::updater::ProcessesRunning(Folder() + name).isEmpty(); },
                               WaitMs);
    }

    QTemporaryDir dir;
    HttpTestServer server;
};

} // namespace

TEST_F(EndToEnd, TheCheckHandsOverAndTheUpdaterBringsTheGeneratorUpToDate) {
    Install(VORLAN_FAKE_GENERATOR, "Vorlan");
    Install(VORLAN_UPDATE_WALKER, "Update");
    WriteFile(Folder() + "keep.txt", "up to date");
    WriteFile(Folder() + "data/readme.txt", "old readme");
    const QByteArray readme = "new readme";
    const QByteArray library = Bytes(3000, 'l');
    server.Serve("/files/data/readme.txt", {HttpResponse::Ok(readme)});
    server.Serve("/files/lib/new.dll", {HttpResponse::Ok(library)});
    server.Serve("/tools/Vorlanupdate.xml",
                 {HttpResponse::Ok(UpdateXmlText({{"Title", "Vorlan"},
                                                  {"VersionText", "2.0 is out"},
                                                  {"RemoteLocation", server.Url("/files/")},
                                                  {"RunAfterDone", "%Copy%"}},
                                                 {{"Vorlan", "10", Md5Text(ReadFile(Folder() + "Vorlan"))},
                                                  {"keep.txt", "10", Md5Text("up to date")},
                                                  {"data\\readme.txt", "10", Md5Text(readme)},
                                                  {"lib\\new.dll", "3000", Md5Text(library)}}))});

    // A generator window the user left open, and the one whose update command runs.
    QProcess open;
    open.start(Folder() + "Vorlan", {"--wait"});
    ASSERT_TRUE(open.waitForStarted(WaitMs));
    // The updater the check starts inherits its output; files outlive the check, pipes would not.
    QProcess checking;
    checking.setStandardOutputFile(dir.filePath("check.out"));
    checking.setStandardErrorFile(dir.filePath("check.err"));
    checking.start(Folder() + "Vorlan", {"--check", server.Url("/tools/Vorlanupdate.xml")});
    ASSERT_TRUE(checking.waitForFinished(WaitMs));
    EXPECT_EQ(checking.exitCode(), 0);
    EXPECT_EQ(ReadFile(Folder() + "check.txt"), "4 terminated\n");
    EXPECT_EQ(ReadFile(Folder() + "shown.txt"), "2.0 is out\n");

    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(Folder() + "restarted.txt"); }, WaitMs))
        << ReadFile(dir.filePath("check.err")).toStdString();
    EXPECT_TRUE(open.state() == QProcess::NotRunning || open.waitForFinished(WaitMs));
    EXPECT_EQ(open.exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(Gone("VorlanUpdate"));
    EXPECT_TRUE(Gone("Vorlan"));

    EXPECT_EQ(ReadFile(Folder() + "restarted.txt"), "restarted\n");
    EXPECT_EQ(ReadFile(Folder() + "data/readme.txt"), readme);
    EXPECT_EQ(ReadFile(Folder() + "lib/new.dll"), library);
    EXPECT_EQ(ReadFile(Folder() + "keep.txt"), "up to date");
    EXPECT_EQ(ReadFile(Folder() + "VorlanUpdate"), ReadFile(Folder() + "Update"));
    QDomDocument handOff;
    ASSERT_TRUE(handOff.setContent(ReadFile(Folder() + "Update.xml")));
    const QDomElement root = handOff.documentElement();
    EXPECT_EQ(root.firstChildElement("Caller").text(), Folder() + "Vorlan");
    EXPECT_EQ(root.firstChildElement("LocalLocation").text(), Folder());
    EXPECT_EQ(root.firstChildElement("Files").childNodes().size(), 2);
}

TEST_F(EndToEnd, EveryEndingOfTheUpdaterExitsWithZero) {
    Install(VORLAN_UPDATE_WALKER, "Update");
    EXPECT_TRUE(RunUpdater().contains("prompt: 提示 | 不能打开XML配置文件，程序将关闭！"));

    WriteFile(Folder() + "Update.xml", UpdateXmlText({}, {{"a", "many", ""}}));
    EXPECT_TRUE(RunUpdater().contains("prompt: 提示 | XML配置文件格式错误，程序将关闭！"));

    const QList<QPair<QString, QString>> elements = {{"RemoteLocation", server.Url("/files/")},
                                                     {"LocalLocation", Folder() + "download/"},
                                                     {"RunAfterDone", "\"%LocalLocation%after.sh\""}};
    WriteScript(Folder() + "download/after.sh", "touch \"$(dirname \"$0\")/ran\"\n");
    server.Serve("/files/gone.dll", {HttpResponse::Status(404)});
    WriteFile(Folder() + "Update.xml", UpdateXmlText(elements, {{"gone.dll", "1", ""}}));
    EXPECT_TRUE(RunUpdater().contains("prompt: 是否重试？ | 不能下载文件，是否重试？"));
    EXPECT_FALSE(QFile::exists(Folder() + "download/ran"));

    server.Serve("/files/here.dll", {HttpResponse::Ok("here")});
    WriteFile(Folder() + "Update.xml", UpdateXmlText(elements, {{"here.dll", "4", ""}}));
    EXPECT_FALSE(RunUpdater().contains("prompt:"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(Folder() + "download/ran"); }, WaitMs));
    EXPECT_EQ(ReadFile(Folder() + "download/here.dll"), "here");
}
