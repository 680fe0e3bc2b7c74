#include "app/AboutAuthor.h"

#include "app/CenterOnScreen.h"
#include "app/WindowLook.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vorlan {

namespace {

QPlainTextEdit* ReadOnlyMemo(const QStringList& lines, QWidget* parent) {
    auto* memo = new QPlainTextEdit(lines.join(u'\n'), parent);
    memo->setReadOnly(true);
    const QFont font = WindowFont(QStringLiteral("微软雅黑"));
    memo->setFont(font);
    return memo;
}

} // namespace

TAuthorForm::TAuthorForm(QWidget* parent) : QDialog(parent, kDialogBorder) {
    setWindowTitle(QStringLiteral("介绍"));
    setFont(WindowFont(QStringLiteral("宋体")));
    setFixedSize(594, 480);

    mmoAuthor = ReadOnlyMemo({QStringLiteral("作者Author：Vorlan 开发组"),
                              QStringLiteral("使用语言：C++、Delphi (Object Pascal)、SQL。"),
                              QStringLiteral("开发产品：数据库应用的代码生成工具、桌面信息管理系统、"),
                              QStringLiteral("数据访问组件与报表工具。")},
                             this);
    mmoAuthor->setGeometry(8, 8, 578, 92);

    lblPlan = new QLabel(QStringLiteral("软件中期规化："), this);
    lblPlan->setGeometry(8, 110, 200, 20);

    mmoPlan = ReadOnlyMemo(
        {QStringLiteral("第一期："),
         QStringLiteral(
             "实现批量生成数据库实体层、数据库操作逻辑层(开发人员可以基本无需编写数据库操作代码)。"),
         QString(), QStringLiteral("第二期："),
         QStringLiteral("新增批量生成数据库操作界面层，实现各个实体的新增、修改、删除窗体界面及调用功能，"),
         QStringLiteral("达到软件工程半自动化生成。"), QString(), QStringLiteral("第三期："),
         QStringLiteral("新增数据库操作逻辑层支持多种数据库功能(MsSQL、Oracle、MySql、Sqlite)。"), QString(),
         QStringLiteral("第四期："),
         QStringLiteral("新增窗体界面动态设计功能，并根据设计的界面生成相应的操作窗体及调用方法。"),
         QString(), QStringLiteral("第五期："),
         QStringLiteral("新增界面层的模板功能，从而达到生成多种复杂界面的功能。"), QString(),
         QStringLiteral("第六期："), QStringLiteral("新增基于Socket网络通信的远程操作框架Beta版。")},
        this);
    mmoPlan->setGeometry(8, 132, 578, 300);

    // A button box gives the close button the platform's own caption.
    auto* closeBox = new QDialogButtonBox(QDialogButtonBox::Close, this);
    closeBox->setGeometry(500, 444, 86, 28);
    btnclose = closeBox->button(QDialogButtonBox::Close);
    connect(btnclose, &QPushButton::clicked, this, &QDialog::reject);
}

void TAuthorForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CenterOnScreen(*this);
}

} // namespace vorlan
