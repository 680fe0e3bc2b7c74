#include "updater/UpdateSettings.h"

#include "support/XmlLimits.h"
#include "updater/ReplaceText.h"
#include "updater/UpdateXmlError.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <limits>

namespace vorlan::updater {

namespace {

QString ChildText(const QDomElement& parent, const char* name) {
    return parent.firstChildElement(QLatin1String(name)).text();
}

[[noreturn]] void BadFormat(const QString& message) {
    throw UpdateXmlError(UpdateXmlError::Kind::BadFormat, message);
}

bool IsDriveLetter(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

bool IsSha256Text(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    return digits.match(text).hasMatch();
}

// Every file comes from the server and by the scheme that RemoteLocation names: a path cannot turn
// the address into another host's ("http://host" + "@elsewhere/x") or another scheme's.
void CheckAddresses(const UpdateSettings& settings) {
    if (!settings.RemoteLocation.isEmpty() && !IsWebAddress(settings.RemoteLocation))
        BadFormat(QStringLiteral("RemoteLocation \"%1\" is no http or https address.")
                      .arg(settings.RemoteLocation));
    const QUrl remote(settings.RemoteLocation);
    for (const QString& path : settings.Files) {
        const QString address = settings.RemoteLocation + path;
        const QUrl url(address);
        if (!IsWebAddress(address) || url.scheme() != remote.scheme() || url.host() != remote.host() ||
            url.port() != remote.port())
            BadFormat(QStringLiteral("The address \"%1\" of \"%2\" is not on the server of RemoteLocation.")
                          .arg(address, path));
    }
}

void ReadEntries(const QDomElement& root, UpdateSettings& settings) {
    qint64 total = 0;
    int number = 0;
    for (QDomElement entry = root.firstChildElement(QStringLiteral("Files")).firstChildElement();
         !entry.isNull(); entry = entry.nextSiblingElement()) {
        if (++number > MaxUpdateEntries)
            BadFormat(QStringLiteral("Files holds more than %1 entries.").arg(MaxUpdateEntries));
        const QString path = ChildText(entry, "Path");
        const QString sizeText = ChildText(entry, "Size");
        bool isNumber = false;
        const qint32 size = sizeText.toInt(&isNumber, 10);
        if (!isNumber)
            BadFormat(QStringLiteral("Entry %1 (\"%2\"): Size \"%3\" is not a 32-bit integer.")
                          .arg(number)
                          .arg(path, sizeText));
        if (EscapesFolder(path))
            BadFormat(
                QStringLiteral("Entry %1: the path \"%2\" leads out of the folder.").arg(number).arg(path));
        const QString sha256 = ChildText(entry, "SHA256");
        if (!sha256.isEmpty() && !IsSha256Text(sha256))
            BadFormat(QStringLiteral("Entry %1 (\"%2\"): SHA256 \"%3\" is not 64 hexadecimal digits.")
                          .arg(number)
                          .arg(path, sha256));
        total += size;
        settings.Files.append(DiskPath(path));
        settings.Digests.append(ChildText(entry, "MD5"));
        settings.Sha256Digests.append(sha256);
        settings.Sizes.append(size);
    }
    // The overall progress counts in 32 bits, so the sum must fit as well as each size.
    if (total < std::numeric_limits<qint32>::min() || total > std::numeric_limits<qint32>::max())
        BadFormat(QStringLiteral("The sizes of the files add up to %1, more than a 32-bit integer holds.")
                      .arg(total));
    settings.TotalSize = qint32(total);
}

} // namespace

bool EscapesFolder(const QString& path) {
    if (path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')))
        return true;
    if (path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == QLatin1Char(':'))
        return true;
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    // Windows drops trailing blanks from a name, so ".. " would climb as well.
    for (const QString& segment : path.split(separators))
        if (segment.trimmed() == QLatin1String(".."))
            return true;
    return false;
}

bool IsWebAddress(const QString& text) {
    const QUrl url(text);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

QString DiskPath(const QString& path) {
    return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

UpdateSettings ParseUpdateSettings(const QByteArray& xml) {
    if (xml.size() > MaxUpdateXmlBytes)
        throw UpdateXmlError(
            UpdateXmlError::Kind::CannotOpen,
            QStringLiteral("%1 bytes, more than the %2 read.").arg(xml.size()).arg(MaxUpdateXmlBytes));
    // The document tree goes one call deeper per level; the streaming check bounds it first.
    QDomDocument document;
    if (const QString fault = ParseXmlWithinLimits(document, xml); !fault.isEmpty())
        throw UpdateXmlError(UpdateXmlError::Kind::CannotOpen,
                             QStringLiteral("Unusable XML: %1.").arg(fault));
    const QDomElement root = document.documentElement();
    UpdateSettings settings;
    settings.Caller = ChildText(root, "Caller");
    settings.Title = ChildText(root, "Title");
    settings.DescText = ChildText(root, "DescText");
    settings.FinishText = ChildText(root, "FinishText");
    settings.RemoteLocation = ChildText(root, "RemoteLocation");
    settings.LocalLocation = ChildText(root, "LocalLocation");
    settings.RunAfterDone = ReplaceText(ChildText(root, "RunAfterDone"), QStringLiteral("%LocalLocation%"),
                                        settings.LocalLocation);
    ReadEntries(root, settings);
    CheckAddresses(settings);
    return settings;
}

UpdateSettings ReadUpdateSettings(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw UpdateXmlError(UpdateXmlError::Kind::CannotOpen,
                             QStringLiteral("Cannot open \"%1\": %2").arg(fileName, file.errorString()));
    try {
        // One byte more than is read shows a file that is too long.
        return ParseUpdateSettings(file.read(MaxUpdateXmlBytes + 1));
    } catch (const UpdateXmlError& error) {
        throw UpdateXmlError(error.ErrorKind(), QStringLiteral("\"%1\": %2").arg(fileName, error.Message()));
    }
}

} // namespace vorlan::updater
