#include "app/LinkSqlUnit.h"

#include "app/FixtureSql.h"
#include "app/RecordingPrompter.h"
#include "app/SharedConnection.h"
#include "support/QtPrinting.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace vorlan {
namespace {

TEST(SqlLinkString, FillsTheTemplateOfTheAuthenticationKindVerbatim) {
    struct Case {
        Authentication authentication;
        QString server, user, password, expected;
    };
    const QList<Case> cases{
        {Authentication::SqlServer, QStringLiteral("127.0.0.1"), QStringLiteral("sa"),
         QStringLiteral("secret"),
         QStringLiteral("Provider=SQLOLEDB.1;Password=secret;Persist Security Info=True;User ID=sa;"
                        "Data Source=127.0.0.1")},
        // An empty password leaves nothing before the next semicolon.
        {Authentication::SqlServer, QStringLiteral("db1,1433"), QStringLiteral("app"), QString(),
         QStringLiteral("Provider=SQLOLEDB.1;Password=;Persist Security Info=True;User ID=app;"
                        "Data Source=db1,1433")},
        // Values go in untrimmed, unquoted and unescaped.
        {Authentication::SqlServer, QStringLiteral(" host\\SQL2008 "), QStringLiteral("a=b"),
         QStringLiteral("p;w=x'\""),
         QStringLiteral("Provider=SQLOLEDB.1;Password=p;w=x'\";Persist Security Info=True;User ID=a=b;"
                        "Data Source= host\\SQL2008 ")},
        // A value holding a placeholder stays as typed; the template's own placeholders are filled.
        {Authentication::SqlServer, QStringLiteral("$PWD$"), QStringLiteral("$ServerName$"),
         QStringLiteral("$USER$"),
         QStringLiteral("Provider=SQLOLEDB.1;Password=$USER$;Persist Security Info=True;User ID=$ServerName$;"
                        "Data Source=$PWD$")},
        // Windows authentication takes the server name only.
        {Authentication::Windows, QStringLiteral("服务器"), QStringLiteral("sa"), QStringLiteral("secret"),
         QStringLiteral("Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;"
                        "Data Source=服务器")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SqlLinkString(c.authentication, c.server, c.user, c.password).toStdString(),
                  c.expected.toStdString());
}

// A port nothing listens on: connecting there fails at once.
quint16 ClosedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

class LinkSqlDialog : public ::testing::Test {
  protected:
    void SetUp() override { QApplication::setApplicationName(QStringLiteral("Vorlan")); }

    // The fields as a user fills them for the server.
    void FillIn(const QString& server, const QString& password = QStringLiteral("pw")) {
        dialog.cbbServer->setEditText(server);
        dialog.edtpwd->setText(password);
    }
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // cbbDB's entries, "|" between them.
    std::string Databases() const {
        QStringList entries;
        for (int i = 0; i < dialog.cbbDB->count(); ++i)
            entries.append(dialog.cbbDB->itemText(i));
        return entries.join(u'|').toStdString();
    }

    FixtureSql shop = FixtureSql::FromFile(QStringLiteral("shop.json"));
    SharedConnection con1;
    RecordingPrompter prompter;
    TSQLLinkFrm dialog{con1};
    const std::string shopDatabases = "所有|Empty|Shop";
};

TEST_F(LinkSqlDialog, OpensWithTheInitialFieldsInKeyboardOrder) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("连接到SQL服务器"));
    EXPECT_EQ(dialog.size(), QSize(393, 228));
    EXPECT_EQ(dialog.font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(dialog.font().pixelSize(), 12);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(dialog.cbbServer->currentText(), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(dialog.cbbServer->isEditable());
    EXPECT_EQ(dialog.cbbServer->count(), 0);
    EXPECT_FALSE(dialog.cbbType->isEditable());
    EXPECT_EQ(dialog.cbbType->count(), 2);
    EXPECT_EQ(dialog.cbbType->itemText(0), QStringLiteral("SQL Server身份认证"));
    EXPECT_EQ(dialog.cbbType->itemText(1), QStringLiteral("Windows身份认证"));
    EXPECT_EQ(dialog.cbbType->currentIndex(), 0);
    EXPECT_EQ(dialog.edtuser->text(), QStringLiteral("sa"));
    EXPECT_TRUE(dialog.edtpwd->text().isEmpty());
    EXPECT_EQ(dialog.edtpwd->echoMode(), QLineEdit::Password);
    EXPECT_EQ(
        dialog.edtpwd->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, dialog.edtpwd),
        u'*');
    EXPECT_FALSE(dialog.cbbDB->isEditable());
    EXPECT_EQ(dialog.cbbDB->count(), 0);
    EXPECT_EQ(dialog.btnlink->text(), QStringLiteral("连接/测试"));
    EXPECT_EQ(dialog.btnOk->text(), QStringLiteral("确定"));
    EXPECT_EQ(dialog.btncancel->text(), QStringLiteral("取消"));
    EXPECT_TRUE(dialog.sqllinkstr.isEmpty());

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.cbbServer->setFocus();
    // The fields top to bottom, then connect/test, the database it lists, OK and Cancel.
    const QList<QWidget*> order{dialog.cbbType, dialog.edtuser, dialog.edtpwd,    dialog.btnlink,
                                dialog.cbbDB,   dialog.btnOk,   dialog.btncancel, dialog.cbbServer};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
    }
    EXPECT_EQ(prompter.shown.size(), 0);
}

