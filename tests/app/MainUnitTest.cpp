#include "HttpTestServer.h"
#include "TestFiles.h"
#include "app/DBTreeStore.h"
#include "app/DataFolder.h"
#include "app/FixtureSql.h"
#include "app/ProgramWindows.h"
#include "app/RecordingPrompter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

namespace vorlan {
namespace {

// Two databases with Chinese names besides Shop, and one whose tables cannot be listed.
const QByteArray kServer = R"({
  "login": {"user": "sa", "password": "pw"},
  "databases": [
    {"name": "Shop", "tables": [
      {"name": "Users", "primaryKey": ["ID"], "columns": [
        {"name": "ID", "type": "int", "identity": true}, {"name": "Name", "type": "nvarchar", "length": 50}]},
      {"name": "Orders", "columns": [{"name": "Code", "type": "varchar", "length": 20}]},
      {"name": "Orders", "schema": "Sales", "primaryKey": ["No"], "columns": [{"name": "No", "type": "int"}]}]},
    {"name": "Locked", "failTables": "The server principal is not able to access the database"},
    {"name": "销售", "tables": [{"name": "客户", "columns": [{"name": "名称", "type": "nvarchar", "length": 20}]}]}
  ]})";

const QString kShopOutline = QStringLiteral("数据库服务器\n"
                                            "  %1\n"
                                            "    Locked\n"
                                            "    Shop\n"
                                            "      Orders\n"
                                            "      Sales.Orders\n"
                                            "      Users\n"
                                            "    销售\n"
                                            "      客户\n");

// Takes the addresses the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

class MainWindow : public ::testing::Test {
  protected:
    MainWindow() : server(kServer) {}

    QString DataFile(const QString& name) const { return QDir(data.path()).filePath(name); }

    // Add server through the connection dialog with SQL Server authentication.
    void AddServer(const QString& password = QStringLiteral("pw")) {
        WhenModal(program->SQLLinkFrm.get(), [&, password] {
            TSQLLinkFrm& link = *program->SQLLinkFrm;
            link.cbbServer->setEditText(server.ServerName());
            link.edtpwd->setText(password);
            QTest::mouseClick(link.btnlink, Qt::LeftButton);
            QTest::mouseClick(link.btnOk, Qt::LeftButton);
            if (link.isVisible())
                link.reject();
        });
        program->Mainform->Item_adddbClick();
    }

    // The popup entries enabled when the popup opens on path.
    QStringList EnabledEntries(const QStringList& path) {
        QTreeWidget* tree = program->Mainform->dbtree;
        const QRect place = tree->visualItemRect(program->Node(path));
        emit tree->customContextMenuRequested(place.center());
        QStringList enabled;
        for (QAction* entry : program->Mainform->pmdb->actions()) {
            if (entry->isEnabled() && !entry->isSeparator())
                enabled.append(entry->text());
        }
        program->Mainform->pmdb->hide();
        return enabled;
    }

    QTemporaryDir data;
    FixtureSql server;
    RecordingPrompter prompter;
    std::unique_ptr<ProgramWindows> program = std::make_unique<ProgramWindows>(data.path());
};

TEST_F(MainWindow, FirstStartShowsTheRootAloneAndClosingWritesIt) {
    EXPECT_EQ(program->Outline(), QStringLiteral("数据库服务器\n"));
    EXPECT_EQ(program->Mainform->windowTitle(), QStringLiteral("《Vorlan》代码生成器"));
    EXPECT_FALSE(QFile::exists(DataFile(QStringLiteral("DBTree.dat"))));
    program->Mainform->show();
    EXPECT_TRUE(program->Mainform->isMaximized());
    EXPECT_TRUE(program->Mainform->close());
    EXPECT_EQ(test::ReadFile(DataFile(QStringLiteral("DBTree.dat"))),
              WriteDBTree({{{0, {}}, kRootText, {}}}));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(MainWindow, AddServerListsEveryDatabaseWithItsTablesAndReportsTheOneThatFails) {
    AddServer();
    EXPECT_EQ(program->Outline(), kShopOutline.arg(server.ServerName()));
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].caption, QStringLiteral("Vorlan"));
    EXPECT_TRUE(prompter.shown[0].text.contains(QStringLiteral("not able to access the database")))
        << prompter.shown[0].text.toStdString();
    QTreeWidgetItem* added = program->Node({kRootText, server.ServerName()});
    EXPECT_EQ(TMainform::DataOf(added).Value, server.ConnectionString());
    EXPECT_TRUE(added->isExpanded());
    EXPECT_TRUE(program->Node({kRootText, server.ServerName(), QStringLiteral("Shop")})->isExpanded());
}

