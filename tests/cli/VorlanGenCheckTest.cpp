/*
 * Runs the generator's --check mode as a separate process and asserts on what it reports and on
 * what it leaves behind. The fixture writes a two-table snapshot and generates the default tree
 * into "out". Each test edits that tree, runs with --check (sometimes adding --diff, --layers or
 * --encoding) and checks three things. These are the exit code (0 up to date, 1 differences, 2
 * errors), the stdout listing of "added   " and "changed " lines, and whether TreeBytes of the
 * folder is the same after the run.
 */
#include "cli/GenProcess.h"
#include "cli/TreeFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace vorlan;

namespace {

// Drops only the single empty piece that a trailing line break leaves. For example, "a\nb\n" gives
// {"a","b"}, and "" gives {} because split yields {""}.
QStringList Lines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// An empty array counts as ASCII. Only lines that pass this check are compared exactly, because
// their Latin-1 decoding equals their text.
bool IsAscii(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

// The Orders remark lies outside ASCII, so some generated lines are not plain ASCII, and under
// code page 1252 some output differs from the default.
const QByteArray kShop = R"({ "database": "Shop", "tables": [
    { "name": "Users", "primaryKey": "ID", "columns": [
        { "name": "ID", "type": 14, "size": 4 }, { "name": "Name", "type": 1, "size": 50, "remark": "User name" } ] },
    { "name": "Orders", "primaryKey": "OrderID", "columns": [
        { "name": "OrderID", "type": 14, "size": 4 }, { "name": "Total", "type": 6, "size": 8, "remark": "金额" } ] }
] })";

// Has no line break of its own: appended to a unit that ends in a line break, it becomes a new
// last line with no terminator.
const QString kLocalEdit = QStringLiteral("// local edit");
} // namespace

// A snapshot of two tables and, in "out", the tree a normal run makes of it.
class VorlanGenCheck : public ::testing::Test {
  protected:
    // A fatal failure here skips the test body, so every test starts from a freshly generated
    // "out" built with default options.
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        FSnapshot = FDir.filePath(QStringLiteral("shop.json"));
        ASSERT_NO_FATAL_FAILURE(WriteBytes(FSnapshot, kShop));
        FOut = FDir.filePath(QStringLiteral("out"));
        ASSERT_NO_FATAL_FAILURE(Generate(FOut));
    }

    // Removing first keeps stale files from an earlier case out of the new tree. removeRecursively
    // also succeeds when the folder does not exist yet.
    void Generate(const QString& out, const QStringList& options = {}) {
        ASSERT_TRUE(QDir(out).removeRecursively());
        const GenRun run = VorlanGen(
            QStringList{QStringLiteral("--snapshot"), FSnapshot, QStringLiteral("--out"), out} + options);
        // Any nonzero exit fails the setup and shows the generator's stderr.
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    }

    // Returns the run without checking its exit code, because tests expect 0, 1 or 2. Extra
    // options go after --check.
    GenRun Check(const QString& out, const QStringList& options = {}) {
        return VorlanGen(QStringList{QStringLiteral("--snapshot"), FSnapshot, QStringLiteral("--out"), out,
                                     QStringLiteral("--check")} +
                         options);
    }

    QString Out(const char* path) const { return QDir(FOut).filePath(QString::fromLatin1(path)); }

    // Owns every file the tests create, including the generated trees, and removes them when the
    // fixture is destroyed.
    QTemporaryDir FDir;
    QString FSnapshot, FOut;
};

// Both the plain listing and --diff must stay silent on a tree that matches the snapshot.
TEST_F(VorlanGenCheck, UpToDateTreeGivesExitZeroAndPrintsNothing) {
    for (const QStringList& options : {QStringList{}, QStringList{QStringLiteral("--diff")}}) {
        const GenRun run = Check(FOut, options);
        EXPECT_EQ(run.exitCode, 0) << options.join(' ').toStdString() << run.err.toStdString();
        EXPECT_EQ(run.out.toStdString(), "") << options.join(' ').toStdString();
    }
}

