#include "app/MainUnit.h"

#include "app/About.h"
#include "app/AboutAuthor.h"
#include "app/BatDispUnit.h"
#include "app/DBTreeStore.h"
#include "app/DataFolder.h"
#include "app/JobWait.h"
#include "app/LinkSqlUnit.h"
#include "app/PasswordMask.h"
#include "app/ProgressUnit.h"
#include "app/Prompts.h"
#include "app/TreeImages.h"
#include "app/WindowLook.h"
#include "catalog/DBSql.h"
#include "job/AsyncJobs.h"
#include "model/VorlanError.h"
#include "output/EditedFilesError.h"
#include "support/ProgramFolder.h"
#include "support/UpdateCheck.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#ifdef Q_OS_WIN
#include <QProcess>
#endif
#include <QSplitter>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVBoxLayout>

namespace vorlan {

namespace {

enum NodeRole { LevelRole = Qt::UserRole, ValueRole, SerialRole };

const QStringList kHelpText = {
    QStringLiteral("《Vorlan》根据数据库中的各个表，生成Delphi操作代码，大大简化开发人员的工作，"),
    QString(),
    QStringLiteral("开发人员再也不需要去考滤编写数据库操作的代码，节省大量开发时间，提高开发效率。"),
    QString(),
    QString(),
    QStringLiteral("操作步骤："),
    QString(),
    QStringLiteral("1、添加数据库服务器（文件菜单--添加服务器）；"),
    QString(),
    QStringLiteral("2、选择需要批量生成代码的数据库；"),
    QString(),
    QStringLiteral("3、生成（工程菜单---生成工程项目）；"),
    QString(),
    QStringLiteral("4、指定生成输出目录，点击生成。"),
};

QAction* Entry(QMenu* menu, const QString& caption, int tag, bool enabled = true) {
    QAction* action = menu->addAction(caption);
    action->setData(tag);
    action->setEnabled(enabled);
    return action;
}

QAction* Separator(QMenu* menu) {
    QAction* action = menu->addSeparator();
    action->setData(0);
    return action;
}

QString ErrorText(const std::exception& error) {
    if (const auto* vorlanError = dynamic_cast<const VorlanError*>(&error))
        return vorlanError->Message();
    return QString::fromLocal8Bit(error.what());
}

} // namespace

TMainform::TMainform(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("《Vorlan》代码生成器"));
    setWindowIcon(ProgramIcon());
    setFont(WindowFont(QStringLiteral("宋体")));

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    Panel1 = new QWidget(central);
    Panel1->setFixedHeight(2);
    Panel1->setAutoFillBackground(true);
    Panel1->setPalette(QPalette(Qt::white));
    column->addWidget(Panel1);
    Clientpnl = new QWidget(central);
    column->addWidget(Clientpnl, 1);
    auto* row = new QHBoxLayout(Clientpnl);
    row->setContentsMargins(0, 0, 0, 0);
    spl1 = new QSplitter(Qt::Horizontal, Clientpnl);
    row->addWidget(spl1);

    dbtree = new QTreeWidget(spl1);
    dbtree->setHeaderHidden(true);
    dbtree->setIndentation(19);
    dbtree->setIconSize(QSize(16, 16));
    dbtree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbtree->setSelectionMode(QAbstractItemView::SingleSelection);
    dbtree->setContextMenuPolicy(Qt::CustomContextMenu);
    mmo1 = new QPlainTextEdit(spl1);
    mmo1->setReadOnly(true);
    mmo1->setFrameShape(QFrame::NoFrame);
    mmo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mmo1->setPlainText(kHelpText.join(QLatin1Char('\n')));
    spl1->addWidget(dbtree);
    spl1->addWidget(mmo1);
    spl1->setStretchFactor(1, 1);
    spl1->setSizes({158, 800});
    setCentralWidget(central);

    CreateMenus();
    connect(dbtree, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        // A right click selects the node under the pointer before the popup opens.
        if (QTreeWidgetItem* node = dbtree->itemAt(position))
            dbtree->setCurrentItem(node);
        pmdb->popup(dbtree->viewport()->mapToGlobal(position));
    });
    connect(dbtree, &QTreeWidget::itemDoubleClicked, this, &TMainform::dbtreeDblClick);
    FormCreate();
}

TMainform::~TMainform() = default;

