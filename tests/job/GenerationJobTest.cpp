#include "job/GenerationJob.h"

#include "model/VorlanError.h"
#include "output/EditedFilesError.h"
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

TEST(GenerationJob, ForcedRunReplacesFilesAndLeavesThoseOfGoneTables) {
    QTemporaryDir out;
    const QString bll = out.path() + QStringLiteral("/Bll/");
    ASSERT_TRUE(QDir().mkpath(bll));
    // A longer file where a unit goes, and the unit of a table that is gone.
    WriteBytes(bll + QStringLiteral("BLLUsers.pas"), QByteArray(20000, 'x'));
    WriteBytes(bll + QStringLiteral("BLLGone.pas"), QByteArray(20000, 'x'));
    GenerationRequest request =
        Request(kBllCase + QStringLiteral("/snapshot.json"), out.path(), QStringLiteral("bll"));
    request.force = true;
    RunGeneration(request);
    EXPECT_TRUE(MatchesFile(kBllCase + QStringLiteral("/expected/Bll/BLLUsers.pas"),
                            ReadFileBytes(bll + QStringLiteral("BLLUsers.pas"))));
    EXPECT_EQ(QFileInfo(bll + QStringLiteral("BLLGone.pas")).size(), 20000);
}

// A run that would replace files changed since Vorlan wrote them, or files it never wrote, writes
// nothing and names them; files as Vorlan left them do not stop it.
TEST(GenerationJob, FilesChangedSinceTheLastRunAreNotReplacedUnasked) {
    QTemporaryDir out;
    const QString bll = out.path() + QStringLiteral("/Bll/");
    const GenerationRequest request =
        Request(kBllCase + QStringLiteral("/snapshot.json"), out.path(), QStringLiteral("bll"));
    RunGeneration(request);
    const QByteArray generatedLog = ReadFileBytes(bll + QStringLiteral("BLLLog.pas"));
    WriteBytes(bll + QStringLiteral("BLLUsers.pas"), "// mine\r\n");
    QFile::remove(bll + QStringLiteral("BLLEmpty.pas"));
    WriteBytes(out.path() + QStringLiteral("/Shop.dpr"), "program Mine;\r\n");
    const GenerationRequest all =
        Request(kBllCase + QStringLiteral("/snapshot.json"), out.path(), QStringLiteral("model,bll,ui"));
    try {
        RunGeneration(all);
        FAIL() << "the run replaced edited files";
    } catch (const EditedFilesError& error) {
        // The project file was never written by Vorlan and holds other bytes.
        EXPECT_EQ(error.Files(),
                  QStringList({QStringLiteral("Bll/BLLUsers.pas"), QStringLiteral("Shop.dpr")}))
            << error.Message().toStdString();
    }
    EXPECT_EQ(ReadFileBytes(bll + QStringLiteral("BLLUsers.pas")), QByteArray("// mine\r\n"));
    EXPECT_FALSE(QFileInfo::exists(bll + QStringLiteral("BLLEmpty.pas")));
    EXPECT_FALSE(QFileInfo::exists(out.path() + QStringLiteral("/Model")));
    EXPECT_FALSE(QFileInfo::exists(out.path() + QStringLiteral("/.vorlan/aside")));
    EXPECT_EQ(ReadFileBytes(bll + QStringLiteral("BLLLog.pas")), generatedLog);

    // Written again as it was: touched, not changed, so replaced without a word.
    WriteBytes(bll + QStringLiteral("BLLUsers.pas"),
               ReadFileBytes(kBllCase + QStringLiteral("/expected/Bll/BLLUsers.pas")));
    RunGeneration(request);
    EXPECT_TRUE(QFileInfo::exists(bll + QStringLiteral("BLLEmpty.pas")));
}

// Refreshing some tables keeps the others in the project, and in the record that later runs rebuild
// their bases from.
TEST(GenerationJob, ARunOfSomeTablesKeepsTheOthersInTheProject) {
    QTemporaryDir out;
    const QString snapshot = kBllCase + QStringLiteral("/snapshot.json");
    RunGeneration(Request(snapshot, out.path(), QStringLiteral("model,bll,ui")));
    const QByteArray project = ReadFileBytes(out.path() + QStringLiteral("/Shop.dpr"));
    ASSERT_TRUE(project.contains("BLLLog in")) << project.toStdString();
    GenerationRequest some = Request(snapshot, out.path(), QStringLiteral("model,bll,ui"));
    some.tables = TableChoice({QStringLiteral("Users")}, {});
    RunGeneration(some);
    EXPECT_EQ(ReadFileBytes(out.path() + QStringLiteral("/Shop.dpr")), project);
    EXPECT_TRUE(ReadFileBytes(out.path() + QStringLiteral("/.vorlan/model.json")).contains("\"Log\""));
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