// Each case regenerates the tree, applies one edit, snapshots the folder, runs --check, and checks
// the exit code and the exact listing. It then confirms the folder is byte-for-byte unchanged.
TEST_F(VorlanGenCheck, ListsFilesToAddOrChangeAndWritesNothing) {
    const std::function<void()> changeBll = [&] {
        // Appended with no line break, so the unit's last line grows rather than a line being
        // added.
        AppendBytes(Out("Bll/BLLUsers.pas"), kLocalEdit.toUtf8());
    };
    const std::function<void()> removeModel = [&] {
        // The ASSERT returns only from this lambda; the ASSERT_NO_FATAL_FAILURE at the call site
        // turns it into a stop.
        ASSERT_TRUE(QFile::remove(Out("Model/DZModelUsers.pas")));
    };
    struct Case {
        const char* name;
        std::function<void()> edit;
        int exitCode;
        const char* listed;
    };
    const Case cases[] = {
        {"one file changed", changeBll, 1, "changed Bll/BLLUsers.pas\n"},
        {"one file missing", removeModel, 1, "added   Model/DZModelUsers.pas\n"},
        {"both, in the order they would be written",
         [&] {
             changeBll();
             removeModel();
         },
         1, "added   Model/DZModelUsers.pas\nchanged Bll/BLLUsers.pas\n"},
        // CR LF turned into LF, as some checkouts do, is a change too
        {"line ends only",
         [&] {
             // The generated units use CR LF, so turning every CR LF into LF is the only
             // difference here.
             WriteBytes(Out("Model/BaseModel.pas"),
                        BytesOf(Out("Model/BaseModel.pas")).replace("\r\n", "\n"));
         },
         1, "changed Model/BaseModel.pas\n"},
        {"files no run writes",
         [&] {
             // None of these paths is produced by the generator, not even a Model unit of an
             // unknown table or a file in a new folder, so the check must ignore them all and exit
             // 0.
             WriteBytes(Out("Notes.txt"), "mine\r\n");
             WriteBytes(Out("Model/DZModelGone.pas"), "unit DZModelGone;\r\n");
             ASSERT_TRUE(QDir(FOut).mkpath(QStringLiteral("Old")));
             WriteBytes(Out("Old/UnitAddGone.pas"), "unit UnitAddGone;\r\n");
         },
         0, ""},
    };
    for (const Case& c : cases) {
        // Regenerating inside the loop stops one case's edits from leaking into the next.
        ASSERT_NO_FATAL_FAILURE(Generate(FOut));
        ASSERT_NO_FATAL_FAILURE(c.edit()) << c.name;
        const QMap<QString, QByteArray> before = TreeBytes(FOut);
        const GenRun run = Check(FOut);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.err.toStdString();
        EXPECT_EQ(run.out.toStdString(), c.listed) << c.name;
        // TreeBytes leaves out .vorlan, so this proves the output files are untouched but says
        // nothing about the generator's own records.
        EXPECT_TRUE(TreeBytes(FOut) == before) << c.name << ": --check changed the folder";
    }
}