// Enter in any field is OK, which connects first; it never turns the typed server name into a list
// entry. Escape cancels.
TEST_F(LinkSqlDialog, EnterIsOkAndEscapeCancels) {
    struct Case {
        QWidget* focus;
        int key;
        QDialog::DialogCode result;
    };
    const QList<Case> cases{
        {dialog.cbbServer, Qt::Key_Return, QDialog::Accepted},
        {dialog.edtpwd, Qt::Key_Enter, QDialog::Accepted},
        {dialog.cbbDB, Qt::Key_Return, QDialog::Accepted},
        {dialog.edtuser, Qt::Key_Escape, QDialog::Rejected},
        {dialog.btnOk, Qt::Key_Escape, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        con1.Close();
        FillIn(shop.ServerName());
        dialog.setResult(-1);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        c.focus->setFocus();
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(c.key));
        EXPECT_EQ(dialog.result(), c.result) << c.focus->metaObject()->className();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(con1.IsOpen(), c.result == QDialog::Accepted);
    }
    EXPECT_EQ(dialog.cbbServer->count(), 0);
    EXPECT_EQ(Databases(), shopDatabases);
    EXPECT_EQ(prompter.Texts(), QStringList());
}

// A server that answers slowly: the dialog keeps painting while it waits but takes no input, and
// clicks and keys given meanwhile do nothing, then or later. The outcome is that of a fast server.
TEST_F(LinkSqlDialog, SlowServerKeepsTheDialogPaintingAndDropsInputGivenWhileWaiting) {
    const FixtureSql slow(R"({"login": {"user": "sa", "password": "pw"}, "delayMs": 300,
                              "databases": [{"name": "Slow"}]})");
    struct Case {
        QPushButton* button;
        QString password;
        std::string databases;
        bool message;
        // -1: the dialog stays open.
        int result;
    };
    const QList<Case> cases{
        {dialog.btnlink, QStringLiteral("pw"), "所有|Slow", false, -1},
        // Refused after the wait: the error, the list of the last success kept.
        {dialog.btnlink, QStringLiteral("wrong"), "所有|Slow", true, -1},
        {dialog.btnOk, QStringLiteral("wrong"), "所有|Slow", true, -1},
        // OK connects first, since the fields changed since the last test.
        {dialog.btnOk, QStringLiteral("pw"), "所有|Slow", false, QDialog::Accepted},
    };
    const QList<QWidget*> inputs{dialog.cbbServer, dialog.cbbType, dialog.edtuser, dialog.edtpwd,
                                 dialog.cbbDB,     dialog.btnlink, dialog.btnOk,   dialog.btncancel};
    for (const Case& c : cases) {
        const std::string name = c.button->text().toStdString() + " " + c.password.toStdString();
        FillIn(slow.ServerName(), c.password);
        dialog.setResult(-1);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        prompter.shown.clear();

        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(10);
        int ticksBeforeInput = 0;
        QStringList enabledWhileWaiting;
        bool waitCursor = false;
        QTimer::singleShot(100, &dialog, [&] {
            ticksBeforeInput = ticks;
            for (QWidget* input : inputs) {
                if (input->isEnabled())
                    enabledWhileWaiting.append(QString::fromLatin1(input->metaObject()->className()));
            }
            waitCursor =
                QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            QTest::mouseClick(dialog.btncancel, Qt::LeftButton);
            QTest::mouseClick(dialog.btnlink, Qt::LeftButton);
            QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QTest::keyClick(&dialog, Qt::Key_Return);
            dialog.close();
        });
        QTest::mouseClick(c.button, Qt::LeftButton);
        QCoreApplication::processEvents();
        const int served = slow.RequestsServed();
        QTest::qWait(50);

        EXPECT_GT(ticksBeforeInput, 0) << name;
        EXPECT_EQ(enabledWhileWaiting, QStringList()) << name;
        EXPECT_TRUE(waitCursor) << name;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << name;
        EXPECT_EQ(slow.RequestsServed(), served) << name << ": a click made while waiting connected again";
        EXPECT_EQ(dialog.result(), c.result) << name;
        EXPECT_EQ(dialog.isVisible(), c.result != QDialog::Accepted) << name;
        EXPECT_EQ(Databases(), c.databases) << name;
        EXPECT_EQ(con1.IsOpen(), !c.message) << name;
        ASSERT_EQ(prompter.shown.size(), c.message ? 1 : 0) << name;
        if (c.message) {
            EXPECT_TRUE(prompter.shown.front().text.contains(QStringLiteral("Login failed"))) << name;
        }
        for (QWidget* input : inputs) {
            EXPECT_TRUE(input->isEnabled()) << name << " " << input->metaObject()->className();
        }
    }
}

