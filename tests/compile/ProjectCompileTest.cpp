#include "compile/CompileCases.h"
#include "compile/FpcRun.h"
#include "compile/PascalCopies.h"
#include "compile/PascalTextCheck.h"
#include "job/EmitFiles.h"
#include "model/FieldType.h"
#include "model/Table_Model.h"
#include "output/FolderWriter.h"
#include "snapshot/Snapshot.h"
#include "support/TableFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorlan;

// Whole generated projects must compile: entity and logic units, forms, data module, main form and
// project. Free Pascal in Delphi mode stands in for the Delphi compiler, the units under vcl/ for
// the VCL and ADODB.pas for the ADO components: compile-only stand-ins with the documented types,
// so that a call Delphi refuses is refused here too. What it cannot check: the .dfm files (their
// text is compared byte for byte by the golden cases) and the .res file the project names.
namespace {
class GeneratedProject {
  public:
    explicit GeneratedProject(TDDatabase& database) : FDatabase(database) {}

    // Writes the tree, checks its Pascal text, makes the copies and compiles them.
    void Compile() {
        ASSERT_NO_FATAL_FAILURE(Write());
        for (const QString& file : PascalFiles()) {
            QFile source(file);
            ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << file.toStdString();
            const QStringList faults = PascalTextFaults(source.readAll());
            EXPECT_TRUE(faults.isEmpty()) << QDir(Gen()).relativeFilePath(file).toStdString() << ": "
                                          << faults.join(u'\n').toStdString();
        }
        ASSERT_NO_FATAL_FAILURE(Copy());
        const FpcResult result = Build();
        EXPECT_TRUE(Succeeded(result)) << result.output.toStdString();
        for (const QString& unit : FCompiledUnits)
            EXPECT_TRUE(QFileInfo::exists(Out() + u'/' + unit + QStringLiteral(".ppu")))
                << unit.toStdString();
    }

    void Write() {
        FFpc = QStandardPaths::findExecutable(QStringLiteral("fpc"));
        ASSERT_FALSE(FFpc.isEmpty()) << "fpc not found; scripts/setup.sh installs it";
        ASSERT_TRUE(FDir.isValid());
        FolderWriter::EnsureFolder(Gen());
        FolderWriter writer(Gen());
        for (const FileList& files : {FDatabase.MakeModelUnit(), FDatabase.MakeBllUnit(),
                                      FDatabase.MakeDemo(), FDatabase.MakeProjectUnit()})
            EmitFiles(files, AnsiEncoder(), writer);
    }

    void Copy() {
        ASSERT_NO_THROW(CopyPascalSources(Gen(), Src()));
        ASSERT_TRUE(QDir().mkpath(Out()));
    }

    // Compiles the project file, which compiles every unit in the order of their uses. When a
    // table's identifiers are not ASCII, which Free Pascal does not take, the project and main form
    // cannot compile here: a program that uses every other unit stands in for them.
    FpcResult Build() {
        const QList<TDTable*> tables = FDatabase.Tables();
        const bool whole = IsAscii(PascalIdentOfProgram()) &&
                           std::all_of(tables.begin(), tables.end(),
                                       [](TDTable* table) { return FpcTakesIdentifiers(*table); });
        FCompiledUnits = {QStringLiteral("basemodel"), QStringLiteral("dmunit")};
        QStringList uses{QStringLiteral("BaseModel"), QStringLiteral("DMUnit")};
        for (const TDTable* table : tables) {
            if (!FpcTakesIdentifiers(*table))
                continue;
            for (const QString& unit :
                 {QStringLiteral("DZModel"), QStringLiteral("BLL"), QStringLiteral("UnitAdd"),
                  QStringLiteral("UnitModiFy"), QStringLiteral("UnitQuery")}) {
                uses << unit + table->Ident();
                FCompiledUnits << (unit + table->Ident()).toLower();
            }
        }
        QString program;
        if (whole) {
            FCompiledUnits << QStringLiteral("mainunit");
            program = Src() + u'/' + (PascalIdentOfProgram() + QStringLiteral(".dpr")).toLower();
        } else {
            program = Src() + QStringLiteral("/everyunit.dpr");
            QFile file(program);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("program EveryUnit;\nuses\n  %1;\nbegin\nend.\n")
                           .arg(uses.join(QStringLiteral(",\n  ")))
                           .toLatin1());
        }
        return RunFpc(FFpc, program,
                      {QStringLiteral(VORLAN_TESTS_DIR "/compile/vcl"),
                       QStringLiteral(VORLAN_TESTS_DIR "/compile"), Src(), Src() + QStringLiteral("/model"),
                       Src() + QStringLiteral("/bll")},
                      Out(), {QStringLiteral("-FE") + Out()});
    }

