#include "job/EmitFiles.h"
#include "model/FieldType.h"
#include "model/Table_Model.h"
#include "output/FolderWriter.h"
#include "snapshot/Snapshot.h"
#include "support/TableFixture.h"
#include "units/KeyExpressions.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorlan;

// The generated entity and logic units must compile. Free Pascal in Delphi mode stands in for the
// Delphi compiler; ADODB.pas beside this file stands in for the ADO components.
namespace {
constexpr int kFpcTimeoutMs = 120000;

struct FpcResult {
    bool ran = false;
    int exitCode = -1;
    QString output;
};

FpcResult RunFpc(const QString& fpc, const QString& unit, const QString& modelFolder,
                 const QString& unitsFolder) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(
        fpc, {QStringLiteral("-Mdelphi"), QStringLiteral("-vew"), QStringLiteral("-Fu") + modelFolder,
              QStringLiteral("-Fu" VORLAN_TESTS_DIR "/compile"), QStringLiteral("-FU") + unitsFolder, unit});
    FpcResult result;
    if (!process.waitForStarted()) {
        result.output = process.errorString();
        return result;
    }
    if (!process.waitForFinished(kFpcTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.output =
            QStringLiteral("fpc did not finish in time\n") + QString::fromLocal8Bit(process.readAll());
        return result;
    }
    result.ran = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

bool HasErrorLine(const QString& output) {
    for (const QString& line : output.split(u'\n'))
        if (line.contains(QStringLiteral("Error:")) || line.contains(QStringLiteral("Fatal:")))
            return true;
    return false;
}

// Writes the entity and logic units of the database into a fresh folder and compiles each one, the
// base unit first.
void ExpectUnitsCompile(TDDatabase& database) {
    const QString fpc = QStandardPaths::findExecutable(QStringLiteral("fpc"));
    ASSERT_FALSE(fpc.isEmpty()) << "fpc not found; scripts/setup.sh installs it";
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString gen = out.path() + QStringLiteral("/gen");
    FolderWriter::EnsureFolder(gen);
    FolderWriter writer(gen);
    EmitFiles(database.MakeModelUnit(), AnsiEncoder(), writer);
    EmitFiles(database.MakeBllUnit(), AnsiEncoder(), writer);
    const QString model = out.path() + QStringLiteral("/gen/Model/");
    const QString bll = out.path() + QStringLiteral("/gen/Bll/");
    const QString units = out.path() + QStringLiteral("/units");
    ASSERT_TRUE(QDir().mkpath(units));

    QStringList sources{model + QStringLiteral("BaseModel.pas")};
    for (const TDTable* table : database.Tables()) {
        sources << model + QStringLiteral("DZModel") + table->Tablename() + QStringLiteral(".pas");
        sources << bll + QStringLiteral("BLL") + table->Tablename() + QStringLiteral(".pas");
    }
    for (const QString& source : sources) {
        ASSERT_TRUE(QFileInfo::exists(source)) << source.toStdString();
        const FpcResult result = RunFpc(fpc, source, model, units);
        EXPECT_TRUE(result.ran && result.exitCode == 0 && !HasErrorLine(result.output))
            << QFileInfo(source).fileName().toStdString() << " (exit " << result.exitCode << "):\n"
            << result.output.toStdString();
    }
}

} // namespace

TEST(FpcCompile, DemoSchemaUnits) {
    auto database = Snapshot::Load(QStringLiteral(VORLAN_SOURCE_DIR "/examples/demo.json"));
    ExpectUnitsCompile(*database);
}

// One table per key type code, keyed on that column alone. Codes whose parameter type is no Object
// Pascal type are left out: their units cannot compile whatever the rest of the text is.
TEST(FpcCompile, EveryKeyKindUnits) {
    const QStringList notPascalTypes{QStringLiteral("Float"), QStringLiteral("Blob"), QStringLiteral("Memo"),
                                     QStringLiteral("Graphic"), QStringLiteral("TsqlTimeStamp")};
    TDDatabase database(QStringLiteral("Keys"));
    int tables = 0;
    for (int code = 0; code < FieldType::Count; ++code) {
        if (notPascalTypes.contains(GetPasTypeName(quint8(code))))
            continue;
        const QString key = QStringLiteral("K") + QString::number(code);
        AddFixtureTable(database, QStringLiteral("Key") + FieldType::Name(code).mid(2),
                        {{key, quint8(code), {}, true}, {QStringLiteral("Note"), FieldType::ftString, {}}});
        ++tables;
    }
    EXPECT_EQ(tables, FieldType::Count - notPascalTypes.size());
    // Two keys of different Pascal types, no key, no column.
    AddFixtureTable(database, QStringLiteral("TwoKeys"),
                    {{QStringLiteral("ID"), FieldType::ftAutoInc, {}},
                     {QStringLiteral("Code"), FieldType::ftString, {}, true},
                     {QStringLiteral("Qty"), FieldType::ftInteger, {}},
                     {QStringLiteral("Price"), FieldType::ftCurrency, {}},
                     {QStringLiteral("Note"), FieldType::ftMemo, {}},
                     {QStringLiteral("Shipped"), FieldType::ftDate, {}}});
    AddFixtureTable(database, QStringLiteral("NoKey"), {{QStringLiteral("Level"), FieldType::ftInteger, {}}});
    AddFixtureTable(database, QStringLiteral("NoColumn"), {});
    ExpectUnitsCompile(database);
}