// A server removed while its tables load (by the program itself: the window takes no user input
// then) stays removed when the load ends.
TEST_F(MainWindow, AServerRemovedWhileItsTablesLoadStaysRemoved) {
    server.SetFixture(QByteArray(kServer).replace("\"login\"", "\"delayMs\": 40, \"login\""));
    int serversSeenWhileWaiting = 0;
    QTimer removeDuringTheLoad;
    removeDuringTheLoad.setSingleShot(true);
    QObject::connect(&removeDuringTheLoad, &QTimer::timeout, [&] {
        QTreeWidgetItem* added = program->Node({kRootText, server.ServerName()});
        serversSeenWhileWaiting = added ? 1 : 0;
        if (added) {
            program->Mainform->dbtree->setCurrentItem(added);
            program->Mainform->Item_LogOffDBClick();
        }
    });
    WhenModal(program->SQLLinkFrm.get(), [&] {
        program->SQLLinkFrm->cbbServer->setEditText(server.ServerName());
        program->SQLLinkFrm->edtpwd->setText(QStringLiteral("pw"));
        QTest::mouseClick(program->SQLLinkFrm->btnOk, Qt::LeftButton);
        removeDuringTheLoad.start(10);
    });
    program->Mainform->Item_adddbClick();
    EXPECT_EQ(serversSeenWhileWaiting, 1);
    EXPECT_EQ(program->Outline(), QStringLiteral("数据库服务器\n"));
    EXPECT_EQ(prompter.Texts(), QStringList{QStringLiteral("提示|确定要注销吗？")});
}

// While a slow server's tables are listed the window keeps painting but takes no input: a double
// click on the root made meanwhile neither shows its message then nor afterwards.
TEST_F(MainWindow, AddingAServerKeepsTheWindowPaintingAndDropsClicksMadeMeanwhile) {
    server.SetFixture(QByteArray(kServer).replace("\"login\"", "\"delayMs\": 150, \"login\""));
    TMainform& window = *program->Mainform;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    int ticksBeforeClick = 0;
    bool enabledWhileLoading = true;
    bool waitCursor = false;
    QTimer clickDuringTheLoad;
    clickDuringTheLoad.setSingleShot(true);
    QObject::connect(&clickDuringTheLoad, &QTimer::timeout, [&] {
        ticksBeforeClick = ticks;
        enabledWhileLoading = window.isEnabled();
        waitCursor =
            QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        const QPoint root = window.dbtree->visualItemRect(program->Node({kRootText})).center();
        QTest::mouseDClick(window.dbtree->viewport(), Qt::LeftButton, {}, root);
        QTest::mouseClick(window.menuBar(), Qt::LeftButton, {},
                          window.menuBar()->actionGeometry(window.N2->menuAction()).center());
    });
    WhenModal(program->SQLLinkFrm.get(), [&] {
        program->SQLLinkFrm->cbbServer->setEditText(server.ServerName());
        program->SQLLinkFrm->edtpwd->setText(QStringLiteral("pw"));
        ticker.start(10);
        QObject::connect(program->SQLLinkFrm.get(), &QDialog::accepted, &clickDuringTheLoad,
                         [&] { clickDuringTheLoad.start(50); });
        QTest::mouseClick(program->SQLLinkFrm->btnOk, Qt::LeftButton);
    });
    window.Item_adddbClick();
    QTest::qWait(50);
    EXPECT_GT(ticksBeforeClick, 0);
    EXPECT_FALSE(enabledWhileLoading);
    EXPECT_TRUE(waitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(window.N2->isVisible());
    EXPECT_EQ(program->Outline(), kShopOutline.arg(server.ServerName()));
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(prompter.shown[0].text.contains(QStringLiteral("not able to access the database")));
}

TEST_F(MainWindow, AddServerCancelledAddsNothing) {
    WhenModal(program->SQLLinkFrm.get(),
              [&] { QTest::mouseClick(program->SQLLinkFrm->btncancel, Qt::LeftButton); });
    program->Mainform->Item_adddbClick();
    EXPECT_EQ(program->Outline(), QStringLiteral("数据库服务器\n"));
}

TEST_F(MainWindow, PopupEnablesTheEntriesOfTheSelectedLevel) {
    AddServer();
    const QString name = server.ServerName();
    const QStringList add{QStringLiteral("添加服务器")};
    const QStringList serverEntries{QStringLiteral("添加服务器"), QStringLiteral("刷新服务器"),
                                    QStringLiteral("注销服务器")};
    EXPECT_EQ(EnabledEntries({kRootText}), add);
    EXPECT_EQ(EnabledEntries({kRootText, name}), serverEntries);
    EXPECT_EQ(EnabledEntries({kRootText, name, QStringLiteral("Shop")}),
              (QStringList{QStringLiteral("添加服务器"), QStringLiteral("代码批量生成")}));
    EXPECT_EQ(EnabledEntries({kRootText, name, QStringLiteral("Shop"), QStringLiteral("Users")}), add);
    EXPECT_EQ(program->Mainform->dbtree->currentItem()->text(0), QStringLiteral("Users"));
}

TEST_F(MainWindow, RefreshFollowsTheServersDatabaseListAndKeepsTheTreeWhenTheServerFails) {
    AddServer();
    const QString name = server.ServerName();
    server.SetFixture(R"({"login": {"user": "sa", "password": "pw"}, "databases": [
        {"name": "New", "tables": [{"name": "T", "columns": [{"name": "C", "type": "int"}]}]},
        {"name": "Shop", "tables": [{"name": "Users", "columns": [{"name": "ID", "type": "int"}]}]}]})");
    program->Select({kRootText, name, QStringLiteral("Shop"), QStringLiteral("Orders")});
    program->Mainform->Item_RefreshDBClick();
    const QString refreshed =
        QStringLiteral("数据库服务器\n  %1\n    New\n      T\n    Shop\n      Users\n").arg(name);
    EXPECT_EQ(program->Outline(), refreshed);

    server.SetFixture(R"({"login": {"user": "sa", "password": "changed"}, "databases": []})");
    prompter.shown.clear();
    program->Select({kRootText, name});
    program->Mainform->Item_RefreshDBClick();
    EXPECT_EQ(program->Outline(), refreshed);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].caption, QStringLiteral("Vorlan"));
    EXPECT_TRUE(prompter.shown[0].text.contains(QStringLiteral("Login failed")))
        << prompter.shown[0].text.toStdString();
}

