/*
 * Runs the generator once as a child process, waiting at most 60 seconds, and returns its exit
 * code with stdout and stderr decoded from the local 8-bit encoding.
 */
#include "cli/GenProcess.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace vorlan {

GenRun VorlanGen(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(VORLAN_GEN), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

} // namespace vorlan
