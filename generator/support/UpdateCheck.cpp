#include "support/UpdateCheck.h"

#include "model/VorlanError.h"
#include "support/FileMD5.h"
#include "support/HttpGet.h"
#include "support/ManifestSignature.h"
#include "support/ManifestText.h"
#include "support/ShellOpen.h"
#include "support/UpdaterFiles.h"
#include "updater/UpdateSettings.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <limits>
#include <optional>

namespace vorlan {

QUrl DefaultManifestUrl() {
    return QUrl(QStringLiteral(VORLAN_MANIFEST_URL));
}

QString DefaultUpdatePublicKey() {
    return QStringLiteral(VORLAN_UPDATE_PUBLIC_KEY);
}

bool IsInstalledCopy(const QString& programFolder) {
    return !QFileInfo(programFolder).isWritable();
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

// The signature travels beside the manifest, at its address + ".minisig".
constexpr qsizetype kSignatureBytes = 64 * 1024;
const QString kSignatureSuffix = QStringLiteral(".minisig");

// The manifest's bytes, or nothing when it could not be fetched (the check then ends silently).
std::optional<QByteArray> FetchManifest(const UpdateCheckRequest& request) {
    const QString manifest = request.manifestUrl.toDisplayString();
    // The updater's own rule, so that the check hands over only addresses the updater fetches.
    if (!updater::IsWebAddress(request.manifestUrl.toString()))
        throw VorlanError(
            QStringLiteral("The update manifest address %1 is refused: only http and https are fetched.")
                .arg(manifest));
    const HttpGetResult got = HttpGet(request.manifestUrl, request.timeout, kManifestBytes);
    switch (got.status) {
    case HttpGetResult::Status::Failed:
        return std::nullopt;
    case HttpGetResult::Status::TooLarge:
        throw VorlanError(QStringLiteral("The update manifest %1 is refused: it is larger than %2 bytes.")
                              .arg(manifest)
                              .arg(kManifestBytes));
    case HttpGetResult::Status::RedirectRefused:
        throw VorlanError(QStringLiteral("The update manifest %1 is refused: the server sent it on to %2, "
                                         "another kind of address.")
                              .arg(manifest, got.redirect.toDisplayString()));
    case HttpGetResult::Status::Ok:
        break;
    }
    if (request.publicKey.isEmpty())
        return got.body;
    const QUrl signatureUrl(request.manifestUrl.toString() + kSignatureSuffix);
    const HttpGetResult signature = HttpGet(signatureUrl, request.timeout, kSignatureBytes);
    if (signature.status != HttpGetResult::Status::Ok)
        throw VorlanError(QStringLiteral("The update manifest %1 is refused: it is not signed (no signature "
                                         "could be fetched from %2).")
                              .arg(manifest, signatureUrl.toDisplayString()));
    VerifyMinisign(got.body, signature.body, request.publicKey);
    return got.body;
}

// Every entry's path must lie inside the program folder before any file is compared.
void CheckPaths(const QDomElement& root, const QUrl& url) {
    const QString manifest = url.toDisplayString();
    for (QDomElement entry = root.firstChildElement(QStringLiteral("Files")).firstChildElement();
         !entry.isNull(); entry = entry.nextSiblingElement()) {
        const QString path = ChildText(entry, QStringLiteral("Path"));
        if (updater::EscapesFolder(path))
            throw VorlanError(
                QStringLiteral("The update manifest %1 lists \"%2\", outside the program folder.")
                    .arg(manifest, path));
    }
}

// The files to download must come from an http or https address and give a size the updater
// takes, a 32-bit integer; otherwise the generator would end for an update that cannot run.
void CheckDownloads(const QDomElement& root, const QUrl& url) {
    const QString manifest = url.toDisplayString();
    const QString remote = ChildText(root, QStringLiteral("RemoteLocation"));
    if (!updater::IsWebAddress(remote))
        throw VorlanError(
            QStringLiteral("The update manifest %1 is refused: its files would come from \"%2\"; "
                           "only http and https are fetched.")
                .arg(manifest, remote));
    for (QDomElement entry = root.firstChildElement(QStringLiteral("Files")).firstChildElement();
         !entry.isNull(); entry = entry.nextSiblingElement()) {
        const QString path = ChildText(entry, QStringLiteral("Path"));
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

// A missing file has an empty digest, which no entry can match. Where an entry gives a SHA256 (hex
// digits, either case), the file must match it too.
bool IsUpToDate(const QDomElement& entry, const QString& file) {
    const QString md5 = GetFileMD5(file);
    if (md5.isEmpty() || md5 != ChildText(entry, QStringLiteral("MD5")))
        return false;
    const QString sha256 = ChildText(entry, QStringLiteral("SHA256"));
    return sha256.isEmpty() ||
           sha256.compare(GetFileDigest(file, QCryptographicHash::Sha256), Qt::CaseInsensitive) == 0;
}

// Removes the entries of Files whose file is present with the listed digests; true when any is left.
bool KeepOutdatedEntries(QDomElement& root, const QString& programFolder) {
    QDomElement files = root.firstChildElement(QStringLiteral("Files"));
    bool needed = false;
    for (QDomElement entry = files.lastChildElement(); !entry.isNull();) {
        const QDomElement previous = entry.previousSiblingElement();
        if (IsUpToDate(entry, LocalPath(programFolder, ChildText(entry, QStringLiteral("Path")))))
            files.removeChild(entry);
        else
            needed = true;
        entry = previous;
    }
    return needed;
}

void SaveDocument(const QDomDocument& document, const QString& path) {
    const QByteArray bytes = UpdateXmlBytes(document);
    // A file saved over a link is written where the link points: the link goes, the file takes its
    // place.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path))
        throw VorlanError(QStringLiteral("Cannot replace the link \"%1\".").arg(path));
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return;
    throw VorlanError(QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString()));
}

// Replaces the working copy with a fresh copy of the updater, copied beside it first: a failed copy
// leaves the old working copy as it was, so there is still one to start.
void RefreshWorkingCopy(const QString& updater, const QString& workingCopy) {
    const QString fresh = workingCopy + QStringLiteral(".new");
    QFile::remove(fresh);
    if (!QFile::copy(updater, fresh))
        return;
    QFile::remove(workingCopy);
    if (!QFile::rename(fresh, workingCopy))
        QFile::remove(fresh);
}

} // namespace

UpdateCheckOutcome CheckUpdate(const UpdateCheckRequest& request, UpdateCheckHost& host) {
    if (request.installedCopy) {
        host.ShowNotice(QStringLiteral("本程序是安装版，由系统的软件包管理器升级，请用软件包管理器更新。"));
        return UpdateCheckOutcome::InstalledCopy;
    }
    const std::optional<QByteArray> manifest = FetchManifest(request);
    if (!manifest)
        return UpdateCheckOutcome::DownloadFailed;
    QDomDocument document = ParseManifest(*manifest, request.manifestUrl.toDisplayString());
    QDomElement root = document.documentElement();
    CheckPaths(root, request.manifestUrl);
    if (!KeepOutdatedEntries(root, request.programFolder)) {
        host.ShowNotice(QStringLiteral("无更新!"));
        return UpdateCheckOutcome::UpToDate;
    }
    CheckDownloads(root, request.manifestUrl);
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
