/*
 * Runs the vorlan-gen program as a separate process through VorlanGen, feeding it snapshot files
 * instead of a live server, and judges each run by its exit code, its stdout and stderr text, and
 * the files it leaves behind. Snapshots are either written on the spot into a QTemporaryDir or
 * taken from the tests' case folders, and output goes into a temporary folder too, so nothing
 * outlives a test. Generated files are compared with expected files or trees through MatchesFile,
 * TreeMatches and FilesBelow. Most failure cases also check that the output folder was never
 * created, because a refused run must write nothing.
 */
#include "cli/GenProcess.h"
#include "support/Golden.h"
#include "support/Version.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorlan;

namespace {
// Returns the full path so the caller can hand it straight to the command line. A failed open is
// only a non-fatal expectation, so the test goes on and the later run reports the unreadable
// snapshot. The QFile is closed when it goes out of scope, which flushes the bytes before the path
// is used.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// A one-table snapshot of database Shop: table Users with the one-column key ID and two columns,
// the second carrying a remark. Several tests share it, and RefusesBadInputAndWritesNothing
// derives a misspelt copy from it by renaming the primaryKey member.
const QByteArray kUsers =
    R"({ "database": "Shop", "tables": [ { "name": "Users", "primaryKey": "ID", "columns": [
    { "name": "ID", "type": 14, "size": 4 }, { "name": "Name", "type": 1, "size": 50, "remark": "User name" } ] } ] })";
} // namespace

TEST(VorlanGen, ModelLayerFromASnapshot) {
    QTemporaryDir dir;
    const QString snapshot = WriteFile(dir, QStringLiteral("users.json"), kUsers);
    const QString out = dir.filePath(QStringLiteral("new/out"));
    // The output path is two folders deep and neither folder exists yet, so the run must create
    // the whole path.
    const GenRun run = VorlanGen({QStringLiteral("--snapshot"), snapshot, QStringLiteral("--out"), out,
                                  QStringLiteral("--layers"), QStringLiteral("model")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(out)) << run.out.toStdString();
    // With only the model layer chosen, Model is the only entry: no project files, since those
    // need both data layers.
    EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Model")});
    const QString expected = QStringLiteral(VORLAN_TESTS_DIR "/cases/model/expected/Model/");
    // Both the table's own unit and the shared BaseModel unit must match the golden files byte for
    // byte.
    for (const QString& unit : {QStringLiteral("DZModelUsers.pas"), QStringLiteral("BaseModel.pas")})
        EXPECT_TRUE(MatchesFile(expected + unit, ReadFileBytes(out + QStringLiteral("/Model/") + unit)));
}

// A snapshot vorlan-gen saved, read again and saved, is the same snapshot: a key of several
// columns and the columns' server facts included.
TEST(VorlanGen, SavedSnapshotReadAndSavedAgainIsTheSame) {
    QTemporaryDir dir;
    // The key lists OrderID before Line while the columns list Line first, so a saved key that
    // kept column order would show up in the check below.
    const QString snapshot = WriteFile(dir, QStringLiteral("in.json"), R"({ "database": "Shop", "tables": [
        { "name": "Lines", "primaryKey": ["OrderID", "Line"], "columns": [
            { "name": "Line", "type": 3, "size": 4, "nullable": false },
            { "name": "OrderID", "type": 3, "size": 4, "nullable": false, "hasDefault": true },
            { "name": "Total", "type": 7, "size": 8, "computed": true } ] },
        { "name": "Users", "primaryKey": "ID", "columns": [ { "name": "ID", "type": 14, "size": 4 } ] } ] })");
    const struct {
        QString input, out, saved;
    } runs[] = {{snapshot, dir.filePath(QStringLiteral("first")), dir.filePath(QStringLiteral("first.json"))},
                {dir.filePath(QStringLiteral("first.json")), dir.filePath(QStringLiteral("second")),
                 dir.filePath(QStringLiteral("second.json"))}};
    // The second run reads what the first saved, so each run's saved file is the next run's input.
    for (const auto& [input, out, saved] : runs) {
        const GenRun run = VorlanGen({QStringLiteral("--snapshot"), input, QStringLiteral("--out"), out,
                                      QStringLiteral("--save-snapshot"), saved});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    }
    const QByteArray first = ReadFileBytes(dir.filePath(QStringLiteral("first.json")));
    // first.json is compared with second.json rather than with in.json, because the hand-written
    // input does not follow the saved layout.
    EXPECT_EQ(ReadFileBytes(dir.filePath(QStringLiteral("second.json"))), first);
    // The last text pins the saved layout: a key of several columns is written as an array, one
    // name per line, indented as shown, in key order.
    for (const char* written :
         {"\"nullable\": false", "\"hasDefault\": true", "\"computed\": true",
          "\"primaryKey\": [\n                \"OrderID\",\n                \"Line\"\n"})
        EXPECT_TRUE(first.contains(written)) << written << "\n" << first.toStdString();
    EXPECT_TRUE(TreeMatches(dir.filePath(QStringLiteral("first")), dir.filePath(QStringLiteral("second"))));
}

