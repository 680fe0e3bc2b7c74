#include "support/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace vorlan {

QString ProgramFolder() {
    QString folder =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir::toNativeSeparators(folder) + QDir::separator();
}

} // namespace vorlan
