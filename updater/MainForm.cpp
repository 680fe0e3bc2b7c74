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

QLabel* BoldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* WrappedLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Writes the copy whole under the target's name; the same file as source and target is left as
// it is.
void CopyReplacing(const QString& source, const QString& target) {
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile() || sourceInfo.canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return;
    QFile input(source);
    QSaveFile output(target);
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly))
        return;
    output.write(input.readAll());
    output.commit();
}

// A command line is a program file and its arguments; no shell reads it. As on Windows, an unquoted
// program path may contain blanks: the shortest prefix that names a file is the program, so that
// "%LocalLocation%setup.exe /s" works in a folder whose name has a blank.
void StartCommandLine(const QString& commandLine) {
    const QString line = commandLine.trimmed();
    if (!line.startsWith(QLatin1Char('"'))) {
        for (qsizetype end = 0; end < line.size();) {
            end = line.indexOf(QLatin1Char(' '), end + 1);
            if (end < 0)
                end = line.size();
            if (QFileInfo(line.left(end)).isFile()) {
                QProcess::startDetached(line.left(end), QProcess::splitCommand(line.mid(end + 1)));
                return;
            }
        }
    }
    QStringList words = QProcess::splitCommand(line);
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
    FData.clear();
    clist->setCurrentRow(index);
    FReply = ihttp.Get(QUrl(FSettings.RemoteLocation + clist->item(index)->text()));
    connect(FReply, &QNetworkReply::readyRead, this, &TfrmMain::FileDataArrived);
    connect(FReply, &QNetworkReply::finished, this, &TfrmMain::FileDownloaded);
}

// Qt holds back its progress signal for the first moments of a transfer; the data itself is the
// surer measure.
void TfrmMain::FileDataArrived() {
    if (!FWorkBegun) {
        FWorkBegun = true;
        ihttpWorkBegin(qMax<qint64>(FReply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), 0));
    }
    // A reply that failed is closed and has nothing more to read.
    if (FReply->isOpen())
        FData += FReply->readAll();
    ihttpWork(FData.size());
}

void TfrmMain::FileDownloaded() {
    if (!FWorkBegun || (FReply->isOpen() && FReply->bytesAvailable() > 0))
        FileDataArrived();
    ihttpWorkEnd();
    const std::unique_ptr<QNetworkReply, LaterDeleter> reply(std::exchange(FReply, nullptr));
    if (!StoreFile(FCurrentFile, *reply)) {
        AskRetry();
        return;
    }
    clist->item(FCurrentFile)->setCheckState(Qt::Checked);
    DownloadFile(FCurrentFile + 1);
}

bool TfrmMain::StoreFile(int index, const QNetworkReply& reply) {
    if (reply.error() != QNetworkReply::NoError)
        return false;
    const QString& digest = FSettings.Digests.at(index);
    if (!digest.isEmpty() &&
        QString::fromLatin1(QCryptographicHash::hash(FData, QCryptographicHash::Md5).toHex())
                .compare(digest, Qt::CaseInsensitive) != 0)
        return false;
    const QString target = DownloadTarget(index);
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(FData);
    return file.commit();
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
    for (int i = 0; i < clist->count(); ++i) {
        const QString target = CopyTarget(i);
        if (QDir().mkpath(QFileInfo(target).absolutePath()))
            CopyReplacing(DownloadTarget(i), target);
    }
    QProcess::startDetached(DiskPath(FSettings.Caller), {});
}

void TfrmMain::End() {
    FEnded = true;
    if (FReply) {
        FReply->disconnect(this);
        FReply->abort();
        FReply->deleteLater();
        FReply = nullptr;
    }
    hide();
    emit UpdaterEnded();
}

QString TfrmMain::DownloadTarget(int index) const {
    return DiskPath(FSettings.LocalLocation) + clist->item(index)->text();
}

QString TfrmMain::CopyTarget(int index) const {
    return CallerFolder() + clist->item(index)->text();
}

QString TfrmMain::CallerFolder() const {
    const QString caller = DiskPath(FSettings.Caller);
    return caller.left(caller.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace vorlan::updater
