#include "updater/ResetAttributes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vorlan::updater {

void ResetAttributes(const QString& Folder) {
    constexpr QFileDevice::Permissions ownerGroupOther =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
        QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther |
        QFileDevice::ExeOther;
    // A link could lead out of the folder or back into it.
    const QFileInfoList entries =
        QDir(Folder).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            ResetAttributes(entry.filePath());
            continue;
        }
        const QFileDevice::Permissions permissions = entry.permissions() & ownerGroupOther;
        if (!permissions.testFlag(QFileDevice::WriteOwner))
            QFile::setPermissions(entry.filePath(), permissions | QFileDevice::WriteOwner);
    }
}

} // namespace vorlan::updater
