#include "app/DataFolder.h"

#include "support/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vorlan {

namespace {

QString chosenFolder;
QString chosenHelpFile;

// An installed copy sits in .../bin with its help file in .../share/vorlan.
QString InstalledHelpFile() {
    return ProgramFolder() + QStringLiteral("../share/vorlan/Note.txt");
}

bool IsInstalled() {
    return QFileInfo::exists(InstalledHelpFile());
}

QString WithSeparator(const QString& folder) {
    return QDir::toNativeSeparators(folder) + QDir::separator();
}

} // namespace

QString DataFolder() {
    if (!chosenFolder.isEmpty())
        return chosenFolder;
    const QString programFolder = ProgramFolder();
    if (!IsInstalled() && QFileInfo(programFolder).isWritable())
        return programFolder;
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(userFolder);
    return WithSeparator(userFolder);
}

void UseDataFolder(const QString& folder) {
    chosenFolder = WithSeparator(QDir::cleanPath(folder));
}

QString HelpFile() {
    if (!chosenHelpFile.isEmpty())
        return chosenHelpFile;
    return IsInstalled() ? QFileInfo(InstalledHelpFile()).canonicalFilePath()
                         : ProgramFolder() + QStringLiteral("Note.txt");
}

void UseHelpFile(const QString& file) {
    chosenHelpFile = file;
}

} // namespace vorlan
