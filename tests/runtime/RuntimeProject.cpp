/*
 * Builds a scratch project from a snapshot in a temporary folder, then compiles and runs Pascal
 * programs against it. The constructor runs the generator into gen, copies the Pascal sources as
 * UTF-8 into src and creates out. It stops at the first failure and leaves the reason in FError.
 * CompileAndRun writes a program into src and compiles it with fpc, searching the tests'
 * compile/vcl and runtime folders and the copied sources. It then runs the program with
 * VORLAN_DFM_DIR pointing at gen.
 */
#include "runtime/RuntimeProject.h"

#include "compile/PascalCopies.h"
#include "model/VorlanError.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace vorlan {

namespace {
constexpr int GenTimeoutMs = 60000;
} // namespace

RuntimeProject::RuntimeProject(const QString& snapshot) {
    // Every path below lies inside FDir, so nothing can be built without it.
    if (!FDir.isValid()) {
        FError = QStringLiteral("no temporary folder");
        return;
    }
    QProcess gen;
    // Merged channels put both the generator's output and its errors into the failure message.
    gen.setProcessChannelMode(QProcess::MergedChannels);
    gen.start(QStringLiteral(VORLAN_GEN),
              {QStringLiteral("--snapshot"), snapshot, QStringLiteral("--out"), Generated()});
    // A timeout, a crash and a non-zero exit code all count as failure.
    if (!gen.waitForFinished(GenTimeoutMs) || gen.exitStatus() != QProcess::NormalExit ||
        gen.exitCode() != 0) {
        FError = QStringLiteral("vorlan-gen failed: ") + QString::fromLocal8Bit(gen.readAll());
        return;
    }
    try {
        // The sources are copied as UTF-8 to match the -FcUTF8 switch that CompileAndRun passes to
        // fpc.
        CopyPascalSourcesAsUtf8(Generated(), Sources());
    } catch (const VorlanError& error) {
        FError = QString::fromUtf8(error.what());
        return;
    }
    if (!QDir().mkpath(Units()))
        FError = QStringLiteral("cannot make ") + Units();
}

QString RuntimeProject::Generated() const {
    return FDir.path() + QStringLiteral("/gen");
}

QString RuntimeProject::Sources() const {
    return FDir.path() + QStringLiteral("/src");
}

QString RuntimeProject::Units() const {
    return FDir.path() + QStringLiteral("/out");
}

FpcResult RuntimeProject::CompileAndRun(const QString& programName, const QByteArray& programText,
                                        const QStringList& arguments) const {
    // The name is lowercased here and again when the executable is run from out, so the two paths
    // match.
    const QString source = Sources() + u'/' + programName.toLower() + QStringLiteral(".dpr");
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly) || file.write(programText) != programText.size()) {
        FpcResult result;
        result.output = QStringLiteral("cannot write ") + source;
        return result;
    }
    file.close();
    const QString fpc = QStandardPaths::findExecutable(QStringLiteral("fpc"));
    const FpcResult compiled =
        RunFpc(fpc.isEmpty() ? QStringLiteral("fpc") : fpc, source,
               {QStringLiteral(VORLAN_TESTS_DIR "/compile/vcl"), QStringLiteral(VORLAN_TESTS_DIR "/runtime"),
                Sources(), Sources() + QStringLiteral("/model"), Sources() + QStringLiteral("/bll")},
               Units(), {QStringLiteral("-FE") + Units(), QStringLiteral("-FcUTF8")});
    // A compile that exits with zero but prints an error line also fails, and its output is
    // returned instead of running anything.
    if (!compiled.ran || compiled.exitCode != 0 || HasErrorLine(compiled.output))
        return compiled;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The program reads its .dfm files at run time from gen, not from the copies in src.
    environment.insert(QStringLiteral("VORLAN_DFM_DIR"), Generated());
    return RunProgram(Units() + u'/' + programName.toLower(), arguments, environment);
}

} // namespace vorlan
