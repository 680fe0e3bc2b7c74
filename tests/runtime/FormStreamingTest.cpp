#include "compile/CompileCases.h"
#include "runtime/RuntimeProject.h"
#include "snapshot/Snapshot.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace vorlan;

// Every form of a generated project and its data module are created as the project creates them,
// each reading its .dfm: a component class, property, event handler or component reference that a
// .dfm names and the program lacks fails the run. A table whose identifiers Free Pascal does not
// take is left out with its forms, and then the main form, which uses every query form.
namespace {
// A program that creates the forms and data module and prints how many the application owns.
struct StreamingProgram {
    QByteArray text;
    int created;
};

StreamingProgram MakeStreamingProgram(const TDDatabase& database) {
    QStringList uses{QStringLiteral("Forms"), QStringLiteral("DMUnit")};
    QStringList forms;
    bool whole = true;
    for (const TDTable* table : database.Tables()) {
        if (!FpcTakesIdentifiers(*table)) {
            whole = false;
            continue;
        }
        for (const QString& kind :
             {QStringLiteral("Add"), QStringLiteral("ModiFy"), QStringLiteral("Query")}) {
            uses << QStringLiteral("Unit") + kind + table->Ident();
            forms << QStringLiteral("Form") + kind + table->Ident();
        }
    }
    QStringList creations;
    if (whole) {
        uses << QStringLiteral("Mainunit");
        creations << QStringLiteral("TForm1, Form1");
    }
    creations << QStringLiteral("TDataModule1, DataModule1");
    for (const QString& form : forms)
        creations << u'T' + form + QStringLiteral(", ") + form;
    QString text = QStringLiteral("program StreamForms;\nuses\n  %1;\nbegin\n  Application.Initialize;\n")
                       .arg(uses.join(QStringLiteral(",\n  ")));
    for (const QString& creation : creations)
        text += QStringLiteral("  Application.CreateForm(%1);\n").arg(creation);
    text += QStringLiteral("  WriteLn('created ', Application.ComponentCount);\n  Application.Run;\nend.\n");
    return {text.toLatin1(), int(creations.size())};
}
} // namespace

class GoldenCaseForms : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenCaseForms, StreamEveryDfm) {
    const QString snapshot = QStringLiteral(VORLAN_TESTS_DIR "/cases/") + QString::fromStdString(GetParam()) +
                             QStringLiteral("/snapshot.json");
    const auto database = Snapshot::Load(snapshot);
    RuntimeProject project(snapshot);
    ASSERT_TRUE(project.Ready()) << project.Error().toStdString();
    const StreamingProgram program = MakeStreamingProgram(*database);
    const int created = program.created;
    const FpcResult run = project.CompileAndRun(QStringLiteral("StreamForms"), program.text);
    EXPECT_TRUE(run.ran && run.exitCode == 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("created %1\n").arg(created))) << run.output.toStdString();
    // When every table's forms were created, every .dfm of the tree was read.
    if (created == 2 + 3 * int(database->Tables().size())) {
        EXPECT_EQ(QDir(project.Generated()).entryList({QStringLiteral("*.dfm")}, QDir::Files).size(),
                  created);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenCaseForms, ::testing::ValuesIn(GoldenCasesWithSnapshot()),
                         CaseTestName);

// A fault planted in a .dfm of the demo fails the creation of its form, saying what is wrong.
TEST(DemoForms, PlantedDfmFaultsFailTheRun) {
    struct Plant {
        const char* what;
        const char* text;
        const char* planted;
        const char* message;
    };
    const Plant plants[] = {
        {"an unknown property", "BevelOuter = bvNone", "BevelOutr = bvNone",
         "Unknown property: \"BevelOutr\""},
        {"an unknown class", ": TDBGrid", ": TDBGrd", "Class \"TDBGrd\" not found"},
        {"a handler the form lacks", "OnClick = btnqueryClick", "OnClick = btnqueryClik",
         "TFormqueryOrders has no published method btnqueryClik"},
        {"an unknown value", "Kind = bkIgnore", "Kind = bkIgnor", "Error reading btnadd.Kind"},
        {"a reference to no component", "DataModule1.con1", "DataModule2.con1",
         "refers to components that do not exist: DataModule2"},
    };
    const QString snapshot = QStringLiteral(VORLAN_TESTS_DIR "/cases/demo/snapshot.json");
    RuntimeProject project(snapshot);
    ASSERT_TRUE(project.Ready()) << project.Error().toStdString();
    const QByteArray program = "program QueryOrders;\nuses Forms, DMUnit, UnitQueryOrders;\nbegin\n"
                               "  Application.CreateForm(TDataModule1, DataModule1);\n"
                               "  Application.CreateForm(TFormQueryOrders, FormQueryOrders);\nend.\n";
    QFile dfm(project.Generated() + QStringLiteral("/UnitQueryOrders.dfm"));
    ASSERT_TRUE(dfm.open(QIODevice::ReadOnly));
    const QByteArray original = dfm.readAll();
    dfm.close();
    for (const Plant& plant : plants) {
        SCOPED_TRACE(plant.what);
        ASSERT_TRUE(original.contains(plant.text));
        ASSERT_TRUE(dfm.open(QIODevice::WriteOnly | QIODevice::Truncate));
        dfm.write(QByteArray(original).replace(plant.text, plant.planted));
        dfm.close();
        const FpcResult run = project.CompileAndRun(QStringLiteral("QueryOrders"), program);
        EXPECT_TRUE(run.ran && run.exitCode != 0) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains(QLatin1String(plant.message))) << run.output.toStdString();
    }
}
