#include "updater/MainForm.h"

#include "updater/KiloText.h"
#include "updater/Processes.h"
#include "updater/Prompts.h"
#include "updater/ResetAttributes.h"

#include <QAction>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QNetworkReply>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QStackedWidget>
#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace vorlan::updater {

namespace {

const QString CopyMode = QStringLiteral("%Copy%");

int ClampToInt(qint64 value) {
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Like a Windows progress bar, which keeps a position within its range.
void SetPosition(QProgressBar* bar, qint64 position) {
    bar->setValue(qBound(bar->minimum(), ClampToInt(position), bar->maximum()));
}

// The texts of Update.xml are shown as they are: markup in them is not interpreted, a link not opened.
QLabel* BoldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* WrappedLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Sizes are 32-bit, so no file grows past 2 GiB before its size stops it.
static_assert(std::numeric_limits<qint32>::max() < 2LL * 1024 * 1024 * 1024);

bool IsLink(const QFileInfo& info) {
    return info.isSymLink() || info.isJunction();
}

// Whether a folder on the way from base to base + relative (base itself not counted) is a link.
// The updater writes only into the folders it was given: a link planted below them could send a
// file anywhere.
bool LinkOnTheWay(const QString& base, const QString& relative) {
    const QStringList names = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path = base;
    for (qsizetype i = 0; i + 1 < names.size(); ++i) {
        path += names.at(i) + QLatin1Char('/');
        if (IsLink(QFileInfo(path.chopped(1))))
            return true;
    }
    return false;
}

// Makes the folders of base + relative and opens the file for replacing. A link at the file's own
// place is removed, so that the new file takes the place of the link and the link's target is
// never written; a link as a folder on the way refuses the file.
std::unique_ptr<QSaveFile> OpenForReplacing(const QString& base, const QString& relative) {
    const QString target = base + relative;
    if (LinkOnTheWay(base, relative) || !QDir().mkpath(QFileInfo(target).absolutePath()))
        return nullptr;
    if (IsLink(QFileInfo(target)) && !QFile::remove(target))
        return nullptr;
    auto file = std::make_unique<QSaveFile>(target);
    if (!file->open(QIODevice::WriteOnly))
        return nullptr;
    return file;
}

// Writes the copy whole under the target's name; the same file as source and target is left as
// it is, and a source that is a link or lies behind one is not copied.
void CopyReplacing(const QString& sourceBase, const QString& targetBase, const QString& relative) {
    const QString source = sourceBase + relative;
    const QFileInfo sourceInfo(source);
    if (IsLink(sourceInfo) || LinkOnTheWay(sourceBase, relative) || !sourceInfo.isFile() ||
        sourceInfo.canonicalFilePath() == QFileInfo(targetBase + relative).canonicalFilePath())
        return;
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return;
    const std::unique_ptr<QSaveFile> output = OpenForReplacing(targetBase, relative);
    if (!output)
        return;
    // In pieces: a file may be as large as 2 GiB.
    while (!input.atEnd()) {
        const QByteArray piece = input.read(1024 * 1024);
        if (piece.isEmpty() || output->write(piece) != piece.size())
            return;
    }
    output->commit();
}

// A command line is a program file and its arguments, split by the quoting rules of a shell, and
// started without a shell: a program path with blanks must be quoted.
void StartCommandLine(const QString& commandLine) {
    QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty())
        return;
    const QString program = words.takeFirst();
    QProcess::startDetached(program, words);
}

struct LaterDeleter {
    void operator()(QObject* object) const { object->deleteLater(); }
};

} // namespace

TfrmMain::TfrmMain(UpdateSettings settings, QWidget* parent)
    : QDialog(parent), FSettings(std::move(settings)) {
    BuildWindow();
    const QString callerFolder = CallerFolder();
    if (!callerFolder.isEmpty())
        ResetAttributes(callerFolder);
    for (const QString& file : FSettings.Files) {
        auto* item = new QListWidgetItem(file, clist);
        item->setCheckState(Qt::Unchecked);
    }
    ShowPage(0);
}

TfrmMain::~TfrmMain() {
    if (FReply) {
        FReply->disconnect(this);
        FReply->abort();
        delete FReply;
    }
}

