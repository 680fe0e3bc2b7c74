#pragma once

#include "HttpTestServer.h"
#include "UpdateXmlText.h"
#include "updater/MainForm.h"
#include "updater/Prompts.h"

#include <QList>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace vorlan::test {

// Records the updater's message boxes and answers them: No unless told otherwise.
class AnsweringPrompter : public updater::Prompter {
  public:
    AnsweringPrompter() { updater::SetPrompter(this); }
    ~AnsweringPrompter() override { updater::SetPrompter(nullptr); }
    QMessageBox::StandardButton Show(const updater::Prompt& prompt) override {
        prompts.append(prompt);
        return answer ? answer(prompt) : QMessageBox::No;
    }
    QStringList Texts() const;

    std::function<QMessageBox::StandardButton(const updater::Prompt&)> answer;
    QList<updater::Prompt> prompts;
};

// A copy of sleep(1) under another name, running until it is stopped or the test ends.
class Sleeper {
  public:
    explicit Sleeper(const QString& path);
    ~Sleeper();
    Sleeper(const Sleeper&) = delete;
    Sleeper& operator=(const Sleeper&) = delete;
    bool IsRunning() const { return FProcess.state() == QProcess::Running; }
    // Whether it ended, waiting a bounded time, and was killed rather than exiting.
    bool WasKilled();

  private:
    QProcess FProcess;
};

// The wizard over a real HTTP server: the generator's folder app/ and the download folder
// "down load/" (a blank in it, as in "Program Files") in a temporary folder.
class WizardTest : public ::testing::Test {
  protected:
    QString AppFolder() const { return dir.path() + "/app/"; }
    QString DownloadFolder() const { return dir.path() + "/down load/"; }
    QString Caller() const { return AppFolder() + "Vorlan"; }

    // Update.xml with Caller, texts "T", "D", "F", RemoteLocation below /v/ on the server and
    // LocalLocation "down load/"; `extra` elements come first, so they take precedence.
    QByteArray Xml(const QList<UpdateEntry>& entries, const QList<QPair<QString, QString>>& extra = {}) const;
    // The wizard read from the text, shown.
    updater::TfrmMain& Open(const QByteArray& xml);

    QPushButton* Button(const char* name) const;
    QString LabelText(const char* name) const;
    QProgressBar* Bar(const char* name) const;
    QListWidget* List() const;
    int Page() const;
    void Click(const char* name);
    bool WaitForPage(int index);
    bool WaitForEnd();

    QTemporaryDir dir;
    HttpTestServer server;
    AnsweringPrompter prompter;
    QList<int> pagesShown;
    int endings = 0;
    std::unique_ptr<updater::TfrmMain> form;
};

} // namespace vorlan::test
