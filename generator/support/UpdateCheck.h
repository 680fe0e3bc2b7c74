#pragma once

#include <QString>
#include <QUrl>
#include <chrono>

namespace vorlan {

// The manifest address built in (CMake cache variable VORLAN_MANIFEST_URL).
QUrl DefaultManifestUrl();

// What the update check shows or asks of the program it runs in.
class UpdateCheckHost {
  public:
    virtual ~UpdateCheckHost() = default;
    // Shows text in a message box and returns when the user has closed it.
    virtual void ShowMessage(const QString& text) = 0;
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
};

// Fetches the manifest, keeps the entries whose file in the program folder is missing or differs by
// MD5 and, when there are any, writes them as Update.xml, shows the version text and hands over to
// a fresh working copy of the updater. Blocks the calling thread in a local event loop while the
// manifest downloads. Throws VorlanError for a manifest that is not XML, a listed file that cannot
// be read, or an Update.xml that cannot be written.
UpdateCheckOutcome CheckUpdate(const UpdateCheckRequest& request, UpdateCheckHost& host);

} // namespace vorlan
