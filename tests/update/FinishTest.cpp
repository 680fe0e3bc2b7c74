#include "TestFiles.h"
#include "WizardFixture.h"
#include "updater/RunUpdater.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace vorlan::test;
using namespace vorlan::updater;

namespace {

// A generator stand-in that notes each start in its folder.
void WriteRestartingCaller(const QString& path) {
    WriteScript(path, "echo started >> \"$(dirname \"$0\")/restarted.txt\"\n");
}

// The permission bits of the file, without Qt's flags for what the current user may do.
QFileDevice::Permissions WithoutUserFlags(QFileDevice::Permissions permissions) {
    return permissions & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

} // namespace

TEST_F(WizardTest, StopCallerEndsTheProcessesOfTheCallerWhateverTheLetterCase) {
    QDir().mkpath(AppFolder());
    Sleeper generator(AppFolder() + "Vorlan");
    Sleeper other(AppFolder() + "Other");
    Sleeper accented(AppFolder() + "Vörlan");
    Open(Xml({}, {{"Caller", (AppFolder() + "vORLAN").toUpper()}}));
    form->StopCaller();
    EXPECT_TRUE(generator.WasKilled());
    EXPECT_TRUE(other.IsRunning());

    // The update has already written a new program file over the one the caller runs.
    Sleeper replaced(Caller());
    WriteFile(Caller() + ".new", "new version");
    ASSERT_TRUE(QFile::remove(Caller()) && QFile::rename(Caller() + ".new", Caller()));
    Open(Xml({}, {{"Caller", Caller()}}));
    form->StopCaller();
    EXPECT_TRUE(replaced.WasKilled());

    // Only the letters A to Z match without regard to case.
    Open(Xml({}, {{"Caller", AppFolder() + "VÖRLAN"}}));
    form->StopCaller();
    QTest::qWait(100);
    EXPECT_TRUE(accented.IsRunning());
    EXPECT_TRUE(prompter.prompts.isEmpty());
}

TEST_F(WizardTest, FinishStopsTheGeneratorAndRunsTheCommand) {
    server.Serve("/v/a.dll", {HttpResponse::Ok("a")});
    QDir().mkpath(AppFolder());
    Sleeper generator(Caller());
    WriteScript(DownloadFolder() + "done.sh", "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/ran.txt\"\n");
    Open(Xml({{"a.dll", "1", ""}}, {{"RunAfterDone", "\"%LocalLocation%done.sh\" first \"two words\""}}));
    Click("btnNext");
    ASSERT_TRUE(WaitForPage(2));
    Click("btnNext");

    EXPECT_TRUE(form->HasEnded());
    EXPECT_FALSE(form->Cancelled());
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(generator.WasKilled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(DownloadFolder() + "ran.txt").size() > 0; }, 10000));
    EXPECT_EQ(ReadFile(DownloadFolder() + "ran.txt"), "first\ntwo words\n");
}

// Split as a shell splits, never by guessing which prefix names a file.
TEST_F(WizardTest, RunAfterDoneIsSplitByTheQuotingRulesOfAShell) {
    const QString record = "printf '%s|' \"$(basename \"$0\")\" \"$@\" >> \"" + dir.path() + "/ran.txt\"\n";
    WriteScript(dir.path() + "/my tools/setup.sh", record.toUtf8());
    WriteScript(dir.path() + "/my", record.toUtf8());
    const struct {
        QString command;
        QByteArray ran;
    } cases[] = {
        {"\"" + dir.path() + "/my tools/setup.sh\" /s", "setup.sh|/s|"},
        {dir.path() + "/my tools/setup.sh", "my|tools/setup.sh|"},
        {dir.path() + "/my\" tools/\"setup.sh a\"\"b", "setup.sh|ab|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        QFile::remove(dir.path() + "/ran.txt");
        Open(Xml({}, {{"RunAfterDone", c.command}}));
        Click("btnNext");
        ASSERT_TRUE(WaitForPage(2));
        Click("btnNext");
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(dir.path() + "/ran.txt").size() > 0; }, 10000));
        QTest::qWait(100);
        EXPECT_EQ(ReadFile(dir.path() + "/ran.txt"), c.ran);
    }
}