    static bool Succeeded(const FpcResult& result) {
        return result.ran && result.exitCode == 0 && !HasErrorLine(result.output);
    }

    QString Src() const { return FDir.path() + QStringLiteral("/src"); }

  private:
    QString Gen() const { return FDir.path() + QStringLiteral("/gen"); }
    QString Out() const { return FDir.path() + QStringLiteral("/out"); }

    // The project file's name: the only .dpr the generator wrote.
    QString PascalIdentOfProgram() const {
        const QStringList projects = QDir(Gen()).entryList({QStringLiteral("*.dpr")}, QDir::Files);
        return projects.isEmpty() ? QString() : QFileInfo(projects.front()).completeBaseName();
    }

    QStringList PascalFiles() const {
        QStringList files;
        QDirIterator it(Gen(), {QStringLiteral("*.pas"), QStringLiteral("*.dpr")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        return files;
    }

    TDDatabase& FDatabase;
    QTemporaryDir FDir;
    QString FFpc;
    QStringList FCompiledUnits;
};

// The key types of the logic units' functions, by field type code: text, whole numbers, a large
// integer, Boolean, reals, money, dates, and a GUID.
constexpr quint8 KeyTypes[] = {
    FieldType::ftString,   FieldType::ftWideString, FieldType::ftGuid,     FieldType::ftSmallint,
    FieldType::ftInteger,  FieldType::ftWord,       FieldType::ftLargeint, FieldType::ftBoolean,
    FieldType::ftFloat,    FieldType::ftCurrency,   FieldType::ftDate,     FieldType::ftTime,
    FieldType::ftDateTime, FieldType::ftBCD,
};
} // namespace

class GoldenCaseProject : public ::testing::TestWithParam<std::string> {};

// Every golden case, whatever layers it writes, generated whole.
TEST_P(GoldenCaseProject, Compiles) {
    auto database = Snapshot::Load(QStringLiteral(VORLAN_TESTS_DIR "/cases/") +
                                   QString::fromStdString(GetParam()) + QStringLiteral("/snapshot.json"));
    GeneratedProject(*database).Compile();
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenCaseProject, ::testing::ValuesIn(GoldenCasesWithSnapshot()),
                         CaseTestName);

TEST(ProjectCompile, DemoSchema) {
    auto database = Snapshot::Load(QStringLiteral(VORLAN_SOURCE_DIR "/examples/demo.json"));
    GeneratedProject(*database).Compile();
}

// Each key type as a table's only key, beside an identity column, and as the first column of a
// composite key.
TEST(ProjectCompile, EveryKeyType) {
    TDDatabase database(QStringLiteral("Keys"));
    const QString note = QStringLiteral("Note");
    for (const quint8 code : KeyTypes) {
        const QString type = FieldType::Name(code).mid(2);
        AddFixtureTable(database, QStringLiteral("Only") + type,
                        {{QStringLiteral("K"), code, {}, true}, {note, FieldType::ftString, {}}});
        AddFixtureTable(database, QStringLiteral("Identity") + type,
                        {{QStringLiteral("ID"), FieldType::ftAutoInc, {}},
                         {QStringLiteral("K"), code, {}, true},
                         {note, FieldType::ftString, {}}});
        AddFixtureTable(database, QStringLiteral("Composite") + type,
                        {{QStringLiteral("K"), code, {}, true},
                         {QStringLiteral("Line"), FieldType::ftInteger, {}, true},
                         {QStringLiteral("At"), FieldType::ftDateTime, {}}});
    }
    GeneratedProject(database).Compile();
}

// Every column type the catalog gives, in a table keyed by a bigint identity and in one without a
// key: columns of bytes get no edit, the others edits or pickers, the identity key is an Int64.
TEST(ProjectCompile, EveryColumnTypeWithABigintIdentityAndWithoutKey) {
    using namespace FieldType;
    QList<FixtureColumn> columns;
    for (const quint8 code :
         {ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat, ftCurrency, ftBCD, ftDate, ftTime,
          ftDateTime, ftBytes, ftVarBytes, ftBlob, ftMemo, ftWideString, ftLargeint, ftVariant, ftGuid})
        columns.append({QStringLiteral("C") + FieldType::Name(code).mid(2), code, {}});
    TDDatabase database(QStringLiteral("ColumnKinds"));
    AddFixtureTable(database, QStringLiteral("NoKey"), columns);
    columns.prepend({QStringLiteral("ID"), ftAutoInc, {}});
    TDTable* keyed = AddFixtureTable(database, QStringLiteral("BigKey"), columns);
    keyed->Fields().first()->SetSize(8);
    GeneratedProject(database).Compile();
}

// 200 tables with long names: the main form's uses list runs over many lines; long names, a name
// of quotes and a long description make string literals that are cut into pieces. (The longest
// names are as long as Free Pascal takes: identifiers up to 127 characters, and a unit's and a
// class's name together in a routine's symbol within 255; Delphi takes longer ones.)
TEST(ProjectCompile, ManyTablesWithLongNames) {
    TDDatabase database(QStringLiteral("Warehouse"));
    const QString longest = QStringLiteral("A").repeated(120);
    AddFixtureTable(database, QStringLiteral("T") + QStringLiteral("b").repeated(89),
                    {{longest, FieldType::ftInteger, {}, true},
                     {QStringLiteral("'").repeated(100), FieldType::ftString, {}},
                     {QStringLiteral("Remark"), FieldType::ftString, QStringLiteral("说明").repeated(1500)}});
    for (int i = 1; i < 200; ++i)
        AddFixtureTable(
            database,
            QStringLiteral("Inventory_Movement_History_Archive_%1_Partitioned_By_Warehouse_And_Month")
                .arg(i, 3, 10, QLatin1Char('0')),
            {{QStringLiteral("Movement_Identifier_Within_Partition"), FieldType::ftLargeint, {}, true},
             {QStringLiteral("Quantity_Moved_In_Base_Unit_Of_Measure"), FieldType::ftFloat,
              QStringLiteral("移动数量").repeated(70)},
             {QStringLiteral("Recorded_At"), FieldType::ftDateTime, {}}});
    GeneratedProject(database).Compile();
}

// The text check finds what Delphi refuses before compiling, in code page 936.
TEST(PascalTextCheck, FindsLongLinesAndLiterals) {
    const QByteArray han("\xC3\xFB"); // 名
    struct Case {
        const char* what;
        QByteArray source;
        qsizetype faults;
    };
    const Case cases[] = {
        {"a line of 1023 characters", QByteArray(1023, 'x'), 0},
        {"a line of 1024 characters", QByteArray(1024, 'x'), 1},
        {"a line of 1023 characters of two bytes", han.repeated(1023) + "\r\n", 0},
        {"a literal of 255 bytes", "X:='" + QByteArray(255, 'a') + "';", 0},
        {"a literal of 256 bytes", "X:='" + QByteArray(255, 'a') + "'#13;", 1},
        {"two bytes a character", "X:='" + han.repeated(128) + "';", 1},
        {"a doubled quote is one byte", "X:='" + QByteArray(254, 'a') + "''';", 0},
        {"pieces joined by +", "X:='" + QByteArray(255, 'a') + "'+\r\n'" + QByteArray(255, 'a') + "';", 0},
        {"a comment is no literal", "//'" + QByteArray(300, 'a') + "'\r\n{'" + QByteArray(300, 'a') + "'}",
         0},
        {"a trail byte like a brace does not end a comment", "{\x81}'" + QByteArray(300, 'a') + "'}", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PascalTextFaults(c.source).size(), c.faults) << c.what;
}

// The stand-ins catch what Delphi refuses: a copy of a generated form with a type error planted in
// it does not compile.
TEST(ProjectCompile, PlantedTypeErrorsAreRefused) {
    struct Plant {
        const char* what;
        const char* line;
        const char* planted;
    };
    const Plant plants[] = {
        {"a number assigned to an edit's text", "  lbledtNote.Text:=VarToStr(Model.Note.Value);",
         "  lbledtNote.Text:=5;"},
        {"a string passed where the logic unit takes an integer", "  if Bll.Update(K,Model) then ",
         "  if Bll.Update(lbledtNote.Text,Model) then "},
    };
    for (const Plant& plant : plants) {
        TDDatabase database(QStringLiteral("Shop"));
        AddFixtureTable(database, QStringLiteral("Items"),
                        {{QStringLiteral("K"), FieldType::ftInteger, {}, true},
                         {QStringLiteral("Note"), FieldType::ftString, {}}});
        GeneratedProject project(database);
        ASSERT_NO_FATAL_FAILURE(project.Write());
        ASSERT_NO_FATAL_FAILURE(project.Copy());
        QFile form(project.Src() + QStringLiteral("/unitmodifyitems.pas"));
        ASSERT_TRUE(form.open(QIODevice::ReadOnly));
        QByteArray text = form.readAll();
        form.close();
        ASSERT_TRUE(text.contains(plant.line)) << plant.what;
        text.replace(plant.line, plant.planted);
        ASSERT_TRUE(form.open(QIODevice::WriteOnly | QIODevice::Truncate));
        form.write(text);
        form.close();
        const FpcResult result = project.Build();
        EXPECT_FALSE(GeneratedProject::Succeeded(result)) << plant.what;
        EXPECT_TRUE(result.output.contains(QStringLiteral("unitmodifyitems.pas")))
            << result.output.toStdString();
    }
}
