#pragma once

#include <QString>
#include <QUrl>
#include <chrono>

namespace vorlan {

// The manifest address built in (CMake cache variable VORLAN_MANIFEST_URL).
QUrl DefaultManifestUrl();
// The minisign public key manifests must be signed with (CMake cache variable
// VORLAN_UPDATE_PUBLIC_KEY); empty when the build takes unsigned manifests.
QString DefaultUpdatePublicKey();
// The folder of an installed copy cannot be written by its user: its package manager updates it.
bool IsInstalledCopy(const QString& programFolder);

// What the update check shows or asks of the program it runs in.
class UpdateCheckHost {
  public:
    virtual ~UpdateCheckHost() = default;
    // Shows text in a message box and returns when the user has closed it.
    virtual void ShowMessage(const QString& text) = 0;
    // The same with caption "提示" and the information icon.
    virtual void ShowNotice(const QString& text) = 0;
    // Asks the application to end, without the steps of closing its main window.
    virtual void Terminate() = 0;
};

struct UpdateCheckRequest {
    QUrl manifestUrl = DefaultManifestUrl();
    // The generator's folder, ending in a separator: the files compared, Update.xml and the updater.
    QString programFolder;
    // The full path of the running generator's executable, written as Caller.
    QString caller;
    // How long the manifest download may go without data before it counts as failed.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    // The key the manifest must be signed with; empty: no signature is asked for.
    QString publicKey = DefaultUpdatePublicKey();
    // A copy its package manager updates: the check only says so.
    bool installedCopy = false;
};

enum class UpdateCheckOutcome {
    // The manifest could not be fetched; nothing was shown or written.
    DownloadFailed,
    // Every listed file is up to date; "无更新!" was shown.
    UpToDate,
    // Update.xml was written and the version text shown, but there is no updater to start.
    UpdaterMissing,
    // As UpdaterMissing, but the updater did not start; the user was told.
    UpdaterNotStarted,
    // The working copy of the updater was started and the application asked to end.
    UpdaterStarted,
    // The copy is updated by its package manager; the user was told, nothing else done.
    InstalledCopy,
};

// Fetches the manifest (and checks its signature when a key is given), keeps the entries whose file
// in the program folder is missing or differs by MD5 (or SHA256, where given) and, when there are
// any, writes them as Update.xml, shows the version text and hands over to a fresh working copy of
// the updater. Blocks the calling thread in a local event loop while the manifest downloads. Throws
// VorlanError for a manifest that is refused (unsigned or wrongly signed, too large, not UTF-8 XML,
// addresses other than http or https, entries the updater would refuse), a listed file that cannot
// be read, or an Update.xml that cannot be written.
UpdateCheckOutcome CheckUpdate(const UpdateCheckRequest& request, UpdateCheckHost& host);

} // namespace vorlan