TEST_F(VorlanGenCheck, DiffFollowsEachListedFile) {
    // The unit's bytes are kept before deleting it so that the expected '+' lines of its diff can
    // be rebuilt.
    const QByteArray model = BytesOf(Out("Model/DZModelUsers.pas"));
    ASSERT_TRUE(QFile::remove(Out("Model/DZModelUsers.pas")));
    // Appending with CR LF makes the edit a whole line, so the diff shows it as one removed line.
    AppendBytes(Out("Bll/BLLUsers.pas"), (kLocalEdit + QStringLiteral("\r\n")).toUtf8());
    const QMap<QString, QByteArray> before = TreeBytes(FOut);

    const GenRun run = Check(FOut, {QStringLiteral("--diff")});
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(TreeBytes(FOut) == before) << "--check --diff changed the folder";

    const QString changed = QStringLiteral("changed Bll/BLLUsers.pas\n");
    // "added" lines are listed before "changed" ones. Splitting at the changed entry separates the
    // two files' diffs, and a position above 0 proves the added section came first.
    const qsizetype split = run.out.indexOf(changed);
    ASSERT_GT(split, 0) << run.out.toStdString();
    const QStringList added = Lines(run.out.left(split));
    const QStringList modified = Lines(run.out.mid(split));

    // The missing file: its line, the headers, then every generated line as an addition.
    ASSERT_GE(added.size(), 4) << run.out.toStdString();
    EXPECT_EQ(added.mid(0, 3), (QStringList{QStringLiteral("added   Model/DZModelUsers.pas"),
                                            QStringLiteral("--- a/Model/DZModelUsers.pas"),
                                            QStringLiteral("+++ b/Model/DZModelUsers.pas")}));
    EXPECT_TRUE(added[3].startsWith(QStringLiteral("@@ "))) << added[3].toStdString();
    // Splitting on LF leaves an empty last piece when the unit ends in a line break. That piece is
    // removed below so each entry is one line.
    QList<QByteArray> modelLines = model.split('\n');
    ASSERT_TRUE(modelLines.last().isEmpty()) << "the unit ends in a line break";
    modelLines.removeLast();
    // After the entry and the two headers comes one hunk header, then one '+' line per unit line.
    // For example, a 30-line unit gives 34 lines in this section.
    ASSERT_EQ(added.size() - 4, modelLines.size()) << run.out.toStdString();
    for (qsizetype i = 0; i < modelLines.size(); ++i) {
        // Every unit line ends in CR LF, and the diff lines carry no CR.
        const QByteArray line = modelLines[i].chopped(1); // its CR
        // Other lines are in the code page, which this program has no decoder for.
        if (IsAscii(line))
            EXPECT_EQ(added[4 + i], QLatin1Char('+') + QString::fromLatin1(line));
        else
            EXPECT_TRUE(added[4 + i].startsWith(QLatin1Char('+'))) << added[4 + i].toStdString();
    }

    // The changed file: its line, the headers, a hunk whose only change takes the local edit out.
    ASSERT_GE(modified.size(), 5) << run.out.toStdString();
    EXPECT_EQ(modified.mid(0, 3), (QStringList{QStringLiteral("changed Bll/BLLUsers.pas"),
                                               QStringLiteral("--- a/Bll/BLLUsers.pas"),
                                               QStringLiteral("+++ b/Bll/BLLUsers.pas")}));
    EXPECT_TRUE(modified[3].startsWith(QStringLiteral("@@ "))) << modified[3].toStdString();
    // The diff runs from the file on disk (a) to the generated text (b). Making the file match the
    // snapshot therefore means removing the local edit, shown as '-'.
    EXPECT_EQ(modified.last(), QLatin1Char('-') + kLocalEdit) << run.out.toStdString();
    // Every line between the hunk header and that last line must be unchanged context, which
    // starts with a space.
    for (const QString& line : modified.mid(4, modified.size() - 5))
        EXPECT_TRUE(line.startsWith(QLatin1Char(' '))) << "not context: " << line.toStdString();
}

TEST_F(VorlanGenCheck, MissingOutputFolderListsEveryFileAsAddedAndIsNotCreated) {
    const QString missing = FDir.filePath(QStringLiteral("none/out"));
    // The output folder's parent does not exist either, so nothing there may be created by the
    // check.
    const GenRun run = Check(missing);
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    QStringList listed;
    for (const QString& line : Lines(run.out)) {
        EXPECT_TRUE(line.startsWith(QStringLiteral("added   "))) << line.toStdString();
        // Removes the 8-character "added   " prefix, leaving the relative path.
        listed << line.mid(8);
    }
    // Sorting makes the list comparable to the QMap keys, which are in the same QString order.
    listed.sort();
    EXPECT_EQ(listed, TreeBytes(FOut).keys());
    EXPECT_FALSE(QFileInfo::exists(FDir.filePath(QStringLiteral("none"))));
}

TEST_F(VorlanGenCheck, ComparesOnlyTheLayersAndCodePageAsked) {
    // The edit is in the bll layer only, so cases that compare other layers must not see it.
    AppendBytes(Out("Bll/BLLUsers.pas"), kLocalEdit.toUtf8());
    const QString model = FDir.filePath(QStringLiteral("model"));
    // A second tree holds only the model layer, written in code page 1252.
    ASSERT_NO_FATAL_FAILURE(Generate(model, {QStringLiteral("--layers"), QStringLiteral("model"),
                                             QStringLiteral("--encoding"), QStringLiteral("windows-1252")}));
    struct Case {
        QString out;
        QStringList options;
        int exitCode;
        const char* listed;
    };
    const Case cases[] = {
        {FOut, {QStringLiteral("--layers"), QStringLiteral("model")}, 0, ""},
        {FOut, {QStringLiteral("--layers"), QStringLiteral("ui,model")}, 0, ""},
        {FOut, {QStringLiteral("--layers"), QStringLiteral("bll")}, 1, "changed Bll/BLLUsers.pas\n"},
        {model,
         {QStringLiteral("--layers"), QStringLiteral("model"), QStringLiteral("--encoding"),
          QStringLiteral("windows-1252")},
         0,
         ""},
        // the Orders remark, "金额", and the base unit's messages are "?" in code page 1252
        {model,
         {QStringLiteral("--layers"), QStringLiteral("model")},
         1,
         "changed Model/BaseModel.pas\nchanged Model/DZModelOrders.pas\n"},
    };
    for (const Case& c : cases) {
        const GenRun run = Check(c.out, c.options);
        // Labels each case by its folder name and options, since two cases share a folder.
        const std::string name =
            (QDir(c.out).dirName() + QLatin1Char(' ') + c.options.join(' ')).toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << name << ": " << run.err.toStdString();
        EXPECT_EQ(run.out.toStdString(), c.listed) << name;
    }
}

