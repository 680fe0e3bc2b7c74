#include "compile/FpcRun.h"

#include <QProcess>

namespace vorlan {

namespace {
constexpr int kFpcTimeoutMs = 120000;
} // namespace

FpcResult RunProgram(const QString& program, const QStringList& arguments,
                     const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    FpcResult result;
    if (!process.waitForStarted()) {
        result.output = process.errorString();
        return result;
    }
    if (!process.waitForFinished(kFpcTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.output =
            program + QStringLiteral(" did not finish in time\n") + QString::fromLocal8Bit(process.readAll());
        return result;
    }
    result.ran = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.data = process.readAll();
    result.output = QString::fromLocal8Bit(result.data);
    return result;
}

FpcResult RunFpc(const QString& fpc, const QString& source, const QStringList& unitFolders,
                 const QString& unitsOut, const QStringList& options) {
    QStringList arguments{QStringLiteral("-Mdelphi"), QStringLiteral("-vew")};
    for (const QString& folder : unitFolders)
        arguments << QStringLiteral("-Fu") + folder;
    arguments << QStringLiteral("-FU") + unitsOut;
    return RunProgram(fpc, arguments + options + QStringList{source});
}

bool HasErrorLine(const QString& output) {
    for (const QString& line : output.split(u'\n'))
        if (line.contains(QStringLiteral("Error:")) || line.contains(QStringLiteral("Fatal:")))
            return true;
    return false;
}

} // namespace vorlan
