#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vorlan::updater {

// What the updater reads from Update.xml.
struct UpdateSettings {
    QString Caller;
    QString Title;
    QString DescText;
    QString FinishText;
    QString RemoteLocation;
    QString LocalLocation;
    // With %LocalLocation% replaced; "%Copy%" asks for copy mode.
    QString RunAfterDone;
    // The entries' paths in document order, "/" as separator; relative, without "..".
    QStringList Files;
    // Each entry's MD5 text, empty where it has none.
    QStringList Digests;
    // The sum of the entries' sizes.
    qint32 TotalSize = 0;
};

// Reads Update.xml; throws UpdateXmlError (CannotOpen or BadFormat) naming the fault.
UpdateSettings ReadUpdateSettings(const QString& fileName);
// The same from the file's bytes.
UpdateSettings ParseUpdateSettings(const QByteArray& xml);

// A path that is absolute or has a ".." segment, with "/" or "\" as separator.
bool EscapesFolder(const QString& path);

// Update.xml comes from Windows; Qt takes "/" as the separator everywhere.
QString DiskPath(const QString& path);

} // namespace vorlan::updater