void TMainform::SetWindows(TAboutBox* aboutBox, TAuthorForm* authorForm, Tbatdispfrm* batDispFrm,
                           TSQLLinkFrm* sqlLinkFrm, TProgressForm* progressForm) {
    AboutBox = aboutBox;
    AuthorForm = authorForm;
    batdispfrm = batDispFrm;
    SQLLinkFrm = sqlLinkFrm;
    ProgressForm = progressForm;
}

void TMainform::CreateMenus() {
    pmdb = new QMenu(this);
    Item_adddb = Entry(pmdb, QStringLiteral("添加服务器"), 0);
    Item_RefreshDB = Entry(pmdb, QStringLiteral("刷新服务器"), 1);
    Item_LogOffDB = Entry(pmdb, QStringLiteral("注销服务器"), 1);
    N1 = Separator(pmdb);
    Item_Codebatch = Entry(pmdb, QStringLiteral("代码批量生成"), 2);
    connect(pmdb, &QMenu::aboutToShow, this, &TMainform::pmdbPopup);
    connect(Item_adddb, &QAction::triggered, this, &TMainform::Item_adddbClick);
    connect(Item_RefreshDB, &QAction::triggered, this, &TMainform::Item_RefreshDBClick);
    connect(Item_LogOffDB, &QAction::triggered, this, &TMainform::Item_LogOffDBClick);
    connect(Item_Codebatch, &QAction::triggered, this, &TMainform::Item_CodebatchClick);

    QMenuBar* bar = menuBar();
    N2 = bar->addMenu(QStringLiteral("文件"));
    N7 = Entry(N2, QStringLiteral("添加服务器"), 0);
    N8 = Entry(N2, QStringLiteral("刷新服务器"), 1);
    N9 = Entry(N2, QStringLiteral("注销服务器"), 1);
    N10 = Separator(N2);
    N23 = Entry(N2, QStringLiteral("升级更新"), 0);
    N24 = Separator(N2);
    N6 = Entry(N2, QStringLiteral("退出"), 0);
    N3 = bar->addMenu(QStringLiteral("工具"));
    N16 = Entry(N3, QStringLiteral("数据库管理器"), 4, false);
    N17 = Entry(N3, QStringLiteral("查询分析器"), 4, false);
    N18 = Separator(N3);
    N19 = Entry(N3, QStringLiteral("选项"), 0, false);
    N4 = bar->addMenu(QStringLiteral("工程"));
    N11 = Entry(N4, QStringLiteral("批量实体生成"), 2, false);
    N12 = Entry(N4, QStringLiteral("单表实体生成"), 3, false);
    N13 = Separator(N4);
    BLL1 = Entry(N4, QStringLiteral("批量BLL生成"), 2, false);
    BLL2 = Entry(N4, QStringLiteral("单表BLL生成"), 3, false);
    N14 = Separator(N4);
    N15 = Entry(N4, QStringLiteral("生成工程项目"), 2);
    N5 = bar->addMenu(QStringLiteral("帮助"));
    N20 = Entry(N5, QStringLiteral("帮助说明"), 0);
    N21 = Separator(N5);
    N22 = Entry(N5, QStringLiteral("作者介绍"), 0);
    N25 = Separator(N5);
    D1 = Entry(N5, QStringLiteral("关于Vorlan"), 0);
    connect(N7, &QAction::triggered, this, &TMainform::Item_adddbClick);
    connect(N8, &QAction::triggered, this, &TMainform::Item_RefreshDBClick);
    connect(N9, &QAction::triggered, this, &TMainform::Item_LogOffDBClick);
    connect(N23, &QAction::triggered, this, &TMainform::N23Click);
    connect(N6, &QAction::triggered, this, &TMainform::N6Click);
    connect(N15, &QAction::triggered, this, &TMainform::Item_CodebatchClick);
    connect(N20, &QAction::triggered, this, &TMainform::N20Click);
    connect(N22, &QAction::triggered, this, &TMainform::N22Click);
    connect(D1, &QAction::triggered, this, &TMainform::D1Click);
}

// ---- the tree and its store

Tdata TMainform::DataOf(const QTreeWidgetItem* node) {
    return Tdata{node->data(0, LevelRole).toInt(), node->data(0, ValueRole).toString()};
}