TEST_F(MainWindow, CommandsWithoutAServerSelectedAskForOne) {
    program->Mainform->dbtree->clearSelection();
    program->Mainform->Item_RefreshDBClick();
    EXPECT_TRUE(prompter.shown.isEmpty());
    program->Mainform->Item_LogOffDBClick();
    program->Mainform->Item_CodebatchClick();
    program->Select({kRootText});
    program->Mainform->Item_RefreshDBClick();
    program->Mainform->Item_LogOffDBClick();
    program->Mainform->Item_CodebatchClick();
    EXPECT_EQ(prompter.Texts(), QStringList(5, QStringLiteral("提示|请选择服务器")));
    for (const Prompt& prompt : prompter.shown)
        EXPECT_EQ(prompt.icon, QMessageBox::Warning);
    EXPECT_EQ(program->Outline(), QStringLiteral("数据库服务器\n"));
}

TEST_F(MainWindow, LogOffFromATableRemovesTheWholeServerOnceConfirmed) {
    AddServer();
    prompter.shown.clear();
    const QStringList table{kRootText, server.ServerName(), QStringLiteral("销售"), QStringLiteral("客户")};
    program->Select(table);
    prompter.answers = {QMessageBox::Cancel};
    program->Mainform->Item_LogOffDBClick();
    EXPECT_EQ(program->Outline(), kShopOutline.arg(server.ServerName()));
    program->Select(table);
    program->Mainform->Item_LogOffDBClick();
    EXPECT_EQ(program->Outline(), QStringLiteral("数据库服务器\n"));
    EXPECT_EQ(prompter.Texts(), QStringList(2, QStringLiteral("提示|确定要注销吗？")));
    EXPECT_EQ(prompter.shown[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(prompter.shown[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
}

TEST_F(MainWindow, DoubleClickShowsTheConnectionStringWithItsPasswordMasked) {
    AddServer(QStringLiteral("pw"));
    prompter.shown.clear();
    QTreeWidget* tree = program->Mainform->dbtree;
    program->Mainform->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program->Mainform.get()));
    for (const QStringList& path : {QStringList{kRootText, server.ServerName()},
                                    QStringList{kRootText, server.ServerName(), QStringLiteral("Shop")}}) {
        QTreeWidgetItem* node = program->Select(path);
        tree->scrollToItem(node);
        const QPoint place = tree->visualItemRect(node).center();
        // An item view takes a double click only on the item its first press went to.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, place);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, place);
    }
    EXPECT_EQ(
        prompter.Texts(),
        (QStringList{QStringLiteral("Vorlan|Provider=SQLOLEDB.1;Password=******;Persist Security Info=True;"
                                    "User ID=sa;Data Source=") +
                         server.ServerName(),
                     QStringLiteral("Vorlan|")}));
}

TEST_F(MainWindow, TreeSurvivesARestartWithChineseNamesAndTheConnectionString) {
    AddServer();
    ASSERT_TRUE(program->Mainform->close());
    program = std::make_unique<ProgramWindows>(data.path());
    EXPECT_EQ(program->Outline(), kShopOutline.arg(server.ServerName()));
    EXPECT_EQ(TMainform::DataOf(program->Node({kRootText, server.ServerName()})).Value,
              server.ConnectionString());
    EXPECT_TRUE(program->Mainform->FatherNode->isExpanded());
    EXPECT_FALSE(program->Node({kRootText, server.ServerName()})->isExpanded());
    // The server is logged off again, so that its password leaves the credential store with it.
    program->Select({kRootText, server.ServerName()});
    prompter.answers = {QMessageBox::Ok};
    program->Mainform->Item_LogOffDBClick();
    ASSERT_TRUE(program->Mainform->close());
}

TEST_F(MainWindow, BrokenTreeFileIsKeptAsideAndTheNodesBeforeTheFaultStay) {
    QFile file(DataFile(QStringLiteral("DBTree.dat")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray broken = "<Root><FirstNode Level=\"0\" Value=\"\" Txt=\"数据库服务器\">"
                              "<Server Level=\"1\" Value=\"c\" Txt=\"kept\"/><Server Value=\"\" Txt=\"bad\"/>"
                              "</FirstNode></Root>";
    file.write(broken);
    file.close();
    program = std::make_unique<ProgramWindows>(data.path());
    EXPECT_EQ(program->Outline(), QStringLiteral("数据库服务器\n  kept\n"));
    EXPECT_EQ(test::ReadFile(DataFile(QStringLiteral("DBTree.dat.bad"))), broken);

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not xml");
    file.close();
    program = std::make_unique<ProgramWindows>(data.path());
    EXPECT_EQ(program->Outline(), QStringLiteral("数据库服务器\n"));
    EXPECT_EQ(test::ReadFile(DataFile(QStringLiteral("DBTree.dat.bad"))), QByteArray("not xml"));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(MainWindow, TreeThatCannotBeWrittenIsReportedAndTheWindowStaysOpen) {
    ASSERT_TRUE(QDir(data.path()).mkdir(QStringLiteral("DBTree.dat")));
    program->Mainform->show();
    EXPECT_FALSE(program->Mainform->close());
    EXPECT_TRUE(program->Mainform->isVisible());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(prompter.shown[0].text.startsWith(QStringLiteral("Cannot write ")))
        << prompter.shown[0].text.toStdString();
}

TEST_F(MainWindow, HelpOpensNoteTxt) {
    const QString help = DataFile(QStringLiteral("Note.txt"));
    QFile note(help);
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();
    UseHelpFile(help);
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
    program->Mainform->N20->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    UseHelpFile(QString());
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0].toLocalFile(), help);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// Help that cannot be opened says why: a missing file names it, a desktop without a viewer for it
// (the offscreen platform opens no documents) says so.
TEST_F(MainWindow, HelpThatCannotBeOpenedSaysWhy) {
    const QString present = DataFile(QStringLiteral("Note.txt"));
    QFile note(present);
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();
    const struct {
        QString file;
        QString says;
    } cases[] = {
        {DataFile(QStringLiteral("missing/Note.txt")), QStringLiteral("找不到文件")},
        {present, QStringLiteral("没有能打开文本文件的程序")},
    };
    for (const auto& help : cases) {
        prompter.shown.clear();
        UseHelpFile(help.file);
        program->Mainform->N20->trigger();
        UseHelpFile(QString());
        ASSERT_EQ(prompter.shown.size(), 1) << help.file.toStdString();
        EXPECT_EQ(prompter.shown[0].caption, QStringLiteral("提示"));
        EXPECT_EQ(prompter.shown[0].icon, QMessageBox::Warning);
        EXPECT_TRUE(prompter.shown[0].text.contains(help.says)) << prompter.shown[0].text.toStdString();
        EXPECT_TRUE(prompter.shown[0].text.contains(QDir::toNativeSeparators(help.file)))
            << prompter.shown[0].text.toStdString();
    }
}

// The narrow tree cuts long names off; hovering a node shows its whole text.
TEST_F(MainWindow, EveryNodeShowsItsWholeTextAsTooltip) {
    const QString host = server.ServerName();
    const QString longName = QStringLiteral(" 销售部门正式数据库服务器（总部机房，只读副本）");
    const QString connection = server.ConnectionString();
    QFile file(DataFile(QStringLiteral("DBTree.dat")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(WriteDBTree({{{0, {}},
                             kRootText,
                             {{{1, connection},
                               host + longName,
                               {{{2, {}}, QStringLiteral("Shop_Archive_Of_All_Years_Before_2020"), {}}}},
                              {{1, connection}, host + longName + QStringLiteral("2"), {}}}}}));
    file.close();
    program = std::make_unique<ProgramWindows>(data.path());
    AddServer();
    program->Mainform->show();
    QTreeWidget* tree = program->Mainform->dbtree;
    tree->expandAll();
    int nodes = 0;
    for (QTreeWidgetItemIterator node(tree); *node; ++node, ++nodes)
        EXPECT_EQ((*node)->toolTip(0), (*node)->text(0));
    EXPECT_EQ(nodes, 1 + 2 + 1 + 8);

    QTreeWidgetItem* second = program->Node({kRootText, host + longName + QStringLiteral("2")});
    ASSERT_TRUE(second);
    const QPoint place = tree->visualItemRect(second).center();
    QTest::mouseMove(tree->viewport(), place);
    QHelpEvent hover(QEvent::ToolTip, place, tree->viewport()->mapToGlobal(place));
    QCoreApplication::sendEvent(tree->viewport(), &hover);
    EXPECT_EQ(QToolTip::text(), host + longName + QStringLiteral("2"));
    QToolTip::hideText();
}

TEST_F(MainWindow, UpdateCommandSaysWhenEverythingIsUpToDateAndIsSilentWhenTheServerFails) {
    // The manifest lists this test program itself, as it is.
    QFile self(QCoreApplication::applicationFilePath());
    ASSERT_TRUE(self.open(QIODevice::ReadOnly));
    const QByteArray digest = test::Md5Text(self.readAll()).toLatin1();
    test::HttpTestServer updateServer;
    updateServer.Serve(QStringLiteral("/tools/Vorlanupdate.xml"),
                       {test::HttpResponse::Ok(
                           "<?xml version=\"1.0\" encoding=\"utf-8\"?><Update><Files><File><Path>" +
                           QFileInfo(self).fileName().toUtf8() + "</Path><MD5>" + digest +
                           "</MD5><Size>1</Size></File></Files><VersionText>v2</VersionText></Update>")});
    updateServer.Serve(QStringLiteral("/missing.xml"), {test::HttpResponse::Status(404)});

    program->Mainform->SetManifestUrl(QUrl(updateServer.Url(QStringLiteral("/tools/Vorlanupdate.xml"))));
    prompter.whileShown = [&](const Prompt&) { EXPECT_FALSE(program->Mainform->isEnabled()); };
    program->Mainform->N23->trigger();
    EXPECT_EQ(prompter.Texts(), QStringList{QStringLiteral("提示|无更新!")});
    EXPECT_EQ(prompter.shown.value(0).icon, QMessageBox::Information);
    EXPECT_TRUE(program->Mainform->isEnabled());

    program->Mainform->SetManifestUrl(QUrl(updateServer.Url(QStringLiteral("/missing.xml"))));
    program->Mainform->N23->trigger();
    EXPECT_EQ(prompter.shown.size(), 1);
    EXPECT_FALSE(QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/Update.xml")));
}

class Generate : public MainWindow {
  protected:
    Generate() {
        AddServer();
        prompter.shown.clear();
    }

    // Generate from path; batch runs inside the batch dialog.
    void Run(const QStringList& path, const std::function<void(Tbatdispfrm&)>& batch) {
        program->Select(path);
        WhenModal(program->batdispfrm.get(), [&] {
            batch(*program->batdispfrm);
            if (program->batdispfrm->isVisible())
                program->batdispfrm->reject();
        });
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [this] {
            if (program->ProgressForm->isVisible())
                progressNotes.append(program->ProgressForm->lblNote->text());
        });
        watch.start(5);
        program->Mainform->Item_CodebatchClick();
    }

    QStringList progressNotes;
};

TEST_F(Generate, FromATableNodeWritesItsDatabaseIntoTheProposedFolder) {
    // Slow enough answers that the progress window is seen while the job runs.
    server.SetFixture(QByteArray(kServer).replace("\"login\"", "\"delayMs\": 20, \"login\""));
    const QString folder = DataFile(QStringLiteral("Shop"));
    Run({kRootText, server.ServerName(), QStringLiteral("Shop"), QStringLiteral("Sales.Orders")},
        [&](Tbatdispfrm& batch) {
            EXPECT_EQ(batch.lblCurrentServer->text(), server.ServerName());
            EXPECT_EQ(batch.cbbdbname->count(), 3);
            EXPECT_EQ(batch.cbbdbname->currentText(), QStringLiteral("Shop"));
            EXPECT_EQ(QDir::cleanPath(batch.Directorypath->text()), folder);
            QTest::mouseClick(batch.btnok, Qt::LeftButton);
        });
    EXPECT_EQ(prompter.Texts(),
              (QStringList{QStringLiteral("请问|确定要生成吗？"), QStringLiteral("提示|生成完成!")}));
    EXPECT_EQ(prompter.shown[1].icon, QMessageBox::Information);
    EXPECT_FALSE(progressNotes.isEmpty());
    EXPECT_EQ(progressNotes.value(0), QStringLiteral("正在生成，请稍等..."));
    EXPECT_FALSE(program->ProgressForm->isVisible());
    for (const char* file : {"Model/BaseModel.pas", "Model/DZModelUsers.pas", "Bll/BLLOrders.pas",
                             "Bll/BLLSales_Orders.pas", "UnitQueryUsers.dfm", "Shop.dpr"})
        EXPECT_TRUE(QFile::exists(folder + QLatin1Char('/') + QLatin1String(file))) << file;
}

// The dialog lists the chosen database's tables, all checked; only the checked ones are generated,
// and none checked is refused.
TEST_F(Generate, OnlyTheCheckedTablesAreGenerated) {
    const QString folder = DataFile(QStringLiteral("Shop"));
    Run({kRootText, server.ServerName(), QStringLiteral("Shop")}, [&](Tbatdispfrm& batch) {
        QStringList listed;
        for (int row = 0; row < batch.lstTables->count(); ++row) {
            listed << batch.lstTables->item(row)->text();
            EXPECT_EQ(batch.lstTables->item(row)->checkState(), Qt::Checked);
        }
        EXPECT_EQ(listed, (QStringList{QStringLiteral("Orders"), QStringLiteral("Sales.Orders"),
                                       QStringLiteral("Users")}));
        EXPECT_EQ(batch.ChosenTables(), QStringList());
        QTest::mouseClick(batch.btnNoTables, Qt::LeftButton);
        QTest::mouseClick(batch.btnok, Qt::LeftButton);
        EXPECT_TRUE(batch.isVisible());
        QTest::mouseClick(batch.btnAllTables, Qt::LeftButton);
        batch.lstTables->item(0)->setCheckState(Qt::Unchecked);
        EXPECT_EQ(batch.ChosenTables(),
                  (QStringList{QStringLiteral("Sales.Orders"), QStringLiteral("Users")}));
        QTest::mouseClick(batch.btnok, Qt::LeftButton);
    });
    EXPECT_EQ(prompter.Texts(),
              (QStringList{QStringLiteral("提示|请选择数据表"), QStringLiteral("请问|确定要生成吗？"),
                           QStringLiteral("提示|生成完成!")}));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Model/DZModelUsers.pas")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Bll/BLLSales_Orders.pas")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/Bll/BLLOrders.pas")));
    EXPECT_FALSE(test::ReadFile(folder + QStringLiteral("/Shop.dpr")).contains("BLLOrders in"));
}

// "保留手工修改" is unchecked at first and keeps its state; a run keeping edits that leaves a file
// with conflict markers names it in its final message instead of "生成完成!".
TEST_F(Generate, KeepingEditsNamesTheFilesLeftWithConflicts) {
    const QString folder = DataFile(QStringLiteral("Shop"));
    Run({kRootText, server.ServerName(), QStringLiteral("Shop")}, [&](Tbatdispfrm& batch) {
        EXPECT_FALSE(batch.chkKeepEdits->isChecked());
        batch.chkKeepEdits->setChecked(true);
        QTest::mouseClick(batch.btnok, Qt::LeftButton);
    });
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/.vorlan/written.json")));
    QFile unit(folder + QStringLiteral("/Model/DZModelUsers.pas"));
    ASSERT_TRUE(unit.open(QIODevice::Append));
    unit.write("<<<<<<< generated\r\n");
    unit.close();
    prompter.shown.clear();
    Run({kRootText, server.ServerName(), QStringLiteral("Shop")}, [&](Tbatdispfrm& batch) {
        EXPECT_TRUE(batch.chkKeepEdits->isChecked());
        QTest::mouseClick(batch.btnok, Qt::LeftButton);
    });
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown[1].icon, QMessageBox::Warning);
    EXPECT_TRUE(prompter.shown[1].text.contains(QStringLiteral("Model/DZModelUsers.pas")))
        << prompter.shown[1].text.toStdString();
    EXPECT_FALSE(prompter.shown[1].text.contains(QStringLiteral("生成完成!")));
}

// The dialog proposes the tables and layers of the last run in the folder for the same database.
TEST_F(Generate, TheLastRunsTablesAndLayersAreProposedAgain) {
    Run({kRootText, server.ServerName(), QStringLiteral("Shop")}, [&](Tbatdispfrm& batch) {
        batch.lstTables->item(0)->setCheckState(Qt::Unchecked);
        batch.chkui->setChecked(false);
        QTest::mouseClick(batch.btnok, Qt::LeftButton);
    });
    Run({kRootText, server.ServerName(), QStringLiteral("Shop")}, [&](Tbatdispfrm& batch) {
        batch.chkui->setChecked(true);
        batch.cbbdbnameChange();
        EXPECT_EQ(batch.ChosenTables(),
                  (QStringList{QStringLiteral("Sales.Orders"), QStringLiteral("Users")}));
        EXPECT_FALSE(batch.chkui->isChecked());
        EXPECT_TRUE(batch.chkmodel->isChecked());
        QTest::mouseClick(batch.btnclose, Qt::LeftButton);
    });
}

// A run that does not keep edits over a file the user changed asks first: keep the edits (merge),
// overwrite them, or generate nothing.
TEST_F(Generate, EditedFilesAreMergedReplacedOrLeftAsTheUserAnswers) {
    const QString folder = DataFile(QStringLiteral("Shop"));
    const QString unitPath = folder + QStringLiteral("/Model/DZModelUsers.pas");
    const auto generate = [&](QList<QMessageBox::StandardButton> answers) {
        prompter.shown.clear();
        prompter.answers = answers;
        Run({kRootText, server.ServerName(), QStringLiteral("Shop")},
            [&](Tbatdispfrm& batch) { QTest::mouseClick(batch.btnok, Qt::LeftButton); });
    };
    generate({QMessageBox::Ok});
    QFile unit(unitPath);
    ASSERT_TRUE(unit.open(QIODevice::Append));
    unit.write("// mine\r\n");
    unit.close();

    struct Case {
        QMessageBox::StandardButton answer;
        bool kept;
        int boxes;
    };
    for (const Case& c : {Case{QMessageBox::Cancel, true, 2}, Case{QMessageBox::Yes, true, 3}}) {
        SCOPED_TRACE(int(c.answer));
        generate({QMessageBox::Ok, c.answer});
        ASSERT_EQ(prompter.shown.size(), c.boxes);
        EXPECT_EQ(prompter.shown[1].icon, QMessageBox::Question);
        EXPECT_TRUE(prompter.shown[1].text.contains(
            QDir::toNativeSeparators(QStringLiteral("Model/DZModelUsers.pas"))))
            << prompter.shown[1].text.toStdString();
        EXPECT_EQ(test::ReadFile(unitPath).contains("// mine"), c.kept);
    }
    // Merged, the file holds the user's line still: the next run asks again; "No" overwrites.
    generate({QMessageBox::Ok, QMessageBox::No});
    ASSERT_EQ(prompter.shown.size(), 3);
    EXPECT_EQ(prompter.shown[2].text, QStringLiteral("生成完成!"));
    EXPECT_FALSE(test::ReadFile(unitPath).contains("// mine"));
}

TEST_F(Generate, FromAServerNodeAsksForADatabaseUntilOneIsPicked) {
    const QString created = DataFile(QStringLiteral("销售"));
    Run({kRootText, server.ServerName()}, [&](Tbatdispfrm& batch) {
        EXPECT_EQ(batch.cbbdbname->currentIndex(), -1);
        EXPECT_EQ(batch.Directorypath->text(), QDir::toNativeSeparators(data.path()) + QDir::separator());
        QTest::mouseClick(batch.btnok, Qt::LeftButton);
        batch.cbbdbname->setCurrentIndex(batch.cbbdbname->findText(QStringLiteral("销售")));
        EXPECT_EQ(QDir::cleanPath(batch.Directorypath->text()), created);
        batch.chkmodel->setChecked(false);
        batch.chkBll->setChecked(false);
        prompter.answers = {QMessageBox::Cancel};
        QTest::mouseClick(batch.btnok, Qt::LeftButton);
        EXPECT_TRUE(QFileInfo(created).isDir());
        EXPECT_TRUE(batch.isVisible());
        QTest::mouseClick(batch.btnok, Qt::LeftButton);
    });
    EXPECT_EQ(prompter.Texts(),
              (QStringList{QStringLiteral("提示|请选择数据库"), QStringLiteral("请问|确定要生成吗？"),
                           QStringLiteral("请问|确定要生成吗？"), QStringLiteral("提示|生成完成!")}));
    EXPECT_EQ(QDir(created).entryList(QDir::Files),
              (QStringList{QStringLiteral("DMUnit.dfm"), QStringLiteral("DMUnit.pas"),
                           QStringLiteral("UnitAdd客户.dfm"), QStringLiteral("UnitAdd客户.pas"),
                           QStringLiteral("UnitModiFy客户.dfm"), QStringLiteral("UnitModiFy客户.pas"),
                           QStringLiteral("UnitQuery客户.dfm"), QStringLiteral("UnitQuery客户.pas")}));
    EXPECT_FALSE(program->batdispfrm->chkmodel->isChecked());
}

TEST_F(Generate, AJobErrorIsReportedAloneWithoutTheDoneMessage) {
    server.SetFixture(R"({"login": {"user": "sa", "password": "pw"}, "databases": [
        {"name": "Shop", "tables": [{"name": "Orders", "fail": "Invalid object name 'Orders'.", "columns": [{"name": "C", "type": "int"}]}]}]})");
    Run({kRootText, server.ServerName(), QStringLiteral("Shop")}, [&](Tbatdispfrm& batch) {
        batch.Directorypath->setText(QStringLiteral("relative/folder"));
        QTest::mouseClick(batch.btnok, Qt::LeftButton);
        batch.Directorypath->setText(DataFile(QStringLiteral("out")));
        QTest::mouseClick(batch.btnok, Qt::LeftButton);
    });
    ASSERT_EQ(prompter.shown.size(), 3);
    EXPECT_EQ(prompter.Texts().mid(0, 2),
              (QStringList{QStringLiteral("提示|请选择输出路径"), QStringLiteral("请问|确定要生成吗？")}));
    EXPECT_EQ(prompter.shown[2].icon, QMessageBox::Critical);
    EXPECT_TRUE(prompter.shown[2].text.contains(QStringLiteral("Orders")))
        << prompter.shown[2].text.toStdString();
    EXPECT_FALSE(program->ProgressForm->isVisible());
}

TEST_F(Generate, OutputFolderThatCannotBeCreatedIsReportedByTheJob) {
    QFile blocker(DataFile(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Run({kRootText, server.ServerName(), QStringLiteral("Shop")}, [&](Tbatdispfrm& batch) {
        batch.Directorypath->setText(DataFile(QStringLiteral("file/out")));
        QTest::mouseClick(batch.btnok, Qt::LeftButton);
    });
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.Texts().mid(0, 1), (QStringList{QStringLiteral("请问|确定要生成吗？")}));
    EXPECT_EQ(prompter.shown[1].icon, QMessageBox::Critical);
    EXPECT_TRUE(prompter.shown[1].text.contains(QStringLiteral("file/out")))
        << prompter.shown[1].text.toStdString();
}

// A layer folder that cannot be written fails the job: the error alone is shown. The folder held a
// file Vorlan did not write, so the run wrote its files aside first, and none reached the folder.
TEST_F(Generate, AJobThatFailsIsReportedAloneAndLeavesTheFolderAsItWas) {
    const QString folder = DataFile(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile blocker(folder + QStringLiteral("/Bll"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Run({kRootText, server.ServerName(), QStringLiteral("Shop")}, [&](Tbatdispfrm& batch) {
        batch.Directorypath->setText(folder);
        QTest::mouseClick(batch.btnok, Qt::LeftButton);
    });
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.Texts()[0], QStringLiteral("请问|确定要生成吗？"));
    EXPECT_EQ(prompter.shown[1].icon, QMessageBox::Critical);
    EXPECT_TRUE(prompter.shown[1].text.contains(QStringLiteral("Bll")))
        << prompter.shown[1].text.toStdString();
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/Model/DZModelUsers.pas")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/Shop.dpr")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/.vorlan/aside")));
}

TEST_F(Generate, CancelledDialogStartsNoJob) {
    const int before = server.RequestsServed();
    Run({kRootText, server.ServerName(), QStringLiteral("Shop")},
        [](Tbatdispfrm& batch) { QTest::mouseClick(batch.btnclose, Qt::LeftButton); });
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(server.RequestsServed(), before);
}

} // namespace
} // namespace vorlan

#include "MainUnitTest.moc"