TEST(VorlanGen, EncodingOption) {
    QTemporaryDir dir;
    // The remark mixes one character that windows-1252 can hold with one it cannot.
    const QString snapshot = WriteFile(dir, QStringLiteral("s.json"), R"({ "database": "D", "tables": [
        { "name": "T", "columns": [ { "name": "C", "type": 1, "remark": "é姓" } ] } ] })");
    const GenRun run = VorlanGen({QStringLiteral("--snapshot"), snapshot, QStringLiteral("--out"), dir.path(),
                                  QStringLiteral("--layers"), QStringLiteral("model"),
                                  QStringLiteral("--encoding"), QStringLiteral("windows-1252")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The é becomes the single byte 0xE9 and the character outside the code page becomes '?', and
    // the line ends in CR LF.
    EXPECT_TRUE(ReadFileBytes(dir.filePath(QStringLiteral("Model/DZModelT.pas")))
                    .contains("  FC.Remark:='\xe9?';\r\n"));
}

TEST(VorlanGen, RefusesBadInputAndWritesNothing) {
    QTemporaryDir dir;
    const QString good = WriteFile(dir, QStringLiteral("good.json"), kUsers);
    const QString bad = WriteFile(dir, QStringLiteral("bad.json"), R"({ "database": "D", "tables": [
        { "name": "T", "columns": [ { "name": "C", "type": 99 } ] } ] })");
    const QString misspelt = WriteFile(dir, QStringLiteral("misspelt.json"),
                                       QByteArray(kUsers).replace("primaryKey", "primarykey"));
    const QString out = dir.filePath(QStringLiteral("out"));
    struct Case {
        QStringList arguments;
        const char* message;
    };
    // One case per kind of bad input: an unknown type code, a missing snapshot, an unknown layer
    // in a list, an unknown code page, no --out at all, and a misspelt member, which gets a
    // suggestion naming the file and table.
    const Case cases[] = {
        {{QStringLiteral("--snapshot"), bad, QStringLiteral("--out"), out},
         "table \"T\", column \"C\": type code 99"},
        {{QStringLiteral("--snapshot"), dir.filePath(QStringLiteral("missing.json")), QStringLiteral("--out"),
          out},
         "Cannot read the snapshot"},
        {{QStringLiteral("--snapshot"), good, QStringLiteral("--out"), out, QStringLiteral("--layers"),
          QStringLiteral("model,forms")},
         "Unknown layer \"forms\""},
        {{QStringLiteral("--snapshot"), good, QStringLiteral("--out"), out, QStringLiteral("--encoding"),
          QStringLiteral("klingon")},
         "Unknown code page"},
        {{QStringLiteral("--snapshot"), good}, "--out"},
        {{QStringLiteral("--snapshot"), misspelt, QStringLiteral("--out"), out},
         "misspelt.json, table \"Users\": unknown member \"primarykey\"; did you mean \"primaryKey\"?"},
    };
    // Every case shares the same out path, so a run that wrote anything would also be caught by
    // the cases after it.
    for (const Case& c : cases) {
        const GenRun run = VorlanGen(c.arguments);
        EXPECT_NE(run.exitCode, 0) << c.message;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out)) << c.message;
    }
}

TEST(VorlanGen, UnwritableOutputFolderFailsWithTheSystemsText) {
    QTemporaryDir dir;
    const QString snapshot = WriteFile(dir, QStringLiteral("users.json"), kUsers);
    // A plain file stands where a folder is needed, so the folder below it cannot be created.
    const QString blocker = WriteFile(dir, QStringLiteral("file"), "not a folder");
    const GenRun run =
        VorlanGen({QStringLiteral("--snapshot"), snapshot, QStringLiteral("--out"),
                   blocker + QStringLiteral("/out"), QStringLiteral("--layers"), QStringLiteral("model")});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Cannot create the folder"))) << run.err.toStdString();
    // Either system text is accepted, since the error text reported for a path through a plain
    // file differs between platforms.
    EXPECT_TRUE(run.err.contains(QStringLiteral("Not a directory")) ||
                run.err.contains(QStringLiteral("File exists")))
        << run.err.toStdString();
}

