// A stand-in for the generator in the end-to-end tests, leaving what happened as files in its
// folder:
//   --check URL  runs the update check against URL; shown.txt gets each message, check.txt the
//                outcome and whether the application was asked to end;
//   --wait       keeps running (at most a minute), as an open generator does;
//   no argument  (a restart by the updater) appends a line to restarted.txt.
#include "support/ProgramFolder.h"
#include "support/UpdateCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

namespace {

void Append(const QString& name, const QByteArray& line) {
    QFile file(vorlan::ProgramFolder() + name);
    if (file.open(QIODevice::Append))
        file.write(line + '\n');
}

class FileHost : public vorlan::UpdateCheckHost {
  public:
    void ShowMessage(const QString& text) override { Append("shown.txt", text.toUtf8()); }
    void ShowNotice(const QString& text) override { Append("shown.txt", "提示: " + text.toUtf8()); }
    void Terminate() override { terminated = true; }
    bool terminated = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.value(0) == "--check") {
        FileHost host;
        const vorlan::UpdateCheckOutcome outcome = vorlan::CheckUpdate(
            {QUrl(arguments.value(1)), vorlan::ProgramFolder(), QCoreApplication::applicationFilePath()},
            host);
        Append("check.txt", QByteArray::number(int(outcome)) + (host.terminated ? " terminated" : ""));
        return 0;
    }
    if (arguments.value(0) == "--wait") {
        QTimer::singleShot(60000, &app, &QCoreApplication::quit);
        return QCoreApplication::exec();
    }
    Append("restarted.txt", "restarted");
    return 0;
}
