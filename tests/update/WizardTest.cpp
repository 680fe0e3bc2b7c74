#include "TestFiles.h"
#include "WizardFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace vorlan::test;
using namespace vorlan::updater;
using namespace std::chrono_literals;

namespace {

const QString CancelQuestion = "取消确认 | 你确定要取消当前的操作吗？";
const QString RetryQuestion = "是否重试？ | 不能下载文件，是否重试？";

} // namespace

TEST_F(WizardTest, WalksThePagesWithTheirCaptionsAndButtons) {
    server.Serve("/v/a.dll", {HttpResponse::Ok("aaa")});
    server.Serve("/v/lib/x.dll", {HttpResponse::Ok("xxx")});
    Open(Xml({{"a.dll", "3", ""}, {"lib\\x.dll", "3", ""}}));

    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(form->windowTitle(), "T - 欢迎");
    EXPECT_EQ(LabelText("lblTitle"), "T");
    EXPECT_EQ(LabelText("lblDesc"), "D");
    EXPECT_FALSE(Button("btnPrev")->isVisible());
    EXPECT_TRUE(Button("btnNext")->isVisible());
    EXPECT_TRUE(Button("btnCancel")->isVisible());
    EXPECT_EQ(Button("btnNext")->text(), "下一步");
    EXPECT_EQ(Button("btnPrev")->text(), "上一步");
    EXPECT_EQ(Button("btnCancel")->text(), "取  消");
    EXPECT_TRUE(Button("btnNext")->isDefault());
    EXPECT_EQ(Button("btnPrev")->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_EQ(Button("btnCancel")->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_EQ(form->size(), QSize(393, 270));
    ASSERT_EQ(List()->count(), 2);
    EXPECT_EQ(List()->item(1)->text(), "lib/x.dll");
    EXPECT_EQ(List()->item(1)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(List()->isEnabled());

    Click("btnNext");
    // The download page starts the run at once, with Back and Next disabled.
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(form->windowTitle(), "T - 下载文件");
    EXPECT_FALSE(Button("btnPrev")->isEnabled());
    EXPECT_FALSE(Button("btnNext")->isEnabled());
    EXPECT_TRUE(Button("btnCancel")->isVisible());

    ASSERT_TRUE(WaitForPage(2));
    EXPECT_EQ(pagesShown, (QList<int>{1, 2, 3}));
    EXPECT_EQ(form->windowTitle(), "T - 下载完成");
    EXPECT_EQ(LabelText("lblFinishText"), "F");
    EXPECT_EQ(Button("btnNext")->text(), "完  成");
    EXPECT_TRUE(Button("btnPrev")->isVisible() && Button("btnPrev")->isEnabled());
    EXPECT_TRUE(Button("btnNext")->isEnabled());
    EXPECT_FALSE(Button("btnCancel")->isVisible());
    EXPECT_EQ(List()->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(List()->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(Bar("paBar")->value(), 6);
    EXPECT_EQ(LabelText("lblAllK"), "0K of 0K");

    // Back shows the download page as it was and Next goes straight on, without downloading again.
    const int requests = server.Requests().size();
    Click("btnPrev");
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(form->windowTitle(), "T - 下载文件");
    EXPECT_TRUE(Button("btnPrev")->isEnabled() && Button("btnNext")->isEnabled());
    EXPECT_EQ(Button("btnNext")->text(), "下一步");
    EXPECT_TRUE(Button("btnCancel")->isVisible());
    EXPECT_EQ(Bar("paBar")->value(), 6);
    EXPECT_EQ(Bar("pBar")->value(), 3);
    EXPECT_EQ(LabelText("lblAllK"), "0K of 0K");
    Click("btnNext");
    EXPECT_EQ(Page(), 2);
    Click("btnPrev");
    Click("btnPrev");
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(form->windowTitle(), "T - 欢迎");
    Click("btnPrev");
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(server.Requests().size(), requests);
    EXPECT_TRUE(prompter.prompts.isEmpty());
    EXPECT_FALSE(form->HasEnded());
}

TEST_F(WizardTest, AnEmptyListFinishesRightAfterNext) {
    Open(Xml({}));
    EXPECT_EQ(List()->count(), 0);
    Click("btnNext");
    EXPECT_EQ(Page(), 2);
    EXPECT_TRUE(form->Downloaded());
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST_F(WizardTest, DownloadsEachFileToItsPlaceWithTheClientsHeaders) {
    const QByteArray a = Bytes(700, 'a'), b = Bytes(300, 'b'), c = Bytes(5, 'c');
    server.Serve("/v/sub/dir/a.dll", {HttpResponse::Ok(a)});
    server.Serve("/v/x//y.dll", {HttpResponse::Ok(b)});
    server.Serve("/v/top.dll", {HttpResponse::Ok(c)});
    // A file replaced keeps its permissions: a program stays a program.
    WriteScript(DownloadFolder() + "top.dll", "an older top.dll");
    Open(Xml({{"sub\\dir\\a.dll", "700", Md5Text(a), Sha256Text(a)},
              {"x\\\\y.dll", "300", Md5Text(b).toLower(), Sha256Text(b).toLower()},
              {"top.dll", "5", ""}}));
    Click("btnNext");
    ASSERT_TRUE(WaitForPage(2));

    EXPECT_EQ(server.RequestedPaths(), (QStringList{"/v/sub/dir/a.dll", "/v/x//y.dll", "/v/top.dll"}));
    for (const HttpRequest& request : server.Requests()) {
        EXPECT_EQ(request.userAgent, "Mozilla/3.0 (compatible; Indy Library)");
        EXPECT_EQ(request.accept, "text/html, */*");
    }
    EXPECT_EQ(ReadFile(DownloadFolder() + "sub/dir/a.dll"), a);
    EXPECT_EQ(ReadFile(DownloadFolder() + "x/y.dll"), b);
    EXPECT_EQ(ReadFile(DownloadFolder() + "top.dll"), c);
    EXPECT_TRUE(QFileInfo(DownloadFolder() + "top.dll").isExecutable());
    EXPECT_EQ(Bar("paBar")->value(), 1005);
    EXPECT_EQ(LabelText("lblAllK"), "1K of 1K");
    EXPECT_EQ(LabelText("lblCurrK"), "");
}

TEST_F(WizardTest, ShowsTheProgressOfTheFileAndOfAll) {
    const QByteArray big = Bytes(4096, 'p');
    server.Serve("/v/big.dll", {HttpResponse::Paced(big, {1536, 2560})});
    server.Serve("/v/small.dll", {HttpResponse::Ok(Bytes(1000, 's'))});
    Open(Xml({{"big.dll", "4096", ""}, {"small.dll", "1000", ""}}));
    Click("btnNext");

    ASSERT_TRUE(QTest::qWaitFor([&] { return Bar("pBar")->value() == 1536; }, 10000));
    EXPECT_EQ(Bar("pBar")->maximum(), 4096);
    EXPECT_EQ(LabelText("lblCurrK"), "2K");
    EXPECT_EQ(Bar("paBar")->value(), 1536);
    EXPECT_EQ(LabelText("lblAllK"), "2K of 5K");
    server.Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bar("pBar")->value() == 2560; }, 10000));
    EXPECT_EQ(LabelText("lblCurrK"), "2K");
    EXPECT_EQ(LabelText("lblAllK"), "2K of 5K");
    server.Release();

    ASSERT_TRUE(WaitForPage(2));
    EXPECT_EQ(Bar("paBar")->value(), 5096);
    EXPECT_EQ(LabelText("lblAllK"), "5K of 5K");
    EXPECT_EQ(LabelText("lblCurrK"), "");
}

TEST_F(WizardTest, WorkEventsRoundHalvesToEvenAndKeepTheBarsInRange) {
    Open(Xml({{"a", "1500", ""}, {"b", "1500", ""}}));
    form->ShowPage(1);
    const struct {
        qint64 bytes;
        const char* text;
    } figures[] = {{0, "0K"},    {511, "0K"},  {512, "0K"}, {513, "1K"},
                   {1536, "2K"}, {2560, "2K"}, {3584, "4K"}};
    for (const auto& figure : figures) {
        form->ihttpWork(figure.bytes);
        EXPECT_EQ(LabelText("lblCurrK"), figure.text) << figure.bytes;
    }
    // The first file: its own bar follows the bytes within its maximum.
    form->ihttpWorkBegin(1536);
    EXPECT_EQ(Bar("pBar")->maximum(), 1536);
    EXPECT_EQ(Bar("pBar")->value(), 0);
    form->ihttpWork(1536);
    EXPECT_EQ(Bar("paBar")->value(), 1536);
    EXPECT_EQ(LabelText("lblAllK"), "2K of 3K");
    form->ihttpWorkEnd();
    EXPECT_EQ(LabelText("lblCurrK"), "");
    // The second file is larger than announced: both bars stop at their maximum.
    form->ihttpWorkBegin(2560);
    form->ihttpWork(2560);
    EXPECT_EQ(Bar("pBar")->value(), 2560);
    EXPECT_EQ(Bar("paBar")->value(), 3000);
    EXPECT_EQ(LabelText("lblAllK"), "3K of 3K");
    form->ihttpWork(9000);
    EXPECT_EQ(Bar("pBar")->value(), 2560);
    EXPECT_EQ(LabelText("lblCurrK"), "9K");
}

TEST_F(WizardTest, RetryDownloadsEverythingAgainFromZero) {
    server.Serve("/v/a.dll",
                 {HttpResponse::Ok(Bytes(1000, 'a')), HttpResponse::Paced(Bytes(1000, 'a'), {500})});
    server.Serve("/v/b.dll", {HttpResponse::Ok(Bytes(1000, 'b'))});
    server.Serve("/v/c.dll", {HttpResponse::Status(500), HttpResponse::Ok(Bytes(1000, 'c'))});
    prompter.answer = [](const Prompt&) { return QMessageBox::Yes; };
    Open(Xml({{"a.dll", "1000", ""}, {"b.dll", "1000", ""}, {"c.dll", "1000", ""}}));
    Click("btnNext");

    ASSERT_TRUE(
        QTest::qWaitFor([&] { return server.Requests().size() == 4 && Bar("pBar")->value() == 500; }, 10000));
    EXPECT_EQ(prompter.Texts(), QStringList{RetryQuestion});
    EXPECT_EQ(prompter.prompts.value(0).owner, form.get());
    EXPECT_EQ(Bar("paBar")->value(), 500);
    EXPECT_EQ(LabelText("lblAllK"), "0K of 3K");
    EXPECT_EQ(Page(), 1);
    server.Release();

    ASSERT_TRUE(WaitForPage(2));
    EXPECT_EQ(server.RequestedPaths(),
              (QStringList{"/v/a.dll", "/v/b.dll", "/v/c.dll", "/v/a.dll", "/v/b.dll", "/v/c.dll"}));
    EXPECT_EQ(Bar("paBar")->value(), 3000);
    EXPECT_EQ(ReadFile(DownloadFolder() + "c.dll"), Bytes(1000, 'c'));
    EXPECT_FALSE(form->HasEnded());
}

TEST_F(WizardTest, AFailedFileDeclinedEndsWithoutTouchingTheGenerator) {
    const QByteArray good = Bytes(2000, 'g');
    Sleeper generator(Caller());
    WriteScript(DownloadFolder() + "after.sh", "touch \"$(dirname \"$0\")/ran\"\n");
    WriteFile(dir.path() + "/blocked/blocker", "a file where a folder should be");
    WriteFile(dir.path() + "/outside/f2.dll", "outside");
    const struct {
        const char* name;
        HttpResponse response;
        QString md5;
        QString path;
        QString sha256 = {};
    } cases[] = {
        {"not found", HttpResponse::Status(404), "", "f2.dll"},
        {"server error", HttpResponse::Status(500), "", "f2.dll"},
        {"redirect loop", HttpResponse::Redirect(server.Url("/v/loop/f2.dll").toUtf8()), "", "loop/f2.dll"},
        {"cut in the middle", HttpResponse::Cut(good, 1000), "", "f2.dll"},
        {"never answers", HttpResponse::Silent(), "", "f2.dll"},
        {"digest differs", HttpResponse::Ok(good), Md5Text("something else"), "f2.dll"},
        {"SHA-256 differs", HttpResponse::Ok(good), Md5Text(good), "f2.dll", Sha256Text(good + "x")},
        {"longer than its size", HttpResponse::Ok(good + "x"), "", "f2.dll"},
        {"shorter than its size", HttpResponse::Ok(good.left(1999)), "", "f2.dll"},
        {"longer, no length said", HttpResponse::Unsized(good + "x"), "", "f2.dll"},
        {"shorter, no length said", HttpResponse::Unsized(good.left(1999)), "", "f2.dll"},
        {"streams without end", HttpResponse::Endless(), "", "f2.dll"},
        {"folder cannot be made", HttpResponse::Ok(good), "", "blocker/f2.dll"},
        {"a link as a folder on the way", HttpResponse::Ok(good), "", "linked/f2.dll"},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = dir.path() + "/case" + QString::number(++number) + "/";
        const QString local = c.path.startsWith("blocker") ? dir.path() + "/blocked/" : folder;
        WriteFile(local + "f2.dll", "the old file");
        QDir().mkpath(folder);
        QFile::link(dir.path() + "/outside", folder + "linked");
        server.Serve("/v/f1.dll", {HttpResponse::Ok("one")});
        server.Serve("/v/" + c.path, {c.response});
        prompter.prompts.clear();
        Open(Xml({{"f1.dll", "3", ""}, {c.path, "2000", c.md5, c.sha256}},
                 {{"LocalLocation", local}, {"RunAfterDone", DownloadFolder() + "after.sh"}}));
        // Short for the server that never answers, long enough for the good file on a loaded machine.
        form->SetTransferTimeout(1s);
        Click("btnNext");
        ASSERT_TRUE(WaitForEnd());
        EXPECT_EQ(prompter.Texts(), QStringList{RetryQuestion});
        EXPECT_TRUE(form->Cancelled());
        EXPECT_FALSE(form->Downloaded());
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(endings, number);
        EXPECT_EQ(ReadFile(local + "f1.dll"), "one");
        EXPECT_EQ(ReadFile(local + "f2.dll"), "the old file");
        // No part of the failed file is left beside it.
        QStringList names = QDir(local).entryList(QDir::Files | QDir::Hidden);
        names.removeAll("blocker");
        EXPECT_EQ(names, (QStringList{"f1.dll", "f2.dll"}));
    }
    // The endless answer was cut short at the size, not read to its end.
    EXPECT_GT(server.EndlessBytesSent(), 0);
    EXPECT_LT(server.EndlessBytesSent(), 32 * 1024 * 1024) << server.EndlessBytesSent();
    EXPECT_EQ(ReadFile(dir.path() + "/outside/f2.dll"), "outside");
    EXPECT_TRUE(generator.IsRunning());
    EXPECT_FALSE(QFile::exists(DownloadFolder() + "ran"));
}

TEST_F(WizardTest, RedirectsAreFollowedOnlyWithinTheirScheme) {
    HttpTestServer secure(HttpTestServer::Scheme::Https);
    const QByteArray good = Bytes(100, 'r');
    WriteFile(dir.path() + "/secret", good);
    server.Serve("/w/a.dll", {HttpResponse::Ok(good)});
    secure.Serve("/w/a.dll", {HttpResponse::Ok(good)});
    const struct {
        const char* name;
        HttpTestServer& origin;
        QString location;
        bool followed;
    } cases[] = {
        {"http to http", server, server.Url("/w/a.dll"), true},
        {"https to https", secure, secure.Url("/w/a.dll"), true},
        {"https to http", secure, server.Url("/w/a.dll"), false},
        {"http to https", server, secure.Url("/w/a.dll"), false},
        {"http to file", server, "file://" + dir.path() + "/secret", false},
        {"http to data", server, "data:application/octet-stream;base64," + good.toBase64(), false},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString local = dir.path() + "/case" + QString::number(++number) + "/";
        c.origin.Serve("/v/a.dll", {HttpResponse::Redirect(c.location.toUtf8())});
        prompter.prompts.clear();
        Open(
            Xml({{"a.dll", "100", ""}}, {{"RemoteLocation", c.origin.Url("/v/")}, {"LocalLocation", local}}));
        Click("btnNext");
        ASSERT_TRUE(QTest::qWaitFor([&] { return Page() == 2 || form->HasEnded(); }, 15000));
        EXPECT_EQ(form->Downloaded(), c.followed);
        EXPECT_EQ(prompter.Texts(), c.followed ? QStringList() : QStringList{RetryQuestion});
        EXPECT_EQ(QFile::exists(local + "a.dll"), c.followed);
    }
}

TEST_F(WizardTest, TextsOfUpdateXmlAreShownAsPlainText) {
    const QString markup = "<b>x</b> <a href=\"file:///etc/passwd\">link</a>";
    server.Serve("/v/%3Ci%3En.dll", {HttpResponse::Ok("n")});
    Open(Xml({{"<i>n.dll", "1", ""}},
             {{"Title", "<i>T</i>"}, {"DescText", markup}, {"FinishText", "<h1>F</h1>"}}));
    for (const char* name : {"lblTitle", "lblDesc", "lblFinishText"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(form->findChild<QLabel*>(name)->textFormat(), Qt::PlainText);
        EXPECT_FALSE(form->findChild<QLabel*>(name)->openExternalLinks());
    }
    EXPECT_EQ(LabelText("lblTitle"), "<i>T</i>");
    EXPECT_EQ(LabelText("lblDesc"), markup);
    EXPECT_EQ(List()->item(0)->text(), "<i>n.dll");
    Click("btnNext");
    ASSERT_TRUE(WaitForPage(2));
    EXPECT_EQ(LabelText("lblFinishText"), "<h1>F</h1>");

    // The real message box, with a text that carries a name from the file.
    SetPrompter(nullptr);
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        format = box->textFormat();
        box->accept();
    });
    ShowNotice("不能停止进程：“" + markup + "”");
    SetPrompter(&prompter);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, "不能停止进程：“" + markup + "”");
}

TEST_F(WizardTest, ALinkAtATargetIsReplacedAndItsTargetNotWritten) {
    WriteFile(dir.path() + "/outside.dll", "outside");
    QDir().mkpath(DownloadFolder());
    ASSERT_TRUE(QFile::link(dir.path() + "/outside.dll", DownloadFolder() + "a.dll"));
    server.Serve("/v/a.dll", {HttpResponse::Ok("new a")});
    Open(Xml({{"a.dll", "5", ""}}));
    Click("btnNext");
    ASSERT_TRUE(WaitForPage(2));
    EXPECT_FALSE(QFileInfo(DownloadFolder() + "a.dll").isSymLink());
    EXPECT_EQ(ReadFile(DownloadFolder() + "a.dll"), "new a");
    EXPECT_EQ(ReadFile(dir.path() + "/outside.dll"), "outside");
}

TEST_F(WizardTest, CancelAndCloseAskFirst) {
    Sleeper generator(Caller());
    server.Serve("/v/a.dll", {HttpResponse::Ok("a")});
    Open(Xml({{"a.dll", "1", ""}}));

    Click("btnCancel");
    form->close();
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_EQ(prompter.Texts(), (QStringList{CancelQuestion, CancelQuestion, CancelQuestion}));
    EXPECT_EQ(prompter.prompts.value(0).owner, form.get());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->HasEnded());

    // On the finish page the cancel button is hidden, but closing still asks.
    Click("btnNext");
    ASSERT_TRUE(WaitForPage(2));
    prompter.answer = [](const Prompt&) { return QMessageBox::Yes; };
    form->close();
    EXPECT_EQ(prompter.prompts.size(), 4);
    EXPECT_TRUE(form->HasEnded());
    EXPECT_TRUE(form->Cancelled());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(generator.IsRunning());
}

TEST_F(WizardTest, ACancelDuringATransferEndsAtOnce) {
    server.Serve("/v/slow.dll", {HttpResponse::Silent()});
    server.Serve("/v/next.dll", {HttpResponse::Ok("n")});
    Open(Xml({{"slow.dll", "10", ""}, {"next.dll", "1", ""}}));
    Click("btnNext");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.Requests().isEmpty(); }, 10000));

    prompter.answer = [](const Prompt&) { return QMessageBox::Yes; };
    Click("btnCancel");
    EXPECT_TRUE(form->HasEnded());
    EXPECT_TRUE(form->Cancelled());
    EXPECT_EQ(endings, 1);
    QTest::qWait(100);
    EXPECT_EQ(server.RequestedPaths(), QStringList{"/v/slow.dll"});
    EXPECT_FALSE(QFile::exists(DownloadFolder() + "slow.dll"));
    EXPECT_EQ(prompter.Texts(), QStringList{CancelQuestion});
}
