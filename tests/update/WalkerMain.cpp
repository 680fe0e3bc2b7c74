// A test build of the updater: the real wizard and program run, but Next is pressed on the welcome
// and finish pages as soon as they show, and every message box is written to stderr and answered
// No. Copied in as "Update", it stands for the updater in the end-to-end tests.
#include "updater/MainForm.h"
#include "updater/Prompts.h"
#include "updater/RunUpdater.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {

class LoggingPrompter : public vorlan::updater::Prompter {
  public:
    QMessageBox::StandardButton Show(const vorlan::updater::Prompt& prompt) override {
        std::fprintf(stderr, "prompt: %s | %s\n", qUtf8Printable(prompt.caption),
                     qUtf8Printable(prompt.text));
        return QMessageBox::No;
    }
};

constexpr int TimeOutCode = 3;

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LoggingPrompter prompter;
    vorlan::updater::SetPrompter(&prompter);
    bool timedOut = false;
    // A walk that hangs must not outlive the test.
    QTimer::singleShot(30000, &app, [&timedOut] {
        timedOut = true;
        QCoreApplication::exit(0);
    });
    const int code = vorlan::updater::RunUpdater(
        QCoreApplication::applicationDirPath(), [](vorlan::updater::TfrmMain& form) {
            const auto pressNext = [&form] {
                QTimer::singleShot(0, &form, [&form] { form.findChild<QPushButton*>("btnNext")->click(); });
            };
            // The wizard opens on the welcome page; the finish page comes after the download.
            pressNext();
            QObject::connect(&form, &vorlan::updater::TfrmMain::PageShown, &form, [pressNext](int step) {
                if (step == 3)
                    pressNext();
            });
        });
    return timedOut ? TimeOutCode : code;
}
