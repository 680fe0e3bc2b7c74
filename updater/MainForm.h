#pragma once

#include "updater/UpdateHttp.h"
#include "updater/UpdateSettings.h"

#include <QCryptographicHash>
#include <QDialog>
#include <chrono>
#include <memory>

class QAction;
class QLabel;
class QListWidget;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class QSaveFile;
class QStackedWidget;

namespace vorlan::updater {

// The updater's wizard: welcome page, download page, finish page. It downloads the files of
// Update.xml into LocalLocation, then stops the generator and runs RunAfterDone, or copies the
// files over the generator's folder and starts the generator again.
class TfrmMain : public QDialog {
    Q_OBJECT

  public:
    // Clears the read-only flags in the generator's folder and shows the welcome page.
    explicit TfrmMain(UpdateSettings settings, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // 0 welcome page, 1 download page, 2 download run, 3 finish page.
    void ShowPage(int Step);
    void actNextExecute();
    void actPrevExecute();
    void actCancelExecute();

    // Stops the generator and runs what comes after, unless cancelled; then ends the updater.
    void FinishUpdate();
    // Ends every running process whose program file is Caller.
    void StopCaller();

    // The progress display of a transfer: its start with the expected byte count, the bytes
    // received so far, its end.
    void ihttpWorkBegin(qint64 AWorkCountMax);
    void ihttpWork(qint64 AWorkCount);
    void ihttpWorkEnd();

    void SetTransferTimeout(std::chrono::milliseconds timeout) { ihttp.SetTransferTimeout(timeout); }
    bool Downloaded() const { return FDownloaded; }
    bool Cancelled() const { return FCancelled; }
    bool HasEnded() const { return FEnded; }

  signals:
    // A step of ShowPage has set up its page.
    void PageShown(int Step);
    // FinishUpdate is done: the program ends now.
    void UpdaterEnded();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void BuildWindow();
    QWidget* BuildWelcomePage();
    QWidget* BuildDownloadPage();
    QWidget* BuildFinishPage();
    void DownloadFile(int index);
    void FileDataArrived();
    void FileDownloaded();
    void FailTransfer();
    bool OpenTarget(int index);
    bool StoreFile(int index, const QNetworkReply& reply);
    void AskRetry();
    void CopyFiles();
    void End();
    QString CallerFolder() const;

    const UpdateSettings FSettings;
    bool FDownloaded = false;
    bool FCancelled = false;
    bool FEnded = false;
    qint64 FDoneBytes = 0;

    UpdateHttp ihttp;
    QNetworkReply* FReply = nullptr;
    int FCurrentFile = 0;
    bool FWorkBegun = false;
    // The current file goes to a temporary file beside its target as it arrives, with its digests
    // taken on the way; the target is replaced only when the file is whole and checked.
    std::unique_ptr<QSaveFile> FFile;
    qint64 FReceived = 0;
    QCryptographicHash FMd5{QCryptographicHash::Md5};
    QCryptographicHash FSha256{QCryptographicHash::Sha256};
    // The transfer broke a rule (status, length, a write); it is being aborted.
    bool FTransferFailed = false;

    QStackedWidget* nb = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblDesc = nullptr;
    QListWidget* clist = nullptr;
    QProgressBar* pBar = nullptr;
    QLabel* lblCurrK = nullptr;
    QProgressBar* paBar = nullptr;
    QLabel* lblAllK = nullptr;
    QLabel* lblFinishText = nullptr;
    QPushButton* btnPrev = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnCancel = nullptr;
    QAction* actPrev = nullptr;
    QAction* actNext = nullptr;
    QAction* actCancel = nullptr;
};

} // namespace vorlan::updater