void TfrmMain::BuildWindow() {
    setWindowTitle(QStringLiteral("更新"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    QFont font;
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun")});
    font.setPixelSize(12);
    setFont(font);
    setFixedSize(393, 270);

    nb = new QStackedWidget(this);
    nb->setObjectName(QStringLiteral("nb"));
    nb->setGeometry(0, 0, 393, 228);
    nb->addWidget(BuildWelcomePage());
    nb->addWidget(BuildDownloadPage());
    nb->addWidget(BuildFinishPage());

    actPrev = new QAction(QStringLiteral("上一步"), this);
    actPrev->setObjectName(QStringLiteral("actPrev"));
    actNext = new QAction(QStringLiteral("下一步"), this);
    actNext->setObjectName(QStringLiteral("actNext"));
    actCancel = new QAction(QStringLiteral("取  消"), this);
    actCancel->setObjectName(QStringLiteral("actCancel"));
    connect(actPrev, &QAction::triggered, this, &TfrmMain::actPrevExecute);
    connect(actNext, &QAction::triggered, this, &TfrmMain::actNextExecute);
    connect(actCancel, &QAction::triggered, this, &TfrmMain::actCancelExecute);

    const auto button = [this](QAction* action, const char* name, int left) {
        auto* b = new QPushButton(action->text(), this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(left, 236, 75, 25);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, action, &QAction::trigger);
        return b;
    };
    btnPrev = button(actPrev, "btnPrev", 150);
    btnNext = button(actNext, "btnNext", 230);
    btnCancel = button(actCancel, "btnCancel", 310);
    // Enter presses Next; Esc reaches reject(), which cancels.
    btnNext->setDefault(true);
    btnPrev->setFocusPolicy(Qt::ClickFocus);
    btnCancel->setFocusPolicy(Qt::ClickFocus);
}

QWidget* TfrmMain::BuildWelcomePage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Welcome"));
    lblTitle = BoldLabel(QString(), page);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(20, 20, 353, 20);
    lblDesc = WrappedLabel(page);
    lblDesc->setObjectName(QStringLiteral("lblDesc"));
    lblDesc->setGeometry(20, 52, 353, 160);
    return page;
}

QWidget* TfrmMain::BuildDownloadPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("DownLoad"));
    BoldLabel(QStringLiteral("下载文件"), page)->setGeometry(20, 10, 200, 18);
    clist = new QListWidget(page);
    clist->setObjectName(QStringLiteral("clist"));
    clist->setGeometry(20, 32, 353, 92);
    clist->setEnabled(false);
    (new QLabel(QStringLiteral("当前文件"), page))->setGeometry(20, 130, 120, 16);
    pBar = new QProgressBar(page);
    pBar->setObjectName(QStringLiteral("pBar"));
    pBar->setGeometry(20, 148, 285, 16);
    pBar->setTextVisible(false);
    lblCurrK = new QLabel(page);
    lblCurrK->setObjectName(QStringLiteral("lblCurrK"));
    lblCurrK->setGeometry(305, 148, 68, 16);
    lblCurrK->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    (new QLabel(QStringLiteral("总进度"), page))->setGeometry(20, 172, 120, 16);
    paBar = new QProgressBar(page);
    paBar->setObjectName(QStringLiteral("paBar"));
    paBar->setGeometry(20, 190, 225, 16);
    paBar->setTextVisible(false);
    lblAllK = new QLabel(page);
    lblAllK->setObjectName(QStringLiteral("lblAllK"));
    lblAllK->setGeometry(245, 190, 128, 16);
    lblAllK->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return page;
}

QWidget* TfrmMain::BuildFinishPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Finish"));
    BoldLabel(QStringLiteral("下载完成！"), page)->setGeometry(20, 20, 353, 20);
    lblFinishText = WrappedLabel(page);
    lblFinishText->setObjectName(QStringLiteral("lblFinishText"));
    lblFinishText->setGeometry(20, 52, 353, 160);
    return page;
}