TEST_F(LinkSqlDialog, WindowsAuthenticationDisablesLoginAndPasswordAndLeavesThemOutOfTheString) {
    const QString server = QStringLiteral("127.0.0.1,%1").arg(ClosedPort());
    FillIn(server, QStringLiteral("secret"));
    dialog.cbbType->setCurrentIndex(1);
    EXPECT_FALSE(dialog.edtuser->isEnabled());
    EXPECT_FALSE(dialog.edtpwd->isEnabled());
    EXPECT_EQ(dialog.edtuser->text(), QStringLiteral("sa"));
    EXPECT_EQ(dialog.edtpwd->text(), QStringLiteral("secret"));

    Click(dialog.btnlink);
    EXPECT_EQ(dialog.sqllinkstr,
              QStringLiteral("Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;"
                             "Data Source=") +
                  server);
    EXPECT_EQ(prompter.shown.size(), 1);

    dialog.cbbType->setCurrentIndex(0);
    EXPECT_TRUE(dialog.edtuser->isEnabled());
    EXPECT_TRUE(dialog.edtpwd->isEnabled());
}

TEST_F(LinkSqlDialog, ConnectTestListsAllAndTheDatabasesInOrderAndKeepsTheConnectionOpen) {
    FillIn(shop.ServerName());
    dialog.show();
    Click(dialog.btnlink);
    EXPECT_EQ(prompter.Texts(), QStringList());
    EXPECT_EQ(Databases(), shopDatabases);
    EXPECT_EQ(dialog.cbbDB->currentIndex(), 0);
    EXPECT_EQ(dialog.sqllinkstr, shop.ConnectionString());
    EXPECT_TRUE(con1.IsOpen());
    EXPECT_EQ(con1.ConnectionString(), shop.ConnectionString());
    EXPECT_TRUE(dialog.isVisible());

    // A second test lists afresh: the fixture's databases changed meanwhile.
    shop.SetFixture(R"({"login": {"user": "sa", "password": "pw"}, "databases": [{"name": "销售"}]})");
    dialog.cbbDB->setCurrentIndex(2);
    Click(dialog.btnlink);
    EXPECT_EQ(Databases(), "所有|销售");
    EXPECT_EQ(dialog.cbbDB->currentIndex(), 0);
}

// A login refused or a server not reached: the error in the standard message dialog while the dialog
// stays open, the shared connection closed, and the listed databases kept.
TEST_F(LinkSqlDialog, FailedConnectShowsTheErrorAndKeepsTheDatabaseList) {
    struct Case {
        QString server, password, expectedText;
    };
    const quint16 closedPort = ClosedPort();
    const QList<Case> cases{
        {shop.ServerName(), QStringLiteral("w7-not-it"), QStringLiteral("Login failed for user 'sa'")},
        {QStringLiteral("127.0.0.1,%1").arg(closedPort), QStringLiteral("x9-closed"),
         QStringLiteral("Cannot connect to 127.0.0.1,%1").arg(closedPort)},
    };
    dialog.show();
    for (const Case& c : cases) {
        FillIn(shop.ServerName());
        Click(dialog.btnlink);
        ASSERT_EQ(Databases(), shopDatabases);
        dialog.cbbDB->setCurrentIndex(2);
        prompter.shown.clear();
        bool visibleWhileShown = false;
        prompter.whileShown = [&](const Prompt&) { visibleWhileShown = dialog.isVisible(); };

        FillIn(c.server, c.password);
        Click(dialog.btnlink);
        ASSERT_EQ(prompter.shown.size(), 1) << c.expectedText.toStdString();
        const Prompt& box = prompter.shown.front();
        EXPECT_EQ(box.caption, QStringLiteral("Vorlan"));
        EXPECT_EQ(box.icon, QMessageBox::NoIcon);
        EXPECT_EQ(box.buttons, QMessageBox::Ok);
        EXPECT_TRUE(box.text.contains(c.expectedText)) << box.text.toStdString();
        // The message names the server, never the password.
        EXPECT_FALSE(box.text.contains(c.password)) << box.text.toStdString();
        EXPECT_TRUE(visibleWhileShown);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(con1.IsOpen());
        EXPECT_EQ(Databases(), shopDatabases);
        EXPECT_EQ(dialog.cbbDB->currentIndex(), 2);
        prompter.whileShown = nullptr;
    }
}

