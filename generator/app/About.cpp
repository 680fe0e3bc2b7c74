#include "app/About.h"

#include "app/CenterOnScreen.h"
#include "app/WindowLook.h"
#include "support/Version.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace vorlan {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent, kDialogBorder) {
    setWindowTitle(QStringLiteral("关于"));
    setFixedSize(298, 213);

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(8, 8, 282, 161);

    ProgramIcon = new QLabel(panel);
    ProgramIcon->setGeometry(16, 16, 48, 48);
    ProductName = new QLabel(QStringLiteral("Vorlan"), panel);
    ProductName->setGeometry(80, 18, 186, 22);
    QFont nameFont = ProductName->font();
    nameFont.setBold(true);
    nameFont.setPixelSize(16);
    ProductName->setFont(nameFont);
    Version = new QLabel(QStringLiteral("版本 %1").arg(QString::fromLatin1(kVersion)), panel);
    Version->setGeometry(80, 44, 186, 20);
    Comments = new QLabel(
        QStringLiteral("由 SQL Server 数据库批量生成 Delphi 实体层、逻辑层和界面层代码的工具。"), panel);
    Comments->setGeometry(16, 84, 250, 60);
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(111, 178, 75, 26);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CenterOnScreen(*this);
    // The program's icon is set at start-up, possibly after this box was made.
    ProgramIcon->setPixmap(windowIcon().pixmap(48, 48));
}

} // namespace vorlan