QTreeWidgetItem* TMainform::AddNode(QTreeWidgetItem* parent, const QString& text, const Tdata& data) {
    auto* node = new QTreeWidgetItem(QStringList{text});
    node->setData(0, LevelRole, data.Level);
    node->setData(0, ValueRole, data.Value);
    node->setData(0, SerialRole, ++FNextSerial);
    node->setIcon(0, TreeImage(data.Level));
    // Long server and database names are cut off by the narrow tree.
    node->setToolTip(0, text);
    if (parent)
        parent->addChild(node);
    else
        dbtree->addTopLevelItem(node);
    return node;
}

void TMainform::AddNodes(QTreeWidgetItem* parent, const QList<ServerTreeNode>& nodes) {
    for (const ServerTreeNode& node : nodes) {
        QTreeWidgetItem* item = AddNode(parent, node.text, node.data);
        if (!parent)
            FatherNode = item;
        AddNodes(item, node.children);
    }
}

QTreeWidgetItem* TMainform::FindNode(quint64 serial) const {
    for (QTreeWidgetItemIterator node(dbtree); *node; ++node) {
        if ((*node)->data(0, SerialRole).toULongLong() == serial)
            return *node;
    }
    return nullptr;
}

QString TMainform::DBTreePath() const {
    return DataFolder() + QStringLiteral("DBTree.dat");
}

void TMainform::LoadDBTree() {
    QList<ServerTreeNode> read;
    try {
        vorlan::LoadDBTree(DBTreePath(), read);
    } catch (const VorlanError&) {
        // The nodes read before the fault stay; the caller builds the root when there are none.
        AddNodes(nullptr, read);
        throw;
    }
    AddNodes(nullptr, read);
}

void TMainform::SaveDBTree() {
    std::function<ServerTreeNode(const QTreeWidgetItem*)> stored = [&](const QTreeWidgetItem* item) {
        ServerTreeNode node{DataOf(item), item->text(0), {}};
        for (int child = 0; child < item->childCount(); ++child)
            node.children.append(stored(item->child(child)));
        return node;
    };
    QList<ServerTreeNode> topLevel;
    for (int index = 0; index < dbtree->topLevelItemCount(); ++index)
        topLevel.append(stored(dbtree->topLevelItem(index)));
    vorlan::SaveDBTree(DBTreePath(), topLevel);
}

void TMainform::FormCreate() {
    try {
        LoadDBTree();
    } catch (const VorlanError&) {
        // A missing or broken file is not reported: the tree starts from what could be read.
    }
    if (!FatherNode)
        FatherNode = AddNode(nullptr, kRootText, Tdata{0, QString()});
    FatherNode->setExpanded(true);
}

void TMainform::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TMainform::closeEvent(QCloseEvent* event) {
    try {
        SaveDBTree();
    } catch (const VorlanError& error) {
        ShowError(error.Message());
        event->ignore();
        return;
    }
    event->accept();
}

