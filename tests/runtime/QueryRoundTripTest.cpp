#include "runtime/RuntimeProject.h"

#include <QFile>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>

using namespace vorlan;

// The generated demo application against the fixture server: its customer query form, streamed
// from its .dfm, queries through the logic unit's GetDataSet and deletes the current row when the
// user confirms; a row deleted meanwhile cannot be, and the error is shown as the VCL shows an
// exception. QueryCustomers.dpr plays the user and prints what the form's query holds after each
// step.
namespace {
constexpr int WaitMs = 20000;

class FixtureProcess {
  public:
    explicit FixtureProcess(const QString& fixture) {
        FProcess.start(QStringLiteral(VORLAN_TDS_FIXTURE), {QStringLiteral("--fixture"), fixture});
        if (!FProcess.waitForStarted(WaitMs))
            return;
        while (!FProcess.canReadLine() && FProcess.state() == QProcess::Running)
            if (!FProcess.waitForReadyRead(WaitMs))
                break;
        FPort = QString::fromUtf8(FProcess.readLine()).trimmed();
    }
    ~FixtureProcess() {
        FProcess.terminate();
        FProcess.waitForFinished(WaitMs);
    }
    FixtureProcess(const FixtureProcess&) = delete;
    FixtureProcess& operator=(const FixtureProcess&) = delete;

    QString Port() const { return FPort; }
    QString Errors() { return QString::fromUtf8(FProcess.readAllStandardError()); }

  private:
    QProcess FProcess;
    QString FPort;
};

QByteArray FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TEST(QueryRoundTrip, CustomerQueryFormQueriesAndDeletes) {
    RuntimeProject project(QStringLiteral(VORLAN_TESTS_DIR "/cases/demo/snapshot.json"));
    ASSERT_TRUE(project.Ready()) << project.Error().toStdString();
    FixtureProcess fixture(QStringLiteral(VORLAN_TESTS_DIR "/runtime/demo-customers.json"));
    ASSERT_FALSE(fixture.Port().isEmpty()) << fixture.Errors().toStdString();

    const FpcResult run = project.CompileAndRun(
        QStringLiteral("QueryCustomers"),
        FileText(QStringLiteral(VORLAN_TESTS_DIR "/runtime/QueryCustomers.dpr")), {fixture.Port()});
    ASSERT_TRUE(run.ran && run.exitCode == 0) << run.output.toStdString();
    const QString zhang = QStringLiteral(" CustomerID=1 Name=张三 Phone=010-1234 Email=zs@example.cn "
                                         "Birthday=1990/5/6 CreatedAt=2024/1/2 3:04:05 IsVip=True\n");
    const QString bob =
        QStringLiteral(" CustomerID=2 Name=Bob Phone= Email= Birthday= CreatedAt= IsVip=False\n");
    const QString confirm = QStringLiteral("shown: Do you want to Delete?\n");
    const QString expected =
        QStringLiteral("by name: 1 rows\n") + bob + QStringLiteral("all: 2 rows\n") + zhang + bob + confirm +
        QStringLiteral("deleted: 1 rows\n") + zhang + QStringLiteral("queried again: 1 rows\n") + zhang +
        confirm + QStringLiteral("not confirmed: 1 rows\n") + zhang +
        QStringLiteral("deleted elsewhere: 1\n") + confirm +
        QStringLiteral(
            "shown: Row cannot be located for updating. Some values may have been changed since it "
            "was last read.\nstale: 1 rows\n") +
        zhang + QStringLiteral("queried at last: 0 rows\n");
    EXPECT_EQ(run.data.toStdString(), expected.toStdString());
}
