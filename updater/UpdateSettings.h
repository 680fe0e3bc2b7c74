#pragma once

#include <QByteArray>
#include <QList>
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
    // Each entry's SHA-256 as 64 hexadecimal digits in either case, empty where it has none.
    QStringList Sha256Digests;
    // Each entry's size in bytes.
    QList<qint32> Sizes;
    // The sum of the entries' sizes.
    qint32 TotalSize = 0;
};

// The longest Update.xml read: a manifest of at most 1 MiB with the generator's own elements added.
constexpr qint64 MaxUpdateXmlBytes = 1024 * 1024 + 64 * 1024;
// The most entries Files may hold.
constexpr int MaxUpdateEntries = 10000;

// Reads Update.xml; throws UpdateXmlError (CannotOpen or BadFormat) naming the fault.
UpdateSettings ReadUpdateSettings(const QString& fileName);
// The same from the file's bytes.
UpdateSettings ParseUpdateSettings(const QByteArray& xml);

// A path that is absolute or has a ".." segment, with "/" or "\" as separator.
bool EscapesFolder(const QString& path);

// Whether text is an absolute http or https address with a host.
bool IsWebAddress(const QString& text);

// Update.xml comes from Windows; Qt takes "/" as the separator everywhere.
QString DiskPath(const QString& path);

} // namespace vorlan::updater
