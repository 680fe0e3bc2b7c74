#include "support/QtTranslations.h"

#include "app/AboutAuthor.h"
#include "app/BatDispUnit.h"
#include "app/Prompts.h"
#include "support/ProgramFolder.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

using namespace vorlan;

namespace {

const QString kQtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);

// Takes the translator off the application again when the test ends.
struct Installed {
    explicit Installed(QTranslator* translator) : translator(translator) {}
    ~Installed() {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    QTranslator* translator;
};

class QtTranslations : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(QFile::exists(kQtFolder + QStringLiteral("/qtbase_zh_CN.qm"))); }
    QTemporaryDir temp;
};

TEST_F(QtTranslations, FolderBesideTheProgramComesBeforeQtsOwn) {
    EXPECT_EQ(QtTranslationFolders(),
              (QStringList{ProgramFolder() + QStringLiteral("translations"), kQtFolder}));
}

// The first folder holding the file is used: an unpacked copy's own folder, else Qt's; a folder
// without it, or with a file that is no translation, is passed over.
TEST_F(QtTranslations, LoaderTakesTheFirstFolderThatHoldsTheFile) {
    const QString beside = temp.filePath(QStringLiteral("translations"));
    const QString empty = temp.filePath(QStringLiteral("empty"));
    const QString broken = temp.filePath(QStringLiteral("broken"));
    ASSERT_TRUE(QDir().mkpath(empty));
    ASSERT_TRUE(QDir().mkpath(broken));
    ASSERT_TRUE(QDir().mkpath(beside));
    ASSERT_TRUE(QFile::copy(kQtFolder + QStringLiteral("/qtbase_zh_CN.qm"),
                            beside + QStringLiteral("/qtbase_zh_CN.qm")));
    QFile junk(broken + QStringLiteral("/qtbase_zh_CN.qm"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a translation");
    junk.close();

    const struct {
        QStringList folders;
        QString loadedFrom;
    } cases[] = {
        {{empty, beside, kQtFolder}, beside},
        {{broken, kQtFolder}, kQtFolder},
        {{empty, broken}, QString()},
    };
    for (const auto& search : cases) {
        const Installed installed(InstallQtTranslations(search.folders));
        const QString loaded =
            installed.translator ? QFileInfo(installed.translator->filePath()).absolutePath() : QString();
        EXPECT_EQ(loaded,
                  search.loadedFrom.isEmpty() ? QString() : QFileInfo(search.loadedFrom).absoluteFilePath())
            << search.folders.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  search.loadedFrom.isEmpty() ? QStringLiteral("Cancel") : QStringLiteral("取消"));
    }
}

// Texts of the running program's standard buttons and dialogs, with the translation in place.
TEST_F(QtTranslations, StandardButtonsAndTheFolderChooserReadInChinese) {
    const Installed installed(InstallQtTranslations({kQtFolder}));
    ASSERT_NE(installed.translator, nullptr);

    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("提示"), QStringLiteral("确定要注销吗？"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));

    TAuthorForm author;
    Tbatdispfrm batch;
    EXPECT_EQ(author.btnclose->text(), QStringLiteral("关闭"));
    EXPECT_EQ(batch.btnclose->text(), QStringLiteral("关闭"));

    // The real folder chooser, as the batch dialog's browse button opens it.
    SetPrompter(nullptr);
    QStringList labels;
    QString title;
    QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        title = chooser->windowTitle();
        for (const auto label :
             {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::Accept, QFileDialog::Reject})
            labels.append(chooser->labelText(label));
        chooser->reject();
    });
    EXPECT_EQ(CurrentPrompter().ChooseFolder(&batch, temp.path()), QString());
    EXPECT_EQ(labels, (QStringList{QStringLiteral("查找范围："), QStringLiteral("目录："),
                                   QStringLiteral("选择(&C)"), QStringLiteral("取消")}));
    EXPECT_EQ(title, QStringLiteral("查找目录"));
}

} // namespace
