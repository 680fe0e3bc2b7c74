#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

QString ProgramFolder() {
    QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir::toNativeSeparators(folder) + QDir::separator();
}
