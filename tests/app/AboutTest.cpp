#include "app/About.h"

#include "app/AboutAuthor.h"
#include "support/Version.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace vorlan {
namespace {

TEST(AboutBox, ShowsTheProgramAndClosesWithOk) {
    TAboutBox box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("关于"));
    EXPECT_EQ(box.size(), QSize(298, 213));
    EXPECT_EQ(box.ProductName->text(), QStringLiteral("Vorlan"));
    // The same version as vorlan-gen --version.
    EXPECT_EQ(box.Version->text(), QStringLiteral("版本 %1").arg(QLatin1String(kVersion)));
    EXPECT_FALSE(box.Comments->text().isEmpty());
    EXPECT_EQ(box.OKButton->text(), QStringLiteral("OK"));
    EXPECT_TRUE(box.OKButton->isDefault());
    box.show();
    QTest::mouseClick(box.OKButton, Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

// Both open in the middle of the screen, not of the window that owns them.
TEST(AboutBox, BothWindowsOpenCentredOnTheScreen) {
    QWidget owner;
    owner.setGeometry(0, 0, 200, 150);
    owner.show();
    TAboutBox box(&owner);
    TAuthorForm form(&owner);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&box, &form}) {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        const QPoint off = dialog->frameGeometry().center() - dialog->screen()->availableGeometry().center();
        EXPECT_LE(off.manhattanLength(), 2) << dialog->metaObject()->className();
        dialog->close();
    }
}

TEST(AuthorForm, ShowsTheIntroductionAndTheRoadmap) {
    TAuthorForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("介绍"));
    EXPECT_EQ(form.size(), QSize(594, 480));
    EXPECT_EQ(form.font().family(), QStringLiteral("宋体"));
    EXPECT_EQ(form.mmoPlan->font().family(), QStringLiteral("微软雅黑"));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinMaxButtonsHint);

    EXPECT_TRUE(form.mmoAuthor->isReadOnly());
    const QStringList author = form.mmoAuthor->toPlainText().split(u'\n');
    ASSERT_EQ(author.size(), 4);
    EXPECT_TRUE(author[0].startsWith(QStringLiteral("作者Author："))) << author[0].toStdString();

    EXPECT_EQ(form.lblPlan->text(), QStringLiteral("软件中期规化："));
    EXPECT_TRUE(form.mmoPlan->isReadOnly());
    EXPECT_EQ(form.mmoPlan->toPlainText().toStdString(),
              "第一期：\n"
              "实现批量生成数据库实体层、数据库操作逻辑层(开发人员可以基本无需编写数据库操作代码)。\n"
              "\n"
              "第二期：\n"
              "新增批量生成数据库操作界面层，实现各个实体的新增、修改、删除窗体界面及调用功能，\n"
              "达到软件工程半自动化生成。\n"
              "\n"
              "第三期：\n"
              "新增数据库操作逻辑层支持多种数据库功能(MsSQL、Oracle、MySql、Sqlite)。\n"
              "\n"
              "第四期：\n"
              "新增窗体界面动态设计功能，并根据设计的界面生成相应的操作窗体及调用方法。\n"
              "\n"
              "第五期：\n"
              "新增界面层的模板功能，从而达到生成多种复杂界面的功能。\n"
              "\n"
              "第六期：\n"
              "新增基于Socket网络通信的远程操作框架Beta版。");

    form.show();
    // At the bottom right.
    const QPoint closeAt = form.btnclose->mapTo(&form, QPoint(0, 0));
    EXPECT_GT(closeAt.x(), form.width() / 2);
    EXPECT_GT(closeAt.y(), form.height() * 3 / 4);
    QTest::mouseClick(form.btnclose, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

} // namespace
} // namespace vorlan
