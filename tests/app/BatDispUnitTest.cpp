#include "app/BatDispUnit.h"

#include "app/DataFolder.h"
#include "app/RecordingPrompter.h"
#include "support/QtPrinting.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace vorlan {
namespace {

TEST(OutputFolderPasses, TakesAbsolutePathsOnlyAndNoNetworkPath) {
    struct Case {
        QString text;
        bool passes;
    };
    const QList<Case> cases{
        {QStringLiteral("/home/user/Shop"), true},
        {QStringLiteral("/"), true},
        {QStringLiteral("/tmp/输出 目录/"), true},
        {QString(), false},
        {QStringLiteral("Shop"), false},
        {QStringLiteral("./Shop"), false},
        {QStringLiteral("~/Shop"), false},
        {QStringLiteral("C:\\Shop"), false},
        {QStringLiteral("//server/share/Shop"), false},
        {QStringLiteral("\\\\server\\share\\Shop"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OutputFolderPasses(c.text), c.passes) << c.text.toStdString();
}

class BatchDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dataFolder.isValid());
        UseDataFolder(dataFolder.path());
        dialog.lblCurrentServer->setText(QStringLiteral("本地服务器"));
        dialog.cbbdbname->addItems(
            {QStringLiteral("Empty"), QStringLiteral("master"), QStringLiteral("销售")});
        dialog.cbbdbname->setCurrentIndex(-1);
    }

    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Picks the database as a user does, from the keyboard.
    void Pick(int index) {
        dialog.cbbdbname->setFocus();
        while (dialog.cbbdbname->currentIndex() < index)
            QTest::keyClick(dialog.cbbdbname, Qt::Key_Down);
    }
    void SetFolder(const QString& folder) { dialog.Directorypath->setText(folder); }

    QTemporaryDir dataFolder;
    RecordingPrompter prompter;
    Tbatdispfrm dialog;
};

TEST_F(BatchDialog, HasItsCaptionsAndAllLayersTicked) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("代码批量生成"));
    EXPECT_EQ(dialog.size(), QSize(683, 382));
    EXPECT_EQ(dialog.font().family(), QStringLiteral("宋体"));
    EXPECT_EQ(dialog.font().pixelSize(), 12);
    EXPECT_EQ(dialog.btnok->text(), QStringLiteral("生成"));
    EXPECT_FALSE(dialog.btnclose->text().isEmpty());
    EXPECT_FALSE(dialog.cbbdbname->isEditable());
    EXPECT_EQ(dialog.chkmodel->text(), QStringLiteral("生成实体层"));
    EXPECT_EQ(dialog.chkBll->text(), QStringLiteral("生成逻辑层"));
    EXPECT_EQ(dialog.chkui->text(), QStringLiteral("生成UI层"));
    for (const QCheckBox* box : {dialog.chkmodel, dialog.chkBll, dialog.chkui})
        EXPECT_TRUE(box->isChecked());
    const GenerationLayers layers = dialog.Layers();
    EXPECT_TRUE(layers.model && layers.bll && layers.ui);
}

TEST_F(BatchDialog, ProposesTheDataFolderPlusTheDatabaseOnEachShowingAndEachPick) {
    const QString folder = DataFolder();
    ASSERT_TRUE(folder.endsWith(QDir::separator()));

    // From a server node: nothing preselected, the data folder itself.
    dialog.show();
    EXPECT_EQ(dialog.Directorypath->text(), folder);
    Pick(2);
    EXPECT_EQ(dialog.Directorypath->text(), folder + QStringLiteral("销售"));
    SetFolder(QStringLiteral("/somewhere/else"));
    QTest::keyClick(dialog.cbbdbname, Qt::Key_Up);
    EXPECT_EQ(dialog.Directorypath->text(), folder + QStringLiteral("master"));

    // From a database or table node: that database preselected; a typed folder is lost.
    SetFolder(QStringLiteral("/somewhere/else"));
    dialog.hide();
    dialog.cbbdbname->setCurrentIndex(0);
    dialog.show();
    EXPECT_EQ(dialog.Directorypath->text(), folder + QStringLiteral("Empty"));
}

TEST_F(BatchDialog, RefusesAFolderThatFailsTheTestBeforeAskingForTheDatabase) {
    dialog.show();
    for (const QString& text :
         {QString(), QStringLiteral("relative/Shop"), QStringLiteral("//server/share")}) {
        prompter.shown.clear();
        SetFolder(text);
        Click(dialog.btnok);
        ASSERT_EQ(prompter.shown.size(), 1) << text.toStdString();
        EXPECT_EQ(prompter.shown.front().caption, QStringLiteral("提示"));
        EXPECT_EQ(prompter.shown.front().text, QStringLiteral("请选择输出路径"));
        EXPECT_EQ(prompter.shown.front().icon, QMessageBox::Warning);
        EXPECT_EQ(prompter.shown.front().buttons, QMessageBox::Ok);
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("relative"))));
}