TEST(VorlanGen, LayersDecideWhichFilesAreWritten) {
    const QStringList model{QStringLiteral("Model/BaseModel.pas"), QStringLiteral("Model/DZModelUsers.pas")};
    const QStringList bll{QStringLiteral("Bll/BLLUsers.pas")};
    const QStringList project{QStringLiteral("Mainunit.dfm"), QStringLiteral("Mainunit.pas"),
                              QStringLiteral("Shop.dpr")};
    const QStringList ui{QStringLiteral("DMUnit.dfm"),          QStringLiteral("DMUnit.pas"),
                         QStringLiteral("UnitAddUsers.dfm"),    QStringLiteral("UnitAddUsers.pas"),
                         QStringLiteral("UnitModiFyUsers.dfm"), QStringLiteral("UnitModiFyUsers.pas"),
                         QStringLiteral("UnitQueryUsers.dfm"),  QStringLiteral("UnitQueryUsers.pas")};
    // Each case gives the exact set of files a choice of layers writes; the Mainunit pair and
    // Shop.dpr appear only when model and bll are chosen together.
    const std::pair<const char*, QStringList> cases[] = {
        {"bll", bll},
        {"ui", ui},
        {"model,bll", model + bll + project}, // the project needs both data layers
        {"ui,model", model + ui},
        {"model,bll,ui", model + bll + project + ui},
    };
    for (const auto& [layers, expected] : cases) {
        QTemporaryDir dir;
        const QString snapshot = WriteFile(dir, QStringLiteral("users.json"), kUsers);
        const QString out = dir.filePath(QStringLiteral("out"));
        const GenRun run = VorlanGen({QStringLiteral("--snapshot"), snapshot, QStringLiteral("--out"), out,
                                      QStringLiteral("--layers"), QString::fromLatin1(layers)});
        ASSERT_EQ(run.exitCode, 0) << layers << ": " << run.err.toStdString();
        // The expected list is built by joining lists that are not in order, so it is sorted
        // before it is compared with FilesBelow's result.
        QStringList sorted = expected;
        sorted.sort();
        EXPECT_EQ(FilesBelow(out), sorted) << layers;
    }
}