void TfrmMain::ShowPage(int Step) {
    switch (Step) {
    case 0:
        nb->setCurrentIndex(0);
        btnPrev->hide();
        btnNext->show();
        btnCancel->show();
        btnNext->setText(QStringLiteral("下一步"));
        lblTitle->setText(FSettings.Title);
        setWindowTitle(FSettings.Title + QStringLiteral(" - 欢迎"));
        lblDesc->setText(FSettings.DescText);
        emit PageShown(0);
        break;
    case 1:
        nb->setCurrentIndex(1);
        btnPrev->show();
        btnPrev->setEnabled(true);
        btnNext->show();
        btnNext->setEnabled(true);
        btnCancel->show();
        setWindowTitle(FSettings.Title + QStringLiteral(" - 下载文件"));
        btnNext->setText(QStringLiteral("下一步"));
        if (!FDownloaded) {
            paBar->setRange(0, FSettings.TotalSize);
            paBar->setValue(0);
            pBar->setRange(0, 1);
            pBar->setValue(0);
            lblCurrK->clear();
            lblAllK->clear();
            FDoneBytes = 0;
        }
        emit PageShown(1);
        if (!FDownloaded)
            actNextExecute();
        break;
    case 2:
        if (FDownloaded) {
            ShowPage(3);
            break;
        }
        btnPrev->setEnabled(false);
        btnNext->setEnabled(false);
        emit PageShown(2);
        DownloadFile(0);
        break;
    case 3:
        nb->setCurrentIndex(2);
        btnPrev->show();
        btnPrev->setEnabled(true);
        btnNext->show();
        btnNext->setEnabled(true);
        btnCancel->hide();
        btnNext->setText(QStringLiteral("完  成"));
        lblFinishText->setText(FSettings.FinishText);
        setWindowTitle(FSettings.Title + QStringLiteral(" - 下载完成"));
        emit PageShown(3);
        break;
    default:
        break;
    }
}

void TfrmMain::actNextExecute() {
    switch (nb->currentIndex()) {
    case 0:
        ShowPage(1);
        break;
    case 1:
        ShowPage(2);
        break;
    case 2:
        FinishUpdate();
        break;
    default:
        break;
    }
}

void TfrmMain::actPrevExecute() {
    switch (nb->currentIndex()) {
    case 1:
        ShowPage(0);
        break;
    case 2:
        ShowPage(1);
        break;
    default:
        break;
    }
}

void TfrmMain::actCancelExecute() {
    if (FEnded)
        return;
    // The question runs an event loop in which the download goes on and may even end the program.
    if (AskYesNo(this, QStringLiteral("取消确认"), QStringLiteral("你确定要取消当前的操作吗？")) && !FEnded) {
        FCancelled = true;
        FinishUpdate();
    }
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (FEnded) {
        event->accept();
        return;
    }
    event->ignore();
    actCancelExecute();
}

void TfrmMain::reject() {
    actCancelExecute();
}

void TfrmMain::DownloadFile(int index) {
    if (index >= clist->count()) {
        FDownloaded = true;
        ShowPage(3);
        return;
    }
    FCurrentFile = index;
    FWorkBegun = false;
    FFile.reset();
    FReceived = 0;
    FMd5.reset();
    FSha256.reset();
    FTransferFailed = false;
    clist->setCurrentRow(index);
    FReply = ihttp.Get(QUrl(FSettings.RemoteLocation + clist->item(index)->text()));
    connect(FReply, &QNetworkReply::readyRead, this, &TfrmMain::FileDataArrived);
    connect(FReply, &QNetworkReply::finished, this, &TfrmMain::FileDownloaded);
}

// Qt holds back its progress signal for the first moments of a transfer; the data itself is the
// surer measure.
void TfrmMain::FileDataArrived() {
    const qint64 size = FSettings.Sizes.at(FCurrentFile);
    if (!FWorkBegun) {
        FWorkBegun = true;
        const QVariant length = FReply->header(QNetworkRequest::ContentLengthHeader);
        ihttpWorkBegin(qMax<qint64>(length.toLongLong(), 0));
        // A length announced other than the entry's size will not give the file.
        if (length.isValid() && length.toLongLong() != size) {
            FailTransfer();
            return;
        }
    }
    // A reply that failed is closed and has nothing more to read.
    if (FTransferFailed || !FReply->isOpen())
        return;
    // Error pages are not files.
    const int status = FReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299) {
        FailTransfer();
        return;
    }
    // At most one byte past the size is taken: it shows the file is too long.
    const QByteArray data =
        FReply->read(qMin(FReply->bytesAvailable(), qMax<qint64>(size - FReceived, 0) + 1));
    if (FReceived + data.size() > size) {
        FailTransfer();
        return;
    }
    if (!data.isEmpty()) {
        if ((!FFile && !OpenTarget(FCurrentFile)) || FFile->write(data) != data.size()) {
            FailTransfer();
            return;
        }
        FMd5.addData(data);
        FSha256.addData(data);
        FReceived += data.size();
    }
    ihttpWork(FReceived);
}

