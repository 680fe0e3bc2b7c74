#include "support/UpdateCheck.h"

#include "model/VorlanError.h"
#include "support/FileMD5.h"
#include "support/HttpGet.h"
#include "support/ShellOpen.h"
#include "support/UpdaterFiles.h"
#include "updater/UpdateSettings.h"

#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <limits>

namespace vorlan {

QUrl DefaultManifestUrl() {
    return QUrl(QStringLiteral(VORLAN_MANIFEST_URL));
}

namespace {

QString ChildText(const QDomElement& parent, const QString& name) {
    return parent.firstChildElement(name).text();
}

// Replaces the content of the first child called name, adding the child when there is none.
void SetChildText(QDomDocument& document, QDomElement& parent, const QString& name, const QString& text) {
    QDomElement child = parent.firstChildElement(name);
    if (child.isNull())
        child = parent.appendChild(document.createElement(name)).toElement();
    while (child.hasChildNodes())
        child.removeChild(child.firstChild());
    child.appendChild(document.createTextNode(text));
}

// Paths in the manifest come from Windows and may use "\"; Qt takes "/" on every platform.
QString LocalPath(const QString& programFolder, const QString& path) {
    return programFolder + QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QDomDocument ParseManifest(const QByteArray& bytes, const QUrl& url) {
    QDomDocument document;
    QString error;
    int line = 0;
    int column = 0;
    if (!document.setContent(bytes, &error, &line, &column))
        throw VorlanError(
            QStringLiteral("The update manifest %1 is not well-formed XML: %2 (line %3, column %4).")
                .arg(url.toDisplayString())
                .arg(error)
                .arg(line)
                .arg(column));
    return document;
}

// The entries of Files must be what the updater takes: a path inside the program folder and a size
// that is a 32-bit integer; otherwise the generator would end for an update that cannot run.
void CheckEntries(const QDomElement& root, const QUrl& url) {
    const QString manifest = url.toDisplayString();
    for (QDomElement entry = root.firstChildElement(QStringLiteral("Files")).firstChildElement();
         !entry.isNull(); entry = entry.nextSiblingElement()) {
        const QString path = ChildText(entry, QStringLiteral("Path"));
        if (updater::EscapesFolder(path))
            throw VorlanError(
                QStringLiteral("The update manifest %1 lists \"%2\", outside the program folder.")
                    .arg(manifest, path));
        const QString size = ChildText(entry, QStringLiteral("Size"));
        bool isNumber = false;
        size.toInt(&isNumber, 10);
        if (!isNumber)
            throw VorlanError(
                QStringLiteral("The update manifest %1 gives \"%2\" the size \"%3\", which is not a "
                               "32-bit integer.")
                    .arg(manifest, path, size));
    }
}

// The sizes of the files to download add up in 32 bits in the updater.
void CheckTotalSize(const QDomElement& root, const QUrl& url) {
    qint64 total = 0;
    for (QDomElement entry = root.firstChildElement(QStringLiteral("Files")).firstChildElement();
         !entry.isNull(); entry = entry.nextSiblingElement())
        total += ChildText(entry, QStringLiteral("Size")).toInt();
    if (total < std::numeric_limits<qint32>::min() || total > std::numeric_limits<qint32>::max())
        throw VorlanError(
            QStringLiteral(
                "The sizes of the files in the update manifest %1 add up to %2, more than a 32-bit "
                "integer holds.")
                .arg(url.toDisplayString())
                .arg(total));
}

// Removes the entries of Files whose file is present with the listed MD5; true when any is left.
bool KeepOutdatedEntries(QDomElement& root, const QString& programFolder) {
    QDomElement files = root.firstChildElement(QStringLiteral("Files"));
    bool needed = false;
    for (QDomElement entry = files.lastChildElement(); !entry.isNull();) {
        const QDomElement previous = entry.previousSiblingElement();
        // A missing file has an empty digest, which no entry can match.
        const QString digest = GetFileMD5(LocalPath(programFolder, ChildText(entry, QStringLiteral("Path"))));
        if (!digest.isEmpty() && digest == ChildText(entry, QStringLiteral("MD5")))
            files.removeChild(entry);
        else
            needed = true;
        entry = previous;
    }
    return needed;
}

void SaveDocument(const QDomDocument& document, const QString& path) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        QTextStream stream(&file);
        document.save(stream, 2);
        stream.flush();
        if (stream.status() == QTextStream::Ok && file.commit())
            return;
    }
    throw VorlanError(QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString()));
}

// Replaces the working copy with a fresh copy of the updater; a failed copy leaves what is there.
void RefreshWorkingCopy(const QString& updater, const QString& workingCopy) {
    QFile::remove(workingCopy);
    QFile::copy(updater, workingCopy);
}

} // namespace

UpdateCheckOutcome CheckUpdate(const UpdateCheckRequest& request, UpdateCheckHost& host) {
    const std::optional<QByteArray> manifest = HttpGet(request.manifestUrl, request.timeout);
    if (!manifest)
        return UpdateCheckOutcome::DownloadFailed;
    QDomDocument document = ParseManifest(*manifest, request.manifestUrl);
    QDomElement root = document.documentElement();
    CheckEntries(root, request.manifestUrl);
    if (!KeepOutdatedEntries(root, request.programFolder)) {
        host.ShowMessage(QStringLiteral("无更新!"));
        return UpdateCheckOutcome::UpToDate;
    }
    CheckTotalSize(root, request.manifestUrl);
    SetChildText(document, root, QStringLiteral("Caller"), request.caller);
    SetChildText(document, root, QStringLiteral("LocalLocation"), request.programFolder);
    SaveDocument(document, request.programFolder + UpdateXmlFileName());
    host.ShowMessage(ChildText(root, QStringLiteral("VersionText")));

    const QString updater = request.programFolder + UpdaterFileName();
    if (!QFile::exists(updater))
        return UpdateCheckOutcome::UpdaterMissing;
    const QString workingCopy = request.programFolder + WorkingUpdaterFileName();
    RefreshWorkingCopy(updater, workingCopy);
    // Ending the generator without a running updater would leave the user with neither.
    if (!ShellOpen(workingCopy, {UpdateXmlFileName()})) {
        host.ShowMessage(QStringLiteral("不能启动升级程序：“%1”").arg(workingCopy));
        return UpdateCheckOutcome::UpdaterNotStarted;
    }
    host.Terminate();
    return UpdateCheckOutcome::UpdaterStarted;
}

} // namespace vorlan
