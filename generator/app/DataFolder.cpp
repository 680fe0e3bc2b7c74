#include "app/DataFolder.h"

#include "support/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vorlan {

QString DataFolder() {
    const QString programFolder = ProgramFolder();
    if (QFileInfo(programFolder).isWritable())
        return programFolder;
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(userFolder);
    return QDir::toNativeSeparators(userFolder) + QDir::separator();
}

} // namespace vorlan