TEST_F(LinkSqlDialog, OkWithoutATestConnectsFirst) {
    FillIn(shop.ServerName());
    dialog.show();
    Click(dialog.btnOk);
    EXPECT_EQ(prompter.Texts(), QStringList());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.sqllinkstr, shop.ConnectionString());
    EXPECT_EQ(Databases(), shopDatabases);
    EXPECT_TRUE(con1.IsOpen());
}

TEST_F(LinkSqlDialog, OkRightAfterATestAndOnReopeningClosesWithoutConnectingAgain) {
    FillIn(shop.ServerName());
    dialog.show();
    Click(dialog.btnlink);
    const int served = shop.RequestsServed();
    Click(dialog.btnOk);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());

    dialog.show();
    EXPECT_EQ(dialog.cbbServer->currentText(), shop.ServerName());
    EXPECT_EQ(Databases(), shopDatabases);
    Click(dialog.btnOk);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(shop.RequestsServed(), served);
    EXPECT_EQ(prompter.Texts(), QStringList());
}

TEST_F(LinkSqlDialog, OkWhileTheConnectionCannotBeOpenedShowsTheErrorAndStaysOpen) {
    FillIn(shop.ServerName(), QStringLiteral("wrong"));
    dialog.show();
    Click(dialog.btnOk);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(prompter.shown.front().text.contains(QStringLiteral("Login failed")));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(con1.IsOpen());
}

// Fields changed after a test would otherwise name one server and hand back another's string and
// databases.
TEST_F(LinkSqlDialog, OkAfterTheFieldsChangedSinceTheTestConnectsWithTheNewFields) {
    const FixtureSql other(
        R"({"login": {"user": "sa", "password": "pw2"}, "databases": [{"name": "Other"}]})");
    FillIn(shop.ServerName());
    dialog.show();
    Click(dialog.btnlink);
    FillIn(other.ServerName(), QStringLiteral("pw2"));
    Click(dialog.btnOk);
    EXPECT_EQ(prompter.Texts(), QStringList());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.sqllinkstr, other.ConnectionString(QStringLiteral("sa"), QStringLiteral("pw2")));
    EXPECT_EQ(con1.ConnectionString(), dialog.sqllinkstr);
    EXPECT_EQ(Databases(), "所有|Other");
}

// The main window's Refresh leaves con1 open on a server of the tree; a dialog that has not tested
// yet does not take that for its own.
TEST_F(LinkSqlDialog, ConnectionOpenedElsewhereDoesNotCountAsATest) {
    con1.Open(shop.ConnectionString());
    FillIn(QStringLiteral("127.0.0.1,%1").arg(ClosedPort()));
    dialog.show();
    Click(dialog.btnOk);
    EXPECT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(con1.IsOpen());
}

TEST(LinkSqlDialogPlace, OpensCentredOnTheScreen) {
    QWidget owner;
    owner.setGeometry(0, 0, 200, 150);
    owner.show();
    SharedConnection con1;
    TSQLLinkFrm dialog(con1, &owner);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPoint off = dialog.frameGeometry().center() - dialog.screen()->availableGeometry().center();
    EXPECT_LE(off.manhattanLength(), 2);
}

TEST_F(LinkSqlDialog, CancelChangesNothing) {
    FillIn(shop.ServerName());
    dialog.show();
    Click(dialog.btnlink);
    FillIn(QStringLiteral("elsewhere"), QStringLiteral("typed"));
    const int served = shop.RequestsServed();
    Click(dialog.btncancel);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(con1.IsOpen());
    EXPECT_EQ(con1.ConnectionString(), shop.ConnectionString());
    EXPECT_EQ(dialog.sqllinkstr, shop.ConnectionString());
    EXPECT_EQ(dialog.cbbServer->currentText(), QStringLiteral("elsewhere"));
    EXPECT_EQ(Databases(), shopDatabases);
    EXPECT_EQ(shop.RequestsServed(), served);
    EXPECT_EQ(prompter.Texts(), QStringList());
}

} // namespace
} // namespace vorlan
