#include "updater/RunUpdater.h"

#include "updater/MainForm.h"
#include "updater/Prompts.h"
#include "updater/UpdateXmlError.h"

#include <QApplication>
#include <QDir>
#include <optional>

namespace vorlan::updater {

namespace {

std::optional<UpdateSettings> StartupSettings(const QString& folder) {
    try {
        return ReadUpdateSettings(QDir(folder).filePath(QStringLiteral("Update.xml")));
    } catch (const UpdateXmlError& error) {
        ShowNotice(error.ErrorKind() == UpdateXmlError::Kind::CannotOpen
                       ? QStringLiteral("不能打开XML配置文件，程序将关闭！")
                       : QStringLiteral("XML配置文件格式错误，程序将关闭！"));
        return std::nullopt;
    }
}

} // namespace

int RunUpdater(const QString& folder, const std::function<void(TfrmMain&)>& opened) {
    const std::optional<UpdateSettings> settings = StartupSettings(folder);
    if (!settings)
        return 0;
    TfrmMain form(*settings);
    // Queued, so that an end requested from inside a message box's loop still ends the program's.
    QObject::connect(
        &form, &TfrmMain::UpdaterEnded, qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    if (opened)
        opened(form);
    form.show();
    QApplication::exec();
    return 0;
}

} // namespace vorlan::updater