TEST_F(WizardTest, CopyModeCopiesTheFilesOverTheGeneratorAndRestartsIt) {
    server.Serve("/v/sub/a.dll", {HttpResponse::Ok("new a")});
    server.Serve("/v/b.dll", {HttpResponse::Ok("new b")});
    WriteRestartingCaller(Caller());
    WriteFile(AppFolder() + "b.dll", "old b");
    Open(Xml({{"sub\\a.dll", "5", ""}, {"b.dll", "5", ""}}, {{"RunAfterDone", "%Copy%"}}));
    Click("btnNext");
    ASSERT_TRUE(WaitForPage(2));
    Click("btnNext");

    EXPECT_EQ(ReadFile(AppFolder() + "sub/a.dll"), "new a");
    EXPECT_EQ(ReadFile(AppFolder() + "b.dll"), "new b");
    EXPECT_EQ(ReadFile(DownloadFolder() + "b.dll"), "new b");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(AppFolder() + "restarted.txt"); }, 10000));
    EXPECT_EQ(ReadFile(AppFolder() + "restarted.txt"), "started\n");
}

// Links in the generator's folder or the download folder never lead a copy out of them: a link at a
// target is replaced, a link as a folder on the way or as the source skips the copy.
TEST_F(WizardTest, CopyModeNeverWritesThroughALink) {
    for (const char* name : {"a.dll", "b.dll", "c.dll"})
        server.Serve(QString("/v/") + (name == QString("b.dll") ? "sub/" : "") + name,
                     {HttpResponse::Ok("new")});
    WriteRestartingCaller(Caller());
    WriteFile(dir.path() + "/outside/a.dll", "outside a");
    WriteFile(dir.path() + "/secret", "secret");
    ASSERT_TRUE(QFile::link(dir.path() + "/outside/a.dll", AppFolder() + "a.dll"));
    ASSERT_TRUE(QFile::link(dir.path() + "/outside", AppFolder() + "sub"));
    Open(
        Xml({{"a.dll", "3", ""}, {"sub\\b.dll", "3", ""}, {"c.dll", "3", ""}}, {{"RunAfterDone", "%Copy%"}}));
    Click("btnNext");
    ASSERT_TRUE(WaitForPage(2));
    // Planted after the download, before the copy.
    ASSERT_TRUE(QFile::remove(DownloadFolder() + "c.dll"));
    ASSERT_TRUE(QFile::link(dir.path() + "/secret", DownloadFolder() + "c.dll"));
    Click("btnNext");

    EXPECT_FALSE(QFileInfo(AppFolder() + "a.dll").isSymLink());
    EXPECT_EQ(ReadFile(AppFolder() + "a.dll"), "new");
    EXPECT_EQ(ReadFile(dir.path() + "/outside/a.dll"), "outside a");
    EXPECT_FALSE(QFile::exists(dir.path() + "/outside/b.dll"));
    EXPECT_FALSE(QFile::exists(AppFolder() + "c.dll"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(AppFolder() + "restarted.txt"); }, 10000));
}

TEST_F(WizardTest, CopyModeIntoTheDownloadFolderItselfLeavesTheFilesInPlace) {
    server.Serve("/v/a.dll", {HttpResponse::Ok("new a")});
    WriteRestartingCaller(Caller());
    WriteFile(AppFolder() + "a.dll", "old a");
    Open(Xml({{"a.dll", "5", ""}}, {{"LocalLocation", AppFolder()}, {"RunAfterDone", "%Copy%"}}));
    Click("btnNext");
    ASSERT_TRUE(WaitForPage(2));
    Click("btnNext");

    EXPECT_EQ(ReadFile(AppFolder() + "a.dll"), "new a");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(AppFolder() + "restarted.txt"); }, 10000));
}

