#pragma once

#include "app/ServerTree.h"
#include "app/SharedConnection.h"
#include "support/UpdateCheck.h"

#include <QMainWindow>
#include <QUrl>

class QAction;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace vorlan {

class TAboutBox;
class TAuthorForm;
class Tbatdispfrm;
class TSQLLinkFrm;
class TProgressForm;

// The main window: the tree of registered servers with their databases and tables, and the commands
// that add, refresh and remove servers and generate code for a database.
class TMainform : public QMainWindow {
    Q_OBJECT

  public:
    // Builds the window and the tree from DBTree.dat in the data folder.
    explicit TMainform(QWidget* parent = nullptr);
    ~TMainform() override;

    // The windows created after this one at start-up.
    void SetWindows(TAboutBox* aboutBox, TAuthorForm* authorForm, Tbatdispfrm* batdispfrm,
                    TSQLLinkFrm* sqlLinkFrm, TProgressForm* progressForm);

    // The shared connection of the connection dialog and the Refresh command.
    SharedConnection con1;

    QWidget* Panel1;
    QWidget* Clientpnl;
    QTreeWidget* dbtree;
    QSplitter* spl1;
    QPlainTextEdit* mmo1;
    // The tree's root node.
    QTreeWidgetItem* FatherNode = nullptr;

    // The popup menu of the tree; each entry's Tag is its data().
    QMenu* pmdb;
    QAction* Item_adddb;
    QAction* Item_RefreshDB;
    QAction* Item_LogOffDB;
    QAction* N1;
    QAction* Item_Codebatch;

    // The main menu: 文件, 工具, 工程, 帮助 and their entries.
    QMenu* N2;
    QMenu* N3;
    QMenu* N4;
    QMenu* N5;
    QAction *N7, *N8, *N9, *N10, *N23, *N24, *N6;
    QAction *N16, *N17, *N18, *N19;
    QAction *N11, *N12, *N13, *BLL1, *BLL2, *N14, *N15;
    QAction *N20, *N21, *N22, *N25, *D1;

    void Item_adddbClick();
    void Item_RefreshDBClick();
    void Item_LogOffDBClick();
    void Item_CodebatchClick();
    void dbtreeDblClick();
    void pmdbPopup();
    void N20Click();
    void N22Click();
    void D1Click();
    void N6Click();
    void N23Click();

    // Where the update command looks for the manifest; the built-in address unless changed.
    void SetManifestUrl(const QUrl& address);

    // Tdata of a node.
    static Tdata DataOf(const QTreeWidgetItem* node);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateMenus();
    void FormCreate();
    void LoadDBTree();
    void SaveDBTree();
    QString DBTreePath() const;

    QTreeWidgetItem* Selected() const;
    // The selected node below the root; with none, says "请选择服务器" and gives nullptr.
    QTreeWidgetItem* SelectedBelowRoot();
    // The server node of a node at level 1, 2 or 3.
    static QTreeWidgetItem* ServerOf(QTreeWidgetItem* node);
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& text, const Tdata& data);
    void AddNodes(QTreeWidgetItem* parent, const QList<ServerTreeNode>& nodes);
    // The node with that serial number, or nullptr when a command removed it meanwhile.
    QTreeWidgetItem* FindNode(quint64 serial) const;
    // Adds a database node under server and fills it with its tables through the table-list job.
    void AddDatabase(QTreeWidgetItem* server, const QString& constr, const QString& name);

    TAboutBox* AboutBox = nullptr;
    TAuthorForm* AuthorForm = nullptr;
    Tbatdispfrm* batdispfrm = nullptr;
    TSQLLinkFrm* SQLLinkFrm = nullptr;
    TProgressForm* ProgressForm = nullptr;
    quint64 FNextSerial = 0;
    QUrl FManifestUrl = DefaultManifestUrl();
};

} // namespace vorlan
