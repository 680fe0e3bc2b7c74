#include "job/OutputNames.h"

#include "job/GenerationJob.h"
#include "model/Table_Model.h"
#include "model/VorlanError.h"
#include "support/TableFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorlan;

namespace {
// The check's message for one table name, or "" when the name passes.
QString ProblemWithTable(const QString& name) {
    TDDatabase database(QStringLiteral("Shop"));
    AddFixtureTable(database, name, {{QStringLiteral("ID"), 14, {}}});
    try {
        CheckOutputNames(database, GenerationLayers{});
    } catch (const VorlanError& error) {
        EXPECT_EQ(error.Kind(), ErrorKind::Output);
        return error.Message();
    }
    return {};
}
} // namespace

TEST(OutputNames, RefusesNamesThatAreNoPlainFileName) {
    const std::pair<QString, const char*> cases[] = {
        {QStringLiteral("a/b"), "holds \"/\""},
        {QStringLiteral("..\\up"), "holds \"\\\""},
        {QStringLiteral("T") + QChar(0) + QStringLiteral("x"), "control character 0"},
        {QStringLiteral("tab\there"), "control character 9"},
        {QStringLiteral("a<b"), "holds \"<\""},
        {QStringLiteral("what?"), "holds \"?\""},
        {QStringLiteral("."), "is \".\""},
        {QStringLiteral(".."), "is \"..\""},
        {QStringLiteral("ends."), "ends in a dot or blank"},
        {QStringLiteral("ends "), "ends in a dot or blank"},
        {QStringLiteral("CON"), "device name"},
        {QStringLiteral("com1"), "device name"},
        {QStringLiteral("Lpt9.log"), "device name"},
        {QString(242, u'x'), "longer than 255 bytes"},
        {QString(81, QChar(0x5BA2)), "longer than 255 bytes"}, // 243 bytes in UTF-8
    };
    for (const auto& [name, problem] : cases) {
        const QString message = ProblemWithTable(name);
        EXPECT_TRUE(message.startsWith(QStringLiteral("Table \"") + name + u'"')) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(problem))) << message.toStdString();
    }
}

TEST(OutputNames, TakesNamesThatAreMerelyUnusual) {
    for (const QString& name :
         {QStringLiteral("Order Details"), QStringLiteral("客户"), QStringLiteral("Bob's"),
          QStringLiteral("a.b"), QStringLiteral("CONSOLE"), QStringLiteral("[x]"), QStringLiteral(" lead"),
          QString(241, u'x'), QString(80, QChar(0x5BA2))})
        EXPECT_EQ(ProblemWithTable(name), QString()) << name.toStdString();
}

// A database name that would leave the output folder stops the run before anything is written.
TEST(OutputNames, DatabaseNameCannotLeaveTheOutputFolder) {
    QTemporaryDir dir;
    const QString snapshot = dir.filePath(QStringLiteral("s.json"));
    QFile file(snapshot);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"database":"../escape_db","tables":[]})");
    file.close();
    GenerationRequest request;
    request.source = SnapshotSource{snapshot};
    request.outputFolder = dir.filePath(QStringLiteral("work/out"));
    try {
        RunGeneration(request);
        ADD_FAILURE() << "no error";
    } catch (const VorlanError& error) {
        EXPECT_EQ(error.Message(),
                  QStringLiteral(
                      "Database \"../escape_db\" cannot name the project file: it holds \"/\", which file "
                      "names cannot hold."));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("s.json")});
    // Without the project, the database name names no file.
    request.layers = GenerationLayers::Parse(QStringLiteral("model"));
    RunGeneration(request);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("work/out/Model/BaseModel.pas"))));
}