// Ends the transfer as failed. The abort comes from the event loop, not from inside a handler of
// the reply, where its finished signal would run the retry question midway.
void TfrmMain::FailTransfer() {
    FTransferFailed = true;
    QMetaObject::invokeMethod(FReply, &QNetworkReply::abort, Qt::QueuedConnection);
}

void TfrmMain::FileDownloaded() {
    if (!FWorkBegun || (!FTransferFailed && FReply->isOpen() && FReply->bytesAvailable() > 0))
        FileDataArrived();
    ihttpWorkEnd();
    const std::unique_ptr<QNetworkReply, LaterDeleter> reply(std::exchange(FReply, nullptr));
    const bool stored = StoreFile(FCurrentFile, *reply);
    // An uncommitted file is dropped; the target stays as it was.
    FFile.reset();
    if (!stored) {
        AskRetry();
        return;
    }
    clist->item(FCurrentFile)->setCheckState(Qt::Checked);
    DownloadFile(FCurrentFile + 1);
}

bool TfrmMain::OpenTarget(int index) {
    FFile = OpenForReplacing(DiskPath(FSettings.LocalLocation), clist->item(index)->text());
    return FFile != nullptr;
}

bool TfrmMain::StoreFile(int index, const QNetworkReply& reply) {
    if (FTransferFailed || reply.error() != QNetworkReply::NoError || FReceived != FSettings.Sizes.at(index))
        return false;
    const auto matches = [](const QCryptographicHash& hash, const QString& digest) {
        return digest.isEmpty() ||
               QString::fromLatin1(hash.result().toHex()).compare(digest, Qt::CaseInsensitive) == 0;
    };
    if (!matches(FMd5, FSettings.Digests.at(index)) || !matches(FSha256, FSettings.Sha256Digests.at(index)))
        return false;
    // An empty file brings no data to open its target with.
    if (!FFile && !OpenTarget(index))
        return false;
    return FFile->commit();
}

void TfrmMain::AskRetry() {
    const bool retry =
        AskYesNo(this, QStringLiteral("是否重试？"), QStringLiteral("不能下载文件，是否重试？"));
    if (FEnded)
        return;
    if (retry) {
        ShowPage(1);
        return;
    }
    FCancelled = true;
    FinishUpdate();
}

void TfrmMain::ihttpWorkBegin(qint64 AWorkCountMax) {
    pBar->setMaximum(ClampToInt(AWorkCountMax));
    pBar->setValue(0);
}

void TfrmMain::ihttpWork(qint64 AWorkCount) {
    lblCurrK->setText(KiloText(AWorkCount) + QStringLiteral("K"));
    SetPosition(pBar, AWorkCount);
    SetPosition(paBar, AWorkCount + FDoneBytes);
    lblAllK->setText(KiloText(paBar->value()) + QStringLiteral("K of ") + KiloText(paBar->maximum()) +
                     QStringLiteral("K"));
}

void TfrmMain::ihttpWorkEnd() {
    pBar->setValue(pBar->maximum());
    FDoneBytes += pBar->maximum();
    lblCurrK->clear();
}

void TfrmMain::FinishUpdate() {
    if (FEnded)
        return;
    if (!FCancelled) {
        StopCaller();
        if (FSettings.RunAfterDone != CopyMode)
            StartCommandLine(FSettings.RunAfterDone);
        else
            CopyFiles();
    }
    End();
}

void TfrmMain::StopCaller() {
    for (const qint64 process : ProcessesRunning(DiskPath(FSettings.Caller)))
        if (!EndProcess(process))
            ShowNotice(QStringLiteral("不能停止进程：“") + FSettings.Caller + QStringLiteral("”"));
}

void TfrmMain::CopyFiles() {
    for (int i = 0; i < clist->count(); ++i)
        CopyReplacing(DiskPath(FSettings.LocalLocation), CallerFolder(), clist->item(i)->text());
    QProcess::startDetached(DiskPath(FSettings.Caller), {});
}

void TfrmMain::End() {
    FEnded = true;
    FFile.reset();
    if (FReply) {
        FReply->disconnect(this);
        FReply->abort();
        FReply->deleteLater();
        FReply = nullptr;
    }
    hide();
    emit UpdaterEnded();
}

QString TfrmMain::CallerFolder() const {
    const QString caller = DiskPath(FSettings.Caller);
    return caller.left(caller.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace vorlan::updater
