#include "OdbcClient.h"
#include "catalog/CatalogStatements.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

using namespace vorlan;
using namespace vorlan::tds;

namespace {
constexpr int WaitMs = 20000;

QString FixtureFile(const QTemporaryDir& dir, const char* name, const QByteArray& json) {
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json);
    return path;
}

// The first line the process prints, waiting a bounded time for it.
QString FirstLine(QProcess& process) {
    while (!process.canReadLine() && process.state() == QProcess::Running)
        if (!process.waitForReadyRead(WaitMs))
            break;
    return QString::fromUtf8(process.readLine()).trimmed();
}
} // namespace

TEST(FixtureProcess, ServesUntilSignalledThenReportsRequests) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        QTemporaryDir dir;
        QProcess process;
        process.start(
            QStringLiteral(VORLAN_TDS_FIXTURE),
            {QStringLiteral("--fixture"),
             FixtureFile(dir, "fixture.json", R"({"databases":[{"name":"Shop"},{"name":"Stock"}]})"),
             QStringLiteral("--port"), QStringLiteral("0")});
        ASSERT_TRUE(process.waitForStarted(WaitMs));
        bool numeric = false;
        const uint port = FirstLine(process).toUInt(&numeric);
        ASSERT_TRUE(numeric && port > 0 && port < 65536) << process.readAllStandardError().toStdString();
        {
            OdbcConnection connection({quint16(port), "sa", "pw", "Stock"});
            EXPECT_EQ(Values(connection.Execute(CatalogStatements::Databases()).results.value(0), 0),
                      (QStringList{"Shop", "Stock"}));
        }
        ::kill(pid_t(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished(WaitMs));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), "requests served: 2\n");
    }
}

// With --rows-out the rows as the clients left them are written at the end.
TEST(FixtureProcess, WritesTheRowsItEndsWith) {
    QTemporaryDir dir;
    const QString rowsFile = dir.filePath(QStringLiteral("rows.json"));
    QProcess process;
    process.start(QStringLiteral(VORLAN_TDS_FIXTURE),
                  {QStringLiteral("--fixture"),
                   FixtureFile(dir, "fixture.json",
                               R"({"databases":[{"name":"Shop","tables":[{"name":"T","columns":[
                                   {"name":"ID","type":"int","identity":true},{"name":"D","type":"date"}]}]}]})"),
                   QStringLiteral("--rows-out"), rowsFile});
    ASSERT_TRUE(process.waitForStarted(WaitMs));
    const uint port = FirstLine(process).toUInt();
    ASSERT_GT(port, 0u) << process.readAllStandardError().toStdString();
    {
        OdbcConnection connection({quint16(port), "sa", "pw", "Shop"});
        connection.Execute(
            QStringLiteral("INSERT INTO T(D) VALUES('19960704'); INSERT INTO T(D) VALUES(NULL)"));
    }
    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(WaitMs));
    QFile rows(rowsFile);
    ASSERT_TRUE(rows.open(QIODevice::ReadOnly));
    EXPECT_EQ(
        QJsonDocument::fromJson(rows.readAll()),
        QJsonDocument::fromJson(R"({"Shop":{"dbo.T":[{"ID":"1","D":"1996-07-04"},{"ID":"2","D":null}]}})"));
}

TEST(FixtureProcess, BadStartsExitWithTheReason) {
    QTemporaryDir dir;
    const struct {
        QStringList arguments;
        int exitCode;
        const char* reason;
    } cases[] = {
        {{QStringLiteral("--fixture"),
          FixtureFile(dir, "bad.json", R"({"databases":[{"name":"A","tables":5}]})")},
         1,
         R"(Bad fixture: database "A": "tables" must be an array)"},
        {{QStringLiteral("--fixture"), dir.filePath(QStringLiteral("missing.json"))},
         1,
         "Cannot read the fixture"},
        {{QStringLiteral("--port"), QStringLiteral("1")}, 2, "Usage: vorlan-tds-fixture"},
        {{QStringLiteral("--fixture"), FixtureFile(dir, "empty.json", "{}"), QStringLiteral("--port"),
          QStringLiteral("70000")},
         2,
         "Usage: vorlan-tds-fixture"},
    };
    for (const auto& c : cases) {
        QProcess process;
        process.start(QStringLiteral(VORLAN_TDS_FIXTURE), c.arguments);
        ASSERT_TRUE(process.waitForFinished(WaitMs));
        EXPECT_EQ(process.exitCode(), c.exitCode) << c.reason;
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
        EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).contains(QString::fromUtf8(c.reason)))
            << c.reason;
    }
}
