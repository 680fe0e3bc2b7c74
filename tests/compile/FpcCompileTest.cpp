#include "compile/CompileCases.h"
#include "compile/FpcRun.h"
#include "job/EmitFiles.h"
#include "model/FieldType.h"
#include "model/Table_Model.h"
#include "output/FolderWriter.h"
#include "snapshot/Snapshot.h"
#include "support/TableFixture.h"
#include "units/KeyExpressions.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vorlan;

// The generated entity and logic units must compile. Free Pascal in Delphi mode stands in for the
// Delphi compiler; ADODB.pas beside this file stands in for the ADO components.
namespace {
// The entity and logic units of a database written into a fresh folder, each compiled, the base
// unit first; the units of a table whose identifiers Free Pascal does not take are left out.
class GeneratedUnits {
  public:
    explicit GeneratedUnits(TDDatabase& database) : FDatabase(database) {}

    void Compile() {
        FFpc = QStandardPaths::findExecutable(QStringLiteral("fpc"));
        ASSERT_FALSE(FFpc.isEmpty()) << "fpc not found; scripts/setup.sh installs it";
        ASSERT_TRUE(FOut.isValid());
        FolderWriter::EnsureFolder(Gen());
        FolderWriter writer(Gen());
        EmitFiles(FDatabase.MakeModelUnit(), AnsiEncoder(), writer);
        EmitFiles(FDatabase.MakeBllUnit(), AnsiEncoder(), writer);
        ASSERT_TRUE(QDir().mkpath(Units()));
        QStringList sources{Model() + QStringLiteral("BaseModel.pas")};
        for (const TDTable* table : FDatabase.Tables()) {
            if (!FpcTakesIdentifiers(*table))
                continue;
            sources << Model() + QStringLiteral("DZModel") + table->Ident() + QStringLiteral(".pas");
            sources << Gen() + QStringLiteral("/Bll/BLL") + table->Ident() + QStringLiteral(".pas");
        }
        for (const QString& source : sources) {
            ASSERT_TRUE(QFileInfo::exists(source)) << source.toStdString();
            ExpectCompiles(source);
        }
    }

    // Compiles a program that uses the units, with the heap trace that reports unfreed blocks at its
    // end, runs it and returns its output followed by that report.
    QString CompileAndRun(const QString& name, const QByteArray& text) {
        const QString source = FOut.filePath(name + QStringLiteral(".dpr"));
        QFile file(source);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        ExpectCompiles(source, {QStringLiteral("-gh"), QStringLiteral("-FE") + Units()});
        const QString heapReport = FOut.filePath(name + QStringLiteral(".heap"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HEAPTRC"), QStringLiteral("log=") + heapReport);
        const FpcResult run = RunProgram(Units() + u'/' + name, {}, environment);
        EXPECT_TRUE(run.ran && run.exitCode == 0) << run.output.toStdString();
        QFile report(heapReport);
        EXPECT_TRUE(report.open(QIODevice::ReadOnly)) << "no heap report";
        return run.output + QString::fromLocal8Bit(report.readAll());
    }

  private:
    QString Gen() const { return FOut.path() + QStringLiteral("/gen"); }
    QString Model() const { return Gen() + QStringLiteral("/Model/"); }
    QString Units() const { return FOut.path() + QStringLiteral("/units"); }

    void ExpectCompiles(const QString& source, const QStringList& options = {}) {
        const FpcResult result = RunFpc(
            FFpc, source, {Model(), Units(), QStringLiteral(VORLAN_TESTS_DIR "/compile")}, Units(), options);
        EXPECT_TRUE(result.ran && result.exitCode == 0 && !HasErrorLine(result.output))
            << QFileInfo(source).fileName().toStdString() << " (exit " << result.exitCode << "):\n"
            << result.output.toStdString();
    }

    TDDatabase& FDatabase;
    QTemporaryDir FOut;
    QString FFpc;
};

void ExpectUnitsCompile(TDDatabase& database) {
    GeneratedUnits(database).Compile();
}

} // namespace

// The entity and logic units of every golden case (tests/cases), whatever layers the case writes.
class GoldenCaseUnits : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenCaseUnits, Compile) {
    auto database = Snapshot::Load(QStringLiteral(VORLAN_TESTS_DIR "/cases/") +
                                   QString::fromStdString(GetParam()) + QStringLiteral("/snapshot.json"));
    ExpectUnitsCompile(*database);
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenCaseUnits, ::testing::ValuesIn(GoldenCasesWithSnapshot()),
                         CaseTestName);

TEST(FpcCompile, DemoSchemaUnits) {
    auto database = Snapshot::Load(QStringLiteral(VORLAN_SOURCE_DIR "/examples/demo.json"));
    ExpectUnitsCompile(*database);
}

// One table per key type code, keyed on that column alone. Codes whose parameter type is no Object
// Pascal type are left out: their units cannot compile whatever the rest of the text is.
TEST(FpcCompile, EveryKeyKindUnits) {
    const QStringList notPascalTypes{QStringLiteral("Blob"), QStringLiteral("Memo"),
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

// Freeing a model and a logic object reaches their destructors: the model's fields, the logic
// object's query and the connection it made are freed, and nothing is left on the heap.
TEST(FpcCompile, GeneratedClassesFreeWhatTheyOwn) {
    TDDatabase database(QStringLiteral("Shop"));
    AddFixtureTable(database, QStringLiteral("Users"),
                    {{QStringLiteral("ID"), FieldType::ftAutoInc, {}},
                     {QStringLiteral("Name"), FieldType::ftString, {}}});
    GeneratedUnits units(database);
    units.Compile();
    const QString output = units.CompileAndRun(QStringLiteral("FreeCheck"), R"(program FreeCheck;
uses ADODB, BaseModel, DZModelUsers, BLLUsers;
var
  Model: TModelUsers;
  Bll: TBLLUsers;
begin
  Model := TModelUsers.Create;
  Model.Free;
  Bll := TBLLUsers.Create('Provider=SQLOLEDB.1');
  Bll.Free;
  WriteLn('live ADO objects: ', LiveObjects);
end.
)");
    EXPECT_TRUE(output.contains(QStringLiteral("live ADO objects: 0"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("\n0 unfreed memory blocks"))) << output.toStdString();
}
