#include "app/About.h"
#include "app/AboutAuthor.h"
#include "app/BatDispUnit.h"
#include "app/LinkSqlUnit.h"
#include "app/MainUnit.h"
#include "app/ProgressUnit.h"
#include "app/TreeImages.h"
#include "support/QtTranslations.h"
#include "support/Version.h"

#include <QApplication>

// Creates every window of the program once, the main window first, and runs the message loop.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorlan"));
    QApplication::setApplicationVersion(QString::fromLatin1(vorlan::kVersion));
    QApplication::setWindowIcon(vorlan::ProgramIcon());
    vorlan::InstallQtTranslations();

    vorlan::TMainform Mainform;
    vorlan::TAboutBox AboutBox;
    vorlan::TAuthorForm AuthorForm;
    vorlan::Tbatdispfrm batdispfrm;
    vorlan::TSQLLinkFrm SQLLinkFrm(Mainform.con1);
    vorlan::TProgressForm ProgressForm;
    Mainform.SetWindows(&AboutBox, &AuthorForm, &batdispfrm, &SQLLinkFrm, &ProgressForm);

    Mainform.show();
    return application.exec();
}