TEST(VorlanGen, DemoSchemaGivesTheWholeExpectedTree) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out"));
    // No --layers is given, so the default layers apply and the whole expected tree must match.
    const GenRun run =
        VorlanGen({QStringLiteral("--snapshot"), QStringLiteral(VORLAN_SOURCE_DIR "/examples/demo.json"),
                   QStringLiteral("--out"), out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(TreeMatches(QStringLiteral(VORLAN_TESTS_DIR "/cases/demo/expected"), out));
}

// Only the chosen tables are generated, and the project lists them alone; a pattern that matches no
// table is an error before anything is written.
TEST(VorlanGen, TablesAndExcludeChooseWhatIsGenerated) {
    const QString snapshot = QStringLiteral(VORLAN_TESTS_DIR "/cases/units-names/snapshot.json");
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out"));
    // dbo.customer leaves out only the dbo schema's customer, so the sales schema's table of that
    // name stays in and becomes DZModelSales_Customer.
    const GenRun run = VorlanGen({QStringLiteral("--snapshot"), snapshot, QStringLiteral("--out"), out,
                                  QStringLiteral("--tables"), QStringLiteral("customer,order*"),
                                  QStringLiteral("--exclude"), QStringLiteral("dbo.customer,*_details")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(QDir(out + QStringLiteral("/Model")).entryList(QDir::Files),
              (QStringList{QStringLiteral("BaseModel.pas"), QStringLiteral("DZModelOrder_Details.pas"),
                           QStringLiteral("DZModelSales_Customer.pas")}));
    const QStringList projects = QDir(out).entryList({QStringLiteral("*.dpr")}, QDir::Files);
    ASSERT_EQ(projects.size(), 1);
    const QByteArray project = ReadFileBytes(out + u'/' + projects.front());
    // The project names each chosen unit with its path under Model, joined by a backslash, and a
    // table of the snapshot that was not chosen, TwoIdentity, is absent from it.
    EXPECT_TRUE(project.contains("DZModelSales_Customer in 'Model\\DZModelSales_Customer.pas'"))
        << project.data();
    EXPECT_FALSE(project.contains("TwoIdentity"));

    const QString untouched = dir.filePath(QStringLiteral("untouched"));
    // Customer matches but Custmer does not; one pattern that matches nothing fails the whole run
    // with exit 1, and the untouched folder is never created.
    const GenRun mistyped =
        VorlanGen({QStringLiteral("--snapshot"), snapshot, QStringLiteral("--out"), untouched,
                   QStringLiteral("--tables"), QStringLiteral("Customer,Custmer")});
    EXPECT_EQ(mistyped.exitCode, 1);
    EXPECT_TRUE(mistyped.err.contains(QStringLiteral("\"Custmer\" matches no table")))
        << mistyped.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(untouched));
}

// Blanks around the commas of a pattern list are no part of a pattern; progress counts the tables
// loaded, one in the singular.
TEST(VorlanGen, PatternListsTakeBlanksAroundCommas) {
    const QString snapshot = QStringLiteral(VORLAN_TESTS_DIR "/cases/units-names/snapshot.json");
    const struct {
        const char* tables;
        const char* exclude;
        QStringList models;
        const char* loaded;
    } cases[] = {
        {" Select ,\tsales.* ",
         nullptr,
         {"DZModelSales_Customer.pas", "DZModelSelect.pas"},
         "Loaded 2 tables of "},
        {"customer, order*",
         "dbo.customer , *_details",
         {"DZModelOrder_Details.pas", "DZModelSales_Customer.pas"},
         "Loaded 2 tables of "},
        {"Select", nullptr, {"DZModelSelect.pas"}, "Loaded 1 table of "},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out"));
        QStringList arguments{QStringLiteral("--snapshot"), snapshot,
                              QStringLiteral("--out"),      out,
                              QStringLiteral("--tables"),   QString::fromUtf8(c.tables)};
        // A null exclude means the option is left off the command line, not given with an empty
        // value.
        if (c.exclude)
            arguments << QStringLiteral("--exclude") << QString::fromUtf8(c.exclude);
        const GenRun run = VorlanGen(arguments);
        ASSERT_EQ(run.exitCode, 0) << c.tables << "\n" << run.err.toStdString();
        EXPECT_EQ(QDir(out + QStringLiteral("/Model")).entryList(QDir::Files),
                  QStringList{QStringLiteral("BaseModel.pas")} + c.models)
            << c.tables;
        // The count reads "2 tables" for two and "1 table" for one, so the text to find includes
        // the word that follows the number.
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.loaded))) << run.err.toStdString();
    }
}

// A choice of tables that cannot be meant is refused before anything is written: a pattern that
// matches nothing, exclusions that leave no table.
TEST(VorlanGen, TableChoiceThatLeavesNoTableIsAnError) {
    const QString snapshot = QStringLiteral(VORLAN_TESTS_DIR "/cases/units-names/snapshot.json");
    const struct {
        QStringList choice;
        const char* message;
    } cases[] = {
        {{"--exclude", "*"},
         "The excluded table patterns (\"*\") leave out every table of the database: no table is left to "
         "generate."},
        {{"--tables", "customer", "--exclude", "*.customer"},
         "The excluded table patterns (\"*.customer\") leave out every table chosen"},
        {{"--tables", "Select, Custmer"}, "The table pattern \"Custmer\" matches no table of the database."},
    };
    // Each choice is run plainly and under --check: a refused choice exits 1 normally but 2 under
    // --check, where 1 means that files would change.
    for (const auto& c : cases) {
        for (const bool check : {false, true}) {
            QTemporaryDir dir;
            const QString out = dir.filePath(QStringLiteral("out"));
            QStringList arguments =
                QStringList{QStringLiteral("--snapshot"), snapshot, QStringLiteral("--out"), out} + c.choice;
            if (check)
                arguments << QStringLiteral("--check");
            const GenRun run = VorlanGen(arguments);
            EXPECT_EQ(run.exitCode, check ? 2 : 1) << c.message;
            EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
            EXPECT_FALSE(QFileInfo::exists(out)) << c.message;
        }
    }
}

TEST(VorlanGen, VersionIsTheProjects) {
    for (const QString& option : {QStringLiteral("--version"), QStringLiteral("-v")}) {
        const GenRun run = VorlanGen({option});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // Both spellings print the same single line on stdout, the program name and kVersion.
        EXPECT_EQ(run.out, QStringLiteral("vorlan-gen %1\n").arg(QLatin1String(kVersion)));
    }
}