TEST_F(WizardTest, CopyModeIsOnlyTheExactWord) {
    server.Serve("/v/a.dll", {HttpResponse::Ok("new a")});
    WriteRestartingCaller(Caller());
    Open(Xml({{"a.dll", "5", ""}}, {{"RunAfterDone", "%copy%"}}));
    Click("btnNext");
    ASSERT_TRUE(WaitForPage(2));
    Click("btnNext");

    EXPECT_TRUE(form->HasEnded());
    EXPECT_FALSE(QFile::exists(AppFolder() + "a.dll"));
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(AppFolder() + "restarted.txt"));
}

TEST_F(WizardTest, StartClearsReadOnlyFlagsButLeavesHiddenEntries) {
    const QFileDevice::Permissions readOnly =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QStringList visible = {"top.dll", "sub/deep/x.dll"};
    const QStringList hidden = {".hidden.dll", ".hidden/x.dll"};
    for (const QString& name : visible + hidden) {
        WriteFile(AppFolder() + name, "x");
        QFile::setPermissions(AppFolder() + name, readOnly);
    }
    WriteFile(dir.path() + "/outside.dll", "x");
    QFile::setPermissions(dir.path() + "/outside.dll", readOnly);
    QFile::link(dir.path() + "/outside.dll", AppFolder() + "sub/link.dll");
    // A link back up would make a walk that follows links endless.
    QFile::link(AppFolder(), AppFolder() + "sub/loop");

    Open(Xml({}));
    for (const QString& name : visible)
        EXPECT_TRUE(QFile::permissions(AppFolder() + name) & QFileDevice::WriteOwner) << name.toStdString();
    for (const QString& name : hidden)
        EXPECT_EQ(WithoutUserFlags(QFile::permissions(AppFolder() + name)), readOnly) << name.toStdString();
    EXPECT_FALSE(QFile::permissions(dir.path() + "/outside.dll") & QFileDevice::WriteOwner);
}

TEST_F(WizardTest, AnUnusableUpdateXmlSaysSoAndShowsNoWindow) {
    const struct {
        const char* name;
        QByteArray xml;
        QString message;
    } cases[] = {
        {"missing", {}, "不能打开XML配置文件，程序将关闭！"},
        {"not xml", "Update", "不能打开XML配置文件，程序将关闭！"},
        {"size not a number", UpdateXmlText({}, {{"a", "big", ""}}), "XML配置文件格式错误，程序将关闭！"},
        {"path out of the folder", UpdateXmlText({}, {{"../a", "1", ""}}),
         "XML配置文件格式错误，程序将关闭！"},
        {"file: RemoteLocation", UpdateXmlText({{"RemoteLocation", "file:///etc/"}}, {{"passwd", "1", ""}}),
         "XML配置文件格式错误，程序将关闭！"},
        {"data: RemoteLocation", UpdateXmlText({{"RemoteLocation", "data:,x/"}}, {{"a", "1", ""}}),
         "XML配置文件格式错误，程序将关闭！"},
        {"5,000 nested elements",
         "<U>" + QByteArray("<a>").repeated(5000) + QByteArray("</a>").repeated(5000) + "</U>",
         "不能打开XML配置文件，程序将关闭！"},
        {"100,000 nested elements",
         "<U>" + QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000) + "</U>",
         "不能打开XML配置文件，程序将关闭！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(dir.filePath("Update.xml"));
        if (!c.xml.isNull())
            WriteFile(dir.filePath("Update.xml"), c.xml);
        prompter.prompts.clear();
        EXPECT_EQ(RunUpdater(dir.path(), [](TfrmMain&) { ADD_FAILURE() << "a wizard was opened"; }), 0);
        ASSERT_EQ(prompter.prompts.size(), 1);
        EXPECT_EQ(prompter.prompts[0].caption, "提示");
        EXPECT_EQ(prompter.prompts[0].text, c.message);
        EXPECT_EQ(prompter.prompts[0].owner, nullptr);
        for (QWidget* window : QApplication::topLevelWidgets())
            EXPECT_FALSE(window->isVisible());
    }
}