TEST_F(BatchDialog, AsksForADatabaseUntilOneIsPicked) {
    dialog.show();
    const QString missing = dataFolder.filePath(QStringLiteral("not yet"));
    SetFolder(missing);
    Click(dialog.btnok);
    ASSERT_EQ(prompter.Texts(), QStringList(QStringLiteral("提示|请选择数据库")));
    EXPECT_EQ(prompter.shown.front().icon, QMessageBox::Warning);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(QFileInfo::exists(missing));

    Pick(1);
    Click(dialog.btnok);
    EXPECT_EQ(prompter.Texts().last(), QStringLiteral("请问|确定要生成吗？"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(BatchDialog, CreatesTheFolderBeforeTheQuestionAndKeepsItWhenCancelled) {
    dialog.cbbdbname->setCurrentIndex(2);
    dialog.show();
    const QString folder = dataFolder.filePath(QStringLiteral("a/b/销售"));
    SetFolder(folder);
    bool existedWhileAsked = false;
    prompter.whileShown = [&](const Prompt&) { existedWhileAsked = QFileInfo(folder).isDir(); };
    prompter.answers = {QMessageBox::Cancel};
    Click(dialog.btnok);
    ASSERT_EQ(prompter.Texts(), QStringList(QStringLiteral("请问|确定要生成吗？")));
    EXPECT_EQ(prompter.shown.front().icon, QMessageBox::Question);
    EXPECT_EQ(prompter.shown.front().buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_TRUE(existedWhileAsked);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // A folder that cannot be made is no concern of the dialog's: the job reports it.
    const QString underAFile = dataFolder.filePath(QStringLiteral("file/out"));
    QFile file(dataFolder.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    SetFolder(underAFile);
    Click(dialog.btnok);
    EXPECT_EQ(prompter.Texts().last(), QStringLiteral("请问|确定要生成吗？"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Directorypath->text(), underAFile);
    EXPECT_EQ(dialog.cbbdbname->currentText(), QStringLiteral("销售"));
}

TEST_F(BatchDialog, LayerBoxesMayAllBeClearedAndKeepTheirState) {
    dialog.cbbdbname->setCurrentIndex(1);
    dialog.show();
    for (QCheckBox* box : {dialog.chkmodel, dialog.chkBll, dialog.chkui})
        Click(box);
    Click(dialog.btnok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    GenerationLayers layers = dialog.Layers();
    EXPECT_FALSE(layers.model || layers.bll || layers.ui);

    dialog.show();
    Click(dialog.chkBll);
    Click(dialog.btnclose);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    dialog.show();
    layers = dialog.Layers();
    EXPECT_FALSE(layers.model);
    EXPECT_TRUE(layers.bll);
    EXPECT_FALSE(layers.ui);
}

TEST_F(BatchDialog, BrowsesFromTheFolderShownAndKeepsItWhenTheBrowserIsCancelled) {
    dialog.cbbdbname->setCurrentIndex(0);
    dialog.show();
    const QString proposed = dialog.Directorypath->text();
    prompter.folders = {QString(), dataFolder.filePath(QStringLiteral("chosen"))};
    Click(dialog.btnBrowse);
    EXPECT_EQ(dialog.Directorypath->text(), proposed);
    Click(dialog.btnBrowse);
    EXPECT_EQ(prompter.foldersAsked, QStringList({proposed, proposed}));
    EXPECT_EQ(dialog.Directorypath->text(),
              QDir::toNativeSeparators(dataFolder.filePath(QStringLiteral("chosen"))));
    EXPECT_EQ(prompter.shown.size(), 0);
}

TEST(BatchDialogPlace, OpensCentredOnTheScreen) {
    QWidget owner;
    owner.setGeometry(0, 0, 200, 150);
    owner.show();
    Tbatdispfrm dialog(&owner);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPoint off = dialog.frameGeometry().center() - dialog.screen()->availableGeometry().center();
    EXPECT_LE(off.manhattanLength(), 2);
}

TEST_F(BatchDialog, TabFollowsTheWindowTopToBottomAndLeftToRight) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.cbbdbname->setFocus();
    const QList<QWidget*> order{dialog.chkmodel,     dialog.chkBll,        dialog.chkui,
                                dialog.chkKeepEdits, dialog.lstTables,     dialog.btnAllTables,
                                dialog.btnNoTables,  dialog.Directorypath, dialog.btnBrowse,
                                dialog.btnok,        dialog.btnclose,      dialog.cbbdbname};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
    }
    EXPECT_EQ(prompter.shown.size(), 0);
}

// Enter anywhere but on another button is "生成", with its checks and question; Escape closes.
TEST_F(BatchDialog, EnterGeneratesAndEscapeCloses) {
    struct Case {
        QWidget* focus;
        int key;
        QStringList asked;
        int result;
    };
    const QStringList question{QStringLiteral("请问|确定要生成吗？")};
    const QList<Case> cases{
        {dialog.cbbdbname, Qt::Key_Return, question, QDialog::Accepted},
        {dialog.Directorypath, Qt::Key_Enter, question, QDialog::Accepted},
        {dialog.chkui, Qt::Key_Return, question, QDialog::Accepted},
        {dialog.Directorypath, Qt::Key_Escape, {}, QDialog::Rejected},
        {dialog.chkmodel, Qt::Key_Escape, {}, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        dialog.setResult(-1);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        Pick(1);
        prompter.shown.clear();
        c.focus->setFocus();
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(c.key));
        EXPECT_EQ(prompter.Texts(), c.asked) << c.focus->metaObject()->className();
        EXPECT_EQ(dialog.result(), c.result) << c.focus->metaObject()->className();
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST_F(BatchDialog, CloseButtonCancels) {
    dialog.show();
    Click(dialog.btnclose);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(prompter.shown.size(), 0);
}

} // namespace
} // namespace vorlan
