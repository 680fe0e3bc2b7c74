#include "support/QtTranslations.h"
#include "updater/RunUpdater.h"

#include <QApplication>

// The generator starts the updater with the parameter "Update.xml"; the file is always the one in
// the updater's own folder.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vorlan::InstallQtTranslations();
    return vorlan::updater::RunUpdater(QCoreApplication::applicationDirPath());
}
