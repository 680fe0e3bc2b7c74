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
// The check's message for one database and one table name, or "" when the names pass.
QString Problem(const QString& databaseName, const QString& tableName) {
    TDDatabase database(databaseName);
    AddFixtureTable(database, tableName, {{QStringLiteral("ID"), 14, {}}});
    try {
        CheckOutputNames(database, GenerationLayers{});
    } catch (const VorlanError& error) {
        EXPECT_EQ(error.Kind(), ErrorKind::Output);
        return error.Message();
    }
    return {};
}

QString ProblemWithTable(const QString& name) {
    return Problem(QStringLiteral("Shop"), name);
}
} // namespace

// File names are made from identifiers: only a name too long for a file name is refused, and a
// database whose identifier names a Windows device as the project file.
TEST(OutputNames, RefusesNamesThatMakeNoPlainFileName) {
    const std::pair<QString, const char*> tables[] = {
        {QString(242, u'x'), "longer than 255 bytes"},
        {QString(81, QChar(0x5BA2)), "longer than 255 bytes"}, // 243 bytes in UTF-8
        {QString(241, u'9'), "longer than 255 bytes"},         // "_" + 241 digits
    };
    for (const auto& [name, problem] : tables) {
        const QString message = ProblemWithTable(name);
        EXPECT_TRUE(message.startsWith(QStringLiteral("Table \"") + name + u'"')) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(problem))) << message.toStdString();
    }
    const std::pair<QString, const char*> databases[] = {
        {QStringLiteral("CON"), "\"CON\" is a device name on Windows"},
        {QStringLiteral("com1"), "\"com1\" is a device name on Windows"},
        {QStringLiteral("Lpt9"), "\"Lpt9\" is a device name on Windows"},
        {QString(252, u'x'), "longer than 255 bytes"},
        {QString(84, QChar(0x5BA2)), "longer than 255 bytes"}, // 252 bytes in UTF-8
    };
    for (const auto& [name, problem] : databases) {
        const QString message = Problem(name, QStringLiteral("T"));
        EXPECT_TRUE(message.startsWith(QStringLiteral("Database \"") + name + u'"')) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(problem))) << message.toStdString();
    }
}

// Characters no file name may hold become "_" in an identifier; a device name inside a longer
// file name ("DZModelCON.pas", "Lpt9_log.dpr") is none.
TEST(OutputNames, TakesNamesThatMerelyMakeUnusualIdentifiers) {
    for (const QString& name : {QStringLiteral("Order Details"),
                                QStringLiteral("客户"),
                                QStringLiteral("Bob's"),
                                QStringLiteral("a.b"),
                                QStringLiteral("CONSOLE"),
                                QStringLiteral("[x]"),
                                QStringLiteral(" lead"),
                                QStringLiteral("a/b"),
                                QStringLiteral("..\\up"),
                                QStringLiteral("T") + QChar(0) + QStringLiteral("x"),
                                QStringLiteral("tab\there"),
                                QStringLiteral("line\r\nbreak"),
                                QStringLiteral("what?"),
                                QStringLiteral("."),
                                QStringLiteral(".."),
                                QStringLiteral("ends."),
                                QStringLiteral("ends "),
                                QStringLiteral("Lpt9.log"),
                                QString(241, u'x'),
                                QString(80, QChar(0x5BA2))}) {
        EXPECT_EQ(ProblemWithTable(name), QString()) << name.toStdString();
        EXPECT_EQ(Problem(name, QStringLiteral("T")), QString()) << name.toStdString();
    }
    EXPECT_EQ(ProblemWithTable(QStringLiteral("CON")), QString());
}

// A database name that would leave the output folder names a project file inside it; one that
// names a device stops the run before anything is written.
TEST(OutputNames, DatabaseNameNamesAProjectFileInTheOutputFolderOrNone) {
    QTemporaryDir dir;
    const QString snapshot = dir.filePath(QStringLiteral("s.json"));
    const auto runWith = [&](const QByteArray& database, const char* layers) {
        QFile file(snapshot);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"database":")" + database + R"(","tables":[]})");
        file.close();
        GenerationRequest request;
        request.source = SnapshotSource{snapshot};
        request.outputFolder = dir.filePath(QStringLiteral("work/out"));
        request.layers = GenerationLayers::Parse(QString::fromUtf8(layers));
        RunGeneration(request);
    };
    try {
        runWith("CON", "model,bll,ui");
        ADD_FAILURE() << "no error";
    } catch (const VorlanError& error) {
        EXPECT_EQ(error.Message(),
                  QStringLiteral("Database \"CON\" cannot name the project file: \"CON\" is a device name on "
                                 "Windows."));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("s.json")});
    // Without the project, the database name names no file.
    runWith("CON", "model");
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("work/out/Model/BaseModel.pas"))));

    runWith("../escape_db", "model,bll,ui");
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("work/out/___escape_db.dpr"))));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("s.json"), QStringLiteral("work")}));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("work"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("out")});
}