TEST_F(VorlanGenCheck, ErrorsGiveExitCodeTwo) {
    const QString plainFile = FDir.filePath(QStringLiteral("file"));
    // A plain file where the output path expects a folder, both as the folder itself and as its
    // parent.
    WriteBytes(plainFile, "not a folder");
    const QString blocked = FDir.filePath(QStringLiteral("blocked"));
    // mkpath makes a directory where the unit Model/BaseModel.pas would be, so reading that file
    // fails.
    ASSERT_TRUE(QDir(blocked).mkpath(QStringLiteral("Model/BaseModel.pas")));
    const QString bad = FDir.filePath(QStringLiteral("bad.json"));
    // The column's type code is one the generator rejects, and the message names it.
    WriteBytes(
        bad,
        R"({ "database": "D", "tables": [ { "name": "T", "columns": [ { "name": "C", "type": 99 } ] } ] })");
    // Several cases point at FOut with a bad snapshot or option, and none of them may touch it.
    const QMap<QString, QByteArray> before = TreeBytes(FOut);

    struct Case {
        const char* name;
        QStringList arguments;
        const char* message;
    };
    const Case cases[] = {
        {"output folder below a plain file",
         {QStringLiteral("--snapshot"), FSnapshot, QStringLiteral("--out"),
          plainFile + QStringLiteral("/out")},
         "Cannot read"},
        {"output folder that is a plain file",
         {QStringLiteral("--snapshot"), FSnapshot, QStringLiteral("--out"), plainFile},
         "Cannot read"},
        {"a folder where a generated file goes",
         {QStringLiteral("--snapshot"), FSnapshot, QStringLiteral("--out"), blocked},
         "Cannot read"},
        {"bad snapshot", {QStringLiteral("--snapshot"), bad, QStringLiteral("--out"), FOut}, "type code 99"},
        {"missing snapshot",
         {QStringLiteral("--snapshot"), FDir.filePath(QStringLiteral("missing.json")),
          QStringLiteral("--out"), FOut},
         "Cannot read the snapshot"},
        {"unknown layer",
         {QStringLiteral("--snapshot"), FSnapshot, QStringLiteral("--out"), FOut, QStringLiteral("--layers"),
          QStringLiteral("model,forms")},
         "Unknown layer"},
        {"unknown code page",
         {QStringLiteral("--snapshot"), FSnapshot, QStringLiteral("--out"), FOut,
          QStringLiteral("--encoding"), QStringLiteral("klingon")},
         "Unknown code page"},
    };
    for (const Case& c : cases) {
        // Each error must give exit code 2 and its message both with and without --diff.
        for (const QStringList& options : {QStringList{}, QStringList{QStringLiteral("--diff")}}) {
            const GenRun run = VorlanGen(c.arguments + QStringList{QStringLiteral("--check")} + options);
            EXPECT_EQ(run.exitCode, 2) << c.name << ' ' << options.join(' ').toStdString();
            EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message)))
                << c.name << ": " << run.err.toStdString();
        }
    }
    EXPECT_TRUE(TreeBytes(FOut) == before) << "a failed --check changed the folder";
    EXPECT_TRUE(QFileInfo(plainFile).isFile());
    // TreeBytes lists files only, so the directory made by mkpath does not count, and an empty key
    // list means the check wrote no file there.
    EXPECT_EQ(TreeBytes(blocked).keys(), QStringList());
}

// Unlike the errors above, --diff without --check exits with 1 and names --check on stderr.
TEST_F(VorlanGenCheck, DiffWithoutCheckIsRefusedAndWritesNothing) {
    const QString fresh = FDir.filePath(QStringLiteral("fresh"));
    const GenRun run = VorlanGen(
        {QStringLiteral("--snapshot"), FSnapshot, QStringLiteral("--out"), fresh, QStringLiteral("--diff")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("--check"))) << run.err.toStdString();
    // The run is refused before anything is generated, so the output folder is never created.
    EXPECT_FALSE(QFileInfo::exists(fresh));
}
