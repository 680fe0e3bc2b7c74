#include "WizardFixture.h"

#include "updater/UpdateSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>

namespace vorlan::test {

QStringList AnsweringPrompter::Texts() const {
    QStringList texts;
    for (const updater::Prompt& prompt : prompts)
        texts.append(prompt.caption + " | " + prompt.text);
    return texts;
}

Sleeper::Sleeper(const QString& path) {
    const QString sleep = QStandardPaths::findExecutable("sleep");
    EXPECT_FALSE(sleep.isEmpty());
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(sleep, path));
    FProcess.start(path, {"60"});
    EXPECT_TRUE(FProcess.waitForStarted(10000));
}

Sleeper::~Sleeper() {
    if (FProcess.state() != QProcess::NotRunning) {
        FProcess.kill();
        FProcess.waitForFinished(10000);
    }
}

bool Sleeper::WasKilled() {
    if (FProcess.state() != QProcess::NotRunning && !FProcess.waitForFinished(10000))
        return false;
    return FProcess.exitStatus() == QProcess::CrashExit;
}

QByteArray WizardTest::Xml(const QList<UpdateEntry>& entries,
                           const QList<QPair<QString, QString>>& extra) const {
    QList<QPair<QString, QString>> elements = extra;
    elements += {{"Caller", Caller()},
                 {"Title", "T"},
                 {"DescText", "D"},
                 {"FinishText", "F"},
                 {"RemoteLocation", server.Url("/v/")},
                 {"LocalLocation", DownloadFolder()}};
    return UpdateXmlText(elements, entries);
}

updater::TfrmMain& WizardTest::Open(const QByteArray& xml) {
    form = std::make_unique<updater::TfrmMain>(updater::ParseUpdateSettings(xml));
    form->SetTransferTimeout(std::chrono::seconds(5));
    QObject::connect(form.get(), &updater::TfrmMain::PageShown,
                     [this](int step) { pagesShown.append(step); });
    QObject::connect(form.get(), &updater::TfrmMain::UpdaterEnded, [this] { ++endings; });
    form->show();
    return *form;
}

QPushButton* WizardTest::Button(const char* name) const {
    return form->findChild<QPushButton*>(name);
}

QString WizardTest::LabelText(const char* name) const {
    return form->findChild<QLabel*>(name)->text();
}

QProgressBar* WizardTest::Bar(const char* name) const {
    return form->findChild<QProgressBar*>(name);
}

QListWidget* WizardTest::List() const {
    return form->findChild<QListWidget*>("clist");
}

int WizardTest::Page() const {
    return form->findChild<QStackedWidget*>("nb")->currentIndex();
}

void WizardTest::Click(const char* name) {
    QTest::mouseClick(Button(name), Qt::LeftButton);
}

bool WizardTest::WaitForPage(int index) {
    return QTest::qWaitFor([&] { return Page() == index; }, 15000);
}

bool WizardTest::WaitForEnd() {
    return QTest::qWaitFor([&] { return form->HasEnded(); }, 15000);
}

} // namespace vorlan::test
