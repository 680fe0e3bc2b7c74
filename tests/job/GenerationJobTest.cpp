#include "job/GenerationJob.h"

#include "model/VorlanError.h"
#include "support/Golden.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorlan;

namespace {
const QString kBllCase = QStringLiteral(VORLAN_TESTS_DIR "/cases/bll");

GenerationRequest Request(const QString& snapshot, const QString& out, const QString& layers) {
    GenerationRequest request;
    request.source = SnapshotSource{snapshot};
    request.outputFolder = out;
    request.layers = GenerationLayers::Parse(layers);
    return request;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The kind and message of the error the run ends with.
std::pair<ErrorKind, QString> ErrorOf(const GenerationRequest& request) {
    try {
        RunGeneration(request);
    } catch (const VorlanError& error) {
        return {error.Kind(), error.Message()};
    }
    return {ErrorKind::Other, QStringLiteral("<no error>")};
}
} // namespace

TEST(GenerationJob, RerunReplacesFilesAndLeavesThoseOfGoneTables) {
    QTemporaryDir out;
    const QString bll = out.path() + QStringLiteral("/Bll/");
    ASSERT_TRUE(QDir().mkpath(bll));
    // A longer file where a unit goes, and the unit of a table that is gone.
    WriteBytes(bll + QStringLiteral("BLLUsers.pas"), QByteArray(20000, 'x'));
    WriteBytes(bll + QStringLiteral("BLLGone.pas"), QByteArray(20000, 'x'));
    RunGeneration(Request(kBllCase + QStringLiteral("/snapshot.json"), out.path(), QStringLiteral("bll")));
    EXPECT_TRUE(MatchesFile(kBllCase + QStringLiteral("/expected/Bll/BLLUsers.pas"),
                            ReadFileBytes(bll + QStringLiteral("BLLUsers.pas"))));
    EXPECT_EQ(QFileInfo(bll + QStringLiteral("BLLGone.pas")).size(), 20000);
}

// Tables Users, Empty, Log, OrderLine, ...: a unit that cannot be written stops the run there.
TEST(GenerationJob, FileThatCannotBeWrittenStopsTheRunAfterTheFilesBeforeIt) {
    QTemporaryDir out;
    const QString bll = out.path() + QStringLiteral("/Bll/");
    ASSERT_TRUE(QDir().mkpath(bll + QStringLiteral("BLLLog.pas"))); // a folder where the unit belongs
    const auto [kind, message] =
        ErrorOf(Request(kBllCase + QStringLiteral("/snapshot.json"), out.path(), QStringLiteral("bll")));
    EXPECT_EQ(kind, ErrorKind::Output);
    EXPECT_TRUE(message.contains(QStringLiteral("BLLLog.pas"))) << message.toStdString();
    EXPECT_TRUE(MatchesFile(kBllCase + QStringLiteral("/expected/Bll/BLLUsers.pas"),
                            ReadFileBytes(bll + QStringLiteral("BLLUsers.pas"))));
    EXPECT_TRUE(QFileInfo::exists(bll + QStringLiteral("BLLEmpty.pas")));
    EXPECT_FALSE(QFileInfo::exists(bll + QStringLiteral("BLLOrderLine.pas")));
}

TEST(GenerationJob, FolderThatCannotBeCreatedGivesTheSystemsReason) {
    QTemporaryDir out;
    WriteBytes(out.path() + QStringLiteral("/Model"), "a plain file where the Model folder belongs");
    const auto [kind, message] =
        ErrorOf(Request(kBllCase + QStringLiteral("/snapshot.json"), out.path(), QStringLiteral("model")));
    EXPECT_EQ(kind, ErrorKind::Output);
    EXPECT_TRUE(message.contains(QStringLiteral("Model"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("File exists")) ||
                message.contains(QStringLiteral("Not a directory")))
        << message.toStdString();
}

TEST(GenerationJob, ErrorsCarryTheirKindAndWriteNothing) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out"));
    const QString bad = dir.filePath(QStringLiteral("bad.json"));
    WriteBytes(bad, "{ \"database\": 1 }");
    GenerationRequest badCodePage =
        Request(kBllCase + QStringLiteral("/snapshot.json"), out, QStringLiteral("bll"));
    badCodePage.codePage = QStringLiteral("klingon");
    const std::pair<GenerationRequest, ErrorKind> cases[] = {
        {Request(bad, out, QStringLiteral("bll")), ErrorKind::Snapshot},
        {Request(dir.filePath(QStringLiteral("missing.json")), out, QStringLiteral("bll")),
         ErrorKind::Snapshot},
        {badCodePage, ErrorKind::Other},
    };
    for (const auto& [request, expected] : cases) {
        const auto [kind, message] = ErrorOf(request);
        EXPECT_EQ(kind, expected) << message.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out)) << message.toStdString();
    }
}

TEST(GenerationJob, ProgressNamesTheLoadAndEachLayer) {
    QTemporaryDir out;
    GenerationRequest request = Request(QStringLiteral(VORLAN_SOURCE_DIR "/examples/demo.json"), out.path(),
                                        QStringLiteral("model,bll,ui"));
    QStringList told;
    request.progress = [&told](const QString& text) { told << text; };
    RunGeneration(request);
    ASSERT_EQ(told.size(), 5) << told.join(u'|').toStdString();
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("Loaded 7 tables of DemoShop"))) << told[0].toStdString();
    EXPECT_EQ(told.mid(1), QStringList({QStringLiteral("Entity units"), QStringLiteral("Logic units"),
                                        QStringLiteral("Forms and data module"), QStringLiteral("Project")}));
}