QTreeWidgetItem* TMainform::Selected() const {
    const QList<QTreeWidgetItem*> selected = dbtree->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

QTreeWidgetItem* TMainform::SelectedBelowRoot() {
    QTreeWidgetItem* selected = Selected();
    if (selected && DataOf(selected).Level > 0)
        return selected;
    MessageBox(QStringLiteral("提示"), QStringLiteral("请选择服务器"), QMessageBox::Warning);
    return nullptr;
}

QTreeWidgetItem* TMainform::ServerOf(QTreeWidgetItem* node) {
    while (node && DataOf(node).Level > 1)
        node = node->parent();
    return node;
}

void TMainform::pmdbPopup() {
    const QTreeWidgetItem* node = Selected();
    for (QAction* item : pmdb->actions()) {
        const int tag = item->data().toInt();
        item->setEnabled(tag == 0 || (node && tag == DataOf(node).Level));
    }
}

// ---- commands

void TMainform::AddDatabase(QTreeWidgetItem* server, const QString& constr, const QString& name) {
    const quint64 database = AddNode(server, name, Tdata{2, QString()})->data(0, SerialRole).toULongLong();
    const QFuture<TableList> job = StartLoadTable(AsyncLoadTableParam{constr, name, QString()});
    {
        // The window paints while the tables are listed, but a click made meanwhile must not start
        // another command when the listing is over.
        const BusyWindow busy(*this);
        if (!WaitForJob(job))
            return;
    }
    const TableList tables = job.result();
    // Another command may have removed the database while the job ran: its result is of no use.
    QTreeWidgetItem* node = FindNode(database);
    if (!node)
        return;
    for (const QString& table : tables.names)
        AddNode(node, table, Tdata{3, QString()});
    if (!tables.error.isEmpty())
        ShowMessage(tables.error);
}

void TMainform::Item_adddbClick() {
    if (SQLLinkFrm->exec() != QDialog::Accepted)
        return;
    const QString constr = SQLLinkFrm->sqllinkstr;
    QStringList databases;
    for (int entry = 1; entry < SQLLinkFrm->cbbDB->count(); ++entry)
        databases.append(SQLLinkFrm->cbbDB->itemText(entry));
    const quint64 server = AddNode(FatherNode, SQLLinkFrm->cbbServer->currentText(), Tdata{1, constr})
                               ->data(0, SerialRole)
                               .toULongLong();
    for (const QString& database : databases) {
        QTreeWidgetItem* node = FindNode(server);
        if (!node)
            return;
        AddDatabase(node, constr, database);
    }
    if (QTreeWidgetItem* node = FindNode(server)) {
        node->setExpanded(true);
        for (int child = 0; child < node->childCount(); ++child)
            node->child(child)->setExpanded(true);
    }
}

void TMainform::Item_RefreshDBClick() {
    QTreeWidgetItem* selected = Selected();
    if (!selected)
        return;
    if (DataOf(selected).Level == 0) {
        MessageBox(QStringLiteral("提示"), QStringLiteral("请选择服务器"), QMessageBox::Warning);
        return;
    }
    QTreeWidgetItem* server = ServerOf(selected);
    const quint64 serial = server->data(0, SerialRole).toULongLong();
    const QString constr = DataOf(server).Value;
    try {
        con1.Open(constr);
        const QStringList databases = GetDatabases(con1.Connection());
        while (server->childCount() > 0)
            delete server->takeChild(server->childCount() - 1);
        for (const QString& database : databases) {
            server = FindNode(serial);
            if (!server)
                return;
            AddDatabase(server, constr, database);
        }
    } catch (const VorlanError& error) {
        ShowMessage(error.Message());
    }
}

void TMainform::Item_LogOffDBClick() {
    QTreeWidgetItem* selected = SelectedBelowRoot();
    if (!selected)
        return;
    const quint64 serial = ServerOf(selected)->data(0, SerialRole).toULongLong();
    if (MessageBox(QStringLiteral("提示"), QStringLiteral("确定要注销吗？"), QMessageBox::NoIcon,
                   QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    // The answer may have come after another command changed the tree.
    delete FindNode(serial);
}

void TMainform::Item_CodebatchClick() {
    QTreeWidgetItem* selected = SelectedBelowRoot();
    if (!selected)
        return;
    QTreeWidgetItem* server = ServerOf(selected);
    QString database;
    if (DataOf(selected).Level == 2)
        database = selected->text(0);
    else if (DataOf(selected).Level == 3)
        database = selected->parent()->text(0);

    batdispfrm->lblCurrentServer->setText(server->text(0));
    // The dialog lists the chosen database's tables as the tree has them.
    batdispfrm->TablesOf = [server](const QString& name) {
        QStringList tables;
        for (int child = 0; child < server->childCount(); ++child)
            if (server->child(child)->text(0) == name)
                for (int table = 0; table < server->child(child)->childCount(); ++table)
                    tables << server->child(child)->child(table)->text(0);
        return tables;
    };
    batdispfrm->cbbdbname->clear();
    for (int child = 0; child < server->childCount(); ++child)
        batdispfrm->cbbdbname->addItem(server->child(child)->text(0));
    batdispfrm->cbbdbname->setCurrentIndex(-1);
    if (!database.trimmed().isEmpty()) {
        for (int entry = 0; entry < batdispfrm->cbbdbname->count(); ++entry) {
            if (batdispfrm->cbbdbname->itemText(entry).compare(database, Qt::CaseInsensitive) == 0) {
                batdispfrm->cbbdbname->setCurrentIndex(entry);
                break;
            }
        }
    }
    const QString constr = DataOf(server).Value;
    if (batdispfrm->exec() != QDialog::Accepted)
        return;

    AsyncLoadTableParam param{constr, batdispfrm->cbbdbname->currentText(), batdispfrm->Directorypath->text(),
                              batdispfrm->ChosenTables(), batdispfrm->chkKeepEdits->isChecked()};
    GenerationOutcome outcome;
    for (;;) {
        const QFuture<GenerationOutcome> job = StartMakeCode(param, batdispfrm->Layers());
        ProgressForm->lblNote->setText(QStringLiteral("正在生成，请稍等..."));
        ProgressForm->show();
        ProgressForm->resize(388, 136);
        ProgressForm->raise();
        if (!WaitForJob(job))
            return;
        ProgressForm->close();
        // A failed job is reported alone; the files it wrote before failing stay. One that would
        // replace files the user changed wrote nothing: the user decides.
        try {
            ThrowIfFailed(job);
        } catch (const EditedFilesError& edited) {
            const QMessageBox::StandardButton answer = MessageBox(
                QStringLiteral("请问"),
                QStringLiteral("以下文件在上次生成之后被修改过：\n%1\n\n"
                               "是：保留修改，与新生成的内容合并；否：覆盖这些修改；取消：不生成。")
                    .arg(QDir::toNativeSeparators(edited.Files().join(u'\n'))),
                QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            if (answer == QMessageBox::Yes)
                param.keepEdits = true;
            else if (answer == QMessageBox::No)
                param.force = true;
            else
                return;
            continue;
        } catch (const std::exception& error) {
            ShowError(ErrorText(error));
            return;
        }
        outcome = job.result();
        break;
    }
    if (outcome.conflicting.isEmpty() && outcome.unreadable.isEmpty()) {
        MessageBox(QStringLiteral("提示"), QStringLiteral("生成完成!"), QMessageBox::Information);
        return;
    }
    // Files whose edits met the generator's changes, or that could not be read, are named for the
    // user to look at.
    QStringList lines{QStringLiteral("生成完成，以下文件需要手工处理：")};
    lines += outcome.conflicting;
    lines += outcome.unreadable;
    MessageBox(QStringLiteral("提示"), lines.join(u'\n'), QMessageBox::Warning);
}

void TMainform::dbtreeDblClick() {
    if (const QTreeWidgetItem* node = Selected())
        ShowMessage(MaskPassword(DataOf(node).Value));
}

void TMainform::N20Click() {
    const QString file = HelpFile();
    if (!QFileInfo::exists(file)) {
        MessageBox(QStringLiteral("提示"),
                   QStringLiteral("无法打开帮助说明：找不到文件 %1").arg(QDir::toNativeSeparators(file)),
                   QMessageBox::Warning);
        return;
    }
#ifdef Q_OS_WIN
    // Windows users expect the help text in Notepad, whatever opens .txt files there.
    if (QProcess::startDetached(QStringLiteral("notepad.exe"), {QDir::toNativeSeparators(file)}))
        return;
#endif
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        MessageBox(QStringLiteral("提示"),
                   QStringLiteral("无法打开帮助说明 %1：没有能打开文本文件的程序")
                       .arg(QDir::toNativeSeparators(file)),
                   QMessageBox::Warning);
}

void TMainform::N22Click() {
    AuthorForm->exec();
}

void TMainform::D1Click() {
    AboutBox->exec();
}

void TMainform::N6Click() {
    close();
}

namespace {

// The update check's messages go through the program's message boxes; its end of the program skips
// closing the main window, so the tree is not written then.
class UpdateHost : public UpdateCheckHost {
  public:
    void ShowMessage(const QString& text) override { vorlan::ShowMessage(text); }
    void ShowNotice(const QString& text) override {
        MessageBox(QStringLiteral("提示"), text, QMessageBox::Information);
    }
    void Terminate() override { QCoreApplication::exit(0); }
};

} // namespace

void TMainform::N23Click() {
    UpdateCheckRequest request;
    request.manifestUrl = FManifestUrl;
    request.programFolder = ProgramFolder();
    request.caller = QCoreApplication::applicationFilePath();
    request.installedCopy = IsInstalledCopy(request.programFolder);
    UpdateHost host;
    // The check runs to its end before the window takes input again.
    setEnabled(false);
    try {
        CheckUpdate(request, host);
    } catch (const VorlanError& error) {
        ShowError(error.Message());
    }
    setEnabled(true);
}

void TMainform::SetManifestUrl(const QUrl& address) {
    FManifestUrl = address;
}

} // namespace vorlan