// Every option on one line of its own, within 80 columns, and nothing else starting like an option.
TEST(VorlanGen, HelpListsEveryOptionOnALineOfItsOwn) {
    const GenRun run = VorlanGen({QStringLiteral("--help")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList listed;
    for (const QString& line : run.out.split(u'\n')) {
        EXPECT_LE(line.size(), 80) << line.toStdString();
        // A help line counts as an option only if it starts with two blanks, an optional short
        // form such as "-v, ", the long name, which is captured, an optional upper-case argument,
        // then at least two blanks before the text. Lines of any other form are not counted.
        static const QRegularExpression option(
            QStringLiteral("^  (?:-\\w, )?--([a-z0-9-]+)(?: [A-Z]+)? {2,}\\S"));
        if (const auto match = option.match(line); match.hasMatch())
            listed << match.captured(1);
    }
    // The order is compared exactly, so an option added to the help must be added here at the same
    // place.
    EXPECT_EQ(listed,
              (QStringList{"snapshot",      "connection", "database", "list-databases", "table-by-table",
                           "save-snapshot", "out",        "layers",   "encoding",       "tables",
                           "exclude",       "keep-edits", "diff3",    "prune",          "regenerate",
                           "force",         "check",      "diff",     "version",        "help"}));
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage: vorlan-gen "))) << run.out.toStdString();
}

// An option of one value given twice is a mistake on the command line: which one was meant?
TEST(VorlanGen, RepeatedOptionIsAnError) {
    QTemporaryDir dir;
    const QString snapshot = WriteFile(dir, QStringLiteral("users.json"), kUsers);
    const QString out = dir.filePath(QStringLiteral("out"));
    // base already holds --snapshot and --out, so in the first two cases a single further use
    // repeats the option.
    const QStringList base{QStringLiteral("--snapshot"), snapshot, QStringLiteral("--out"), out};
    const struct {
        QStringList repeated;
        const char* option;
    } cases[] = {
        {{"--out", dir.filePath(QStringLiteral("other"))}, "--out"},
        {{"--snapshot", snapshot}, "--snapshot"},
        {{"--layers", "model", "--layers", "bll"}, "--layers"},
        {{"--encoding", "1252", "--encoding", "1252"}, "--encoding"},
        {{"--tables", "Users", "--tables", "Users"}, "--tables"},
        {{"--exclude", "A", "--exclude", "B"}, "--exclude"},
        {{"--save-snapshot", "a.json", "--save-snapshot", "b.json"}, "--save-snapshot"},
        {{"--connection", "x", "--connection", "y"}, "--connection"},
        {{"--database", "x", "--database", "y"}, "--database"},
    };
    for (const auto& c : cases)
        for (const bool check : {false, true}) {
            QStringList arguments = base + c.repeated;
            if (check)
                arguments << QStringLiteral("--check");
            const GenRun run = VorlanGen(arguments);
            EXPECT_EQ(run.exitCode, check ? 2 : 1) << c.option;
            // The whole of stderr is compared, so the message must be the only output on it, with
            // the option named as given.
            EXPECT_EQ(run.err, QStringLiteral("vorlan-gen: %1 is given more than once (see --help)\n")
                                   .arg(QLatin1String(c.option)));
            EXPECT_FALSE(QFileInfo::exists(out)) << c.option;
        }
    // A switch given twice says no more than once.
    const GenRun twice = VorlanGen(base + QStringList{QStringLiteral("--check"), QStringLiteral("--check")});
    EXPECT_EQ(twice.exitCode, 1) << twice.err.toStdString();
    EXPECT_TRUE(twice.out.startsWith(QStringLiteral("added "))) << twice.out.toStdString();
}

// A mistake on the command line is an error; under --check, 2, as 1 there means "files to change".
TEST(VorlanGen, UnknownOptionIsAnError) {
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    // An unknown option exits 1 on its own and 2 when --check is also on the line; --out with no
    // value after it is a command-line mistake with exit 1.
    for (const Case& c : {Case{{QStringLiteral("--colour")}, 1},
                          Case{{QStringLiteral("--check"), QStringLiteral("--colour")}, 2},
                          Case{{QStringLiteral("--out")}, 1}}) {
        const GenRun run = VorlanGen(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("vorlan-gen: "))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("--help"))) << run.err.toStdString();
        // A command-line mistake writes only to stderr: the prefix, the problem and a pointer to
        // --help.
        EXPECT_TRUE(run.out.isEmpty());
    }
}
