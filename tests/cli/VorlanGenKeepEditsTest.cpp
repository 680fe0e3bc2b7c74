#include "cli/GenProcess.h"
#include "cli/TreeFiles.h"
#include "output/AnsiEncoder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace vorlan;

namespace {

const QByteArray kUsers = R"({ "name": "Users", "primaryKey": "ID", "columns": [
    { "name": "ID", "type": 14, "size": 4 }, { "name": "Name", "type": 1, "size": 50 } )";
const QByteArray kOrders = R"({ "name": "Orders", "primaryKey": "OrderID", "columns": [
    { "name": "OrderID", "type": 14, "size": 4 }, { "name": "Total", "type": 6, "size": 8 } ] })";
const QByteArray kEmail = R"(, { "name": "Email", "type": 1, "size": 80 } )";

QByteArray Shop(bool withEmail, bool withOrders = true) {
    return R"({ "database": "Shop", "tables": [ )" + kUsers + (withEmail ? kEmail : QByteArray()) + "] } " +
           (withOrders ? ", " + kOrders : QByteArray()) + " ] }";
}

// The user's edits: one in a form unit, one in an entity unit, each a few lines from where a new
// column changes them.
const QByteArray kFormLine = "  {PrivateFunction}\r\n";
const QByteArray kFormEdit = "  {PrivateFunction}\r\n    FCount: Integer;\r\n";
const QByteArray kModelLine = "Uses SysUtils,Classes,DB,BaseModel;\r\n";
const QByteArray kModelEdit = "Uses SysUtils,Classes,DB,BaseModel,Math;\r\n";
// A line the new column's field is added right after.
const QByteArray kNameField = "  FName:TDZModel;\r\n";
const QByteArray kNameFieldEdit = "  FName:TDZModel; // mine\r\n";

} // namespace

// A snapshot of two tables and, in "out", the tree a run keeping edits makes of it.
class VorlanGenKeepEdits : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        FSnapshot = FDir.filePath(QStringLiteral("shop.json"));
        ASSERT_NO_FATAL_FAILURE(WriteBytes(FSnapshot, Shop(false)));
        FOut = FDir.filePath(QStringLiteral("out"));
        const GenRun run = Gen({QStringLiteral("--keep-edits")});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    }

    GenRun Gen(const QStringList& options) {
        return VorlanGen(QStringList{QStringLiteral("--snapshot"), FSnapshot, QStringLiteral("--out"), FOut} +
                         options);
    }

    QString Out(const char* path) const { return QDir(FOut).filePath(QString::fromLatin1(path)); }

    void Edit(const char* path, const QByteArray& line, const QByteArray& edited) {
        QByteArray bytes = BytesOf(Out(path));
        ASSERT_TRUE(bytes.contains(line)) << path;
        ASSERT_NO_FATAL_FAILURE(WriteBytes(Out(path), bytes.replace(line, edited)));
    }

    QTemporaryDir FDir;
    QString FSnapshot, FOut;
};

TEST_F(VorlanGenKeepEdits, KeepsTheEditsAndAddsTheNewColumn) {
    ASSERT_NO_FATAL_FAILURE(Edit("UnitAddUsers.pas", kFormLine, kFormEdit));
    ASSERT_NO_FATAL_FAILURE(Edit("Model/DZModelUsers.pas", kModelLine, kModelEdit));
    ASSERT_NO_FATAL_FAILURE(WriteBytes(FSnapshot, Shop(true)));

    const GenRun check = Gen({QStringLiteral("--keep-edits"), QStringLiteral("--check")});
    EXPECT_EQ(check.exitCode, 1) << check.err.toStdString();
    EXPECT_TRUE(check.out.contains(QStringLiteral("merge      Model/DZModelUsers.pas\n")))
        << check.out.toStdString();
    EXPECT_TRUE(check.out.contains(QStringLiteral("merge      UnitAddUsers.pas\n")))
        << check.out.toStdString();
    EXPECT_TRUE(check.out.contains(QStringLiteral("write      Bll/BLLUsers.pas\n")))
        << check.out.toStdString();

    const GenRun run = Gen({QStringLiteral("--keep-edits")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray form = BytesOf(Out("UnitAddUsers.pas"));
    const QByteArray model = BytesOf(Out("Model/DZModelUsers.pas"));
    EXPECT_TRUE(form.contains(kFormEdit) && form.contains("lbledtEmail")) << form.toStdString();
    EXPECT_TRUE(model.contains(kModelEdit) && model.contains("Property Email:TDZModel"))
        << model.toStdString();
    EXPECT_TRUE(BytesOf(Out("Bll/BLLUsers.pas")).contains("Select ID,Name,Email From Users"));

    // The merged files count as edited, not as conflicting, from now on.
    const GenRun again = Gen({QStringLiteral("--keep-edits"), QStringLiteral("--check")});
    EXPECT_EQ(again.exitCode, 0) << again.out.toStdString();
    EXPECT_EQ(again.out.toStdString(), "");
}

TEST_F(VorlanGenKeepEdits, SameLineChangedOnBothSidesConflicts) {
    ASSERT_NO_FATAL_FAILURE(Edit("Model/DZModelUsers.pas", kNameField, kNameFieldEdit));
    ASSERT_NO_FATAL_FAILURE(WriteBytes(FSnapshot, Shop(true)));

    const GenRun check = Gen({QStringLiteral("--keep-edits"), QStringLiteral("--check")});
    EXPECT_EQ(check.exitCode, 3);
    EXPECT_TRUE(check.out.contains(QStringLiteral("conflict   Model/DZModelUsers.pas\n")))
        << check.out.toStdString();

    const GenRun run = Gen({QStringLiteral("--keep-edits")});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains(QStringLiteral("conflict   Model/DZModelUsers.pas\n")))
        << run.err.toStdString();
    const QByteArray model = BytesOf(Out("Model/DZModelUsers.pas"));
    EXPECT_TRUE(model.contains("<<<<<<< generated\r\n" + kNameField + "  FEmail:TDZModel;\r\n=======\r\n" +
                               kNameFieldEdit + ">>>>>>> edited\r\n"))
        << model.toStdString();
    // What was generated is kept until the markers are resolved: the resolution is its edit.
    EXPECT_TRUE(BytesOf(Out(".vorlan/conflict/Model/DZModelUsers.pas")).contains("FEmail:TDZModel;"));
    // The other files went on as usual.
    EXPECT_TRUE(BytesOf(Out("Bll/BLLUsers.pas")).contains("Select ID,Name,Email From Users"));
}

// Each case prepares the folder, then a run keeping edits over the snapshot with the new column.
TEST_F(VorlanGenKeepEdits, DeletedFilesAndLostBases) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        int exitCode;
        std::function<void()> expect;
    };
    const Case cases[] = {
        {"a file deleted by the user is written again",
         [&] { ASSERT_TRUE(QFile::remove(Out("UnitQueryUsers.pas"))); }, 0,
         [&] { EXPECT_TRUE(BytesOf(Out("UnitQueryUsers.pas")).contains("Email")); }},
        // Every file on disk without a record counts as the user's: none is overwritten.
        {"no .vorlan: merged against an empty base",
         [&] {
             ASSERT_TRUE(QDir(Out(".vorlan")).removeRecursively());
             Edit("Model/DZModelUsers.pas", kModelLine, kModelEdit);
         },
         3,
         [&] {
             const QByteArray model = BytesOf(Out("Model/DZModelUsers.pas"));
             EXPECT_TRUE(model.contains(kModelEdit) && model.contains("<<<<<<< generated\r\n") &&
                         model.contains("  FEmail:TDZModel;\r\n"))
                 << model.toStdString();
             // The run records what it generated, for the next one.
             EXPECT_TRUE(QFile::exists(Out(".vorlan/written.json")));
             EXPECT_TRUE(QFile::exists(Out(".vorlan/model.json")));
         }},
        // The record of the last run rebuilds the base of an edited file: a clean merge.
        {"the record rebuilds the base",
         [&] {
             ASSERT_TRUE(QDir(Out(".vorlan/base")).removeRecursively());
             Edit("Model/DZModelUsers.pas", kModelLine, kModelEdit);
         },
         0,
         [&] {
             const QByteArray model = BytesOf(Out("Model/DZModelUsers.pas"));
             EXPECT_TRUE(model.contains(kModelEdit) && model.contains("  FEmail:TDZModel;\r\n") &&
                         !model.contains("<<<<<<<"))
                 << model.toStdString();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(FOut).removeRecursively());
        ASSERT_NO_FATAL_FAILURE(WriteBytes(FSnapshot, Shop(false)));
        ASSERT_EQ(Gen({QStringLiteral("--keep-edits")}).exitCode, 0);
        ASSERT_NO_FATAL_FAILURE(c.prepare());
        ASSERT_NO_FATAL_FAILURE(WriteBytes(FSnapshot, Shop(true)));
        const GenRun run = Gen({QStringLiteral("--keep-edits")});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        c.expect();
    }
}

TEST_F(VorlanGenKeepEdits, GoneTablesFilesAreListedAndLeft) {
    ASSERT_NO_FATAL_FAILURE(WriteBytes(FSnapshot, Shop(false, false)));
    const QByteArray orders = BytesOf(Out("Model/DZModelOrders.pas"));
    // A run of some tables only cannot tell gone files from files of tables left out.
    const GenRun some =
        Gen({QStringLiteral("--keep-edits"), QStringLiteral("--tables"), QStringLiteral("Users")});
    EXPECT_EQ(some.exitCode, 0) << some.err.toStdString();
    EXPECT_FALSE(some.err.contains(QStringLiteral("gone       "))) << some.err.toStdString();

    const GenRun run = Gen({QStringLiteral("--keep-edits")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("gone       Model/DZModelOrders.pas\n")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("gone       UnitAddOrders.pas\n"))) << run.err.toStdString();
    EXPECT_EQ(BytesOf(Out("Model/DZModelOrders.pas")), orders);

    // Listed once; --prune removes those as Vorlan left them and lists the edited ones it keeps.
    const GenRun again = Gen({QStringLiteral("--keep-edits")});
    EXPECT_FALSE(again.err.contains(QStringLiteral("gone       "))) << again.err.toStdString();
    ASSERT_NO_FATAL_FAILURE(Edit("UnitAddOrders.pas", kFormLine, kFormEdit));
    const GenRun pruned = Gen({QStringLiteral("--prune")});
    EXPECT_EQ(pruned.exitCode, 0) << pruned.err.toStdString();
    EXPECT_TRUE(pruned.err.contains(QStringLiteral("removed    Model/DZModelOrders.pas\n")))
        << pruned.err.toStdString();
    EXPECT_TRUE(pruned.err.contains(QStringLiteral("gone       UnitAddOrders.pas (edited)\n")))
        << pruned.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Out("Model/DZModelOrders.pas")));
    EXPECT_TRUE(BytesOf(Out("UnitAddOrders.pas")).contains(kFormEdit));
}

// --keep-edits --check --diff shows what the run would write; a run ends with a summary, and
// --diff3 shows the base in the markers.
TEST_F(VorlanGenKeepEdits, PreviewSummaryAndMarkersWithTheBase) {
    ASSERT_NO_FATAL_FAILURE(Edit("Model/DZModelUsers.pas", kNameField, kNameFieldEdit));
    ASSERT_NO_FATAL_FAILURE(Edit("UnitAddUsers.pas", kFormLine, kFormEdit));
    ASSERT_NO_FATAL_FAILURE(WriteBytes(FSnapshot, Shop(true)));
    const GenRun preview =
        Gen({QStringLiteral("--keep-edits"), QStringLiteral("--check"), QStringLiteral("--diff")});
    EXPECT_EQ(preview.exitCode, 3);
    EXPECT_TRUE(preview.out.contains(QStringLiteral("merge      UnitAddUsers.pas\n--- a/UnitAddUsers.pas\n")))
        << preview.out.toStdString();
    EXPECT_TRUE(preview.out.contains(QStringLiteral("+<<<<<<< generated"))) << preview.out.toStdString();

    const GenRun run = Gen({QStringLiteral("--keep-edits"), QStringLiteral("--diff3")});
    EXPECT_EQ(run.exitCode, 3);
    const QByteArray model = BytesOf(Out("Model/DZModelUsers.pas"));
    const qsizetype marker = model.indexOf("<<<<<<< generated");
    ASSERT_GE(marker, 0);
    const int line = int(model.left(marker).count('\n')) + 1;
    EXPECT_TRUE(model.contains("||||||| base\r\n" + kNameField + "=======\r\n")) << model.toStdString();
    EXPECT_TRUE(run.err.contains(
        QStringLiteral("Kept edits: 1 merged, 1 conflicting (Model/DZModelUsers.pas:%1), 0 gone.").arg(line)))
        << run.err.toStdString();
}

// Without --keep-edits a run records what it wrote, so that the first run keeping edits merges; a
// later plain run refuses to replace an edited file (exit code 4) unless --force says so.
TEST_F(VorlanGenKeepEdits, WithoutTheOptionEditsAreNeverReplacedUnasked) {
    ASSERT_TRUE(QDir(FOut).removeRecursively());
    ASSERT_EQ(Gen({}).exitCode, 0);
    ASSERT_NO_FATAL_FAILURE(Edit("Model/DZModelUsers.pas", kModelLine, kModelEdit));
    const QMap<QString, QByteArray> before = TreeBytes(FOut);
    ASSERT_NO_FATAL_FAILURE(WriteBytes(FSnapshot, Shop(true)));
    const GenRun refused = Gen({});
    EXPECT_EQ(refused.exitCode, 4) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(QStringLiteral("Model/DZModelUsers.pas"))) << refused.err.toStdString();
    EXPECT_TRUE(TreeBytes(FOut) == before);

    const GenRun merged = Gen({QStringLiteral("--keep-edits")});
    EXPECT_EQ(merged.exitCode, 0) << merged.err.toStdString();
    const QByteArray model = BytesOf(Out("Model/DZModelUsers.pas"));
    EXPECT_TRUE(model.contains(kModelEdit) && model.contains("  FEmail:TDZModel;\r\n"))
        << model.toStdString();

    // A merged file holds the user's edits: a plain run refuses it too, --force replaces it.
    EXPECT_EQ(Gen({}).exitCode, 4);
    const GenRun forced = Gen({QStringLiteral("--force")});
    EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    EXPECT_FALSE(BytesOf(Out("Model/DZModelUsers.pas")).contains(kModelEdit));
}

TEST_F(VorlanGenKeepEdits, CheckWritesNothing) {
    ASSERT_NO_FATAL_FAILURE(Edit("Model/DZModelUsers.pas", kNameField, kNameFieldEdit));
    ASSERT_TRUE(QFile::remove(Out("UnitQueryUsers.pas")));
    ASSERT_NO_FATAL_FAILURE(WriteBytes(FSnapshot, Shop(true)));
    const QMap<QString, QByteArray> before = TreeBytes(FOut);
    const GenRun check = Gen({QStringLiteral("--keep-edits"), QStringLiteral("--check")});
    EXPECT_EQ(check.exitCode, 3);
    EXPECT_TRUE(check.out.contains(QStringLiteral("write      UnitQueryUsers.pas\n")))
        << check.out.toStdString();
    EXPECT_TRUE(TreeBytes(FOut) == before);
    EXPECT_EQ(
        Gen({QStringLiteral("--keep-edits"), QStringLiteral("--check"), QStringLiteral("--diff")}).exitCode,
        3);
    EXPECT_TRUE(TreeBytes(FOut) == before);
}

// --regenerate takes the schema, tables, layers and code page the last run recorded; options given
// win. A folder without a record has nothing to regenerate with.
TEST_F(VorlanGenKeepEdits, RegenerateTakesTheLastRunsSettings) {
    const GenRun some =
        Gen({QStringLiteral("--tables"), QStringLiteral("Orders"), QStringLiteral("--layers"),
             QStringLiteral("model,bll"), QStringLiteral("--encoding"), QStringLiteral("windows-1252")});
    ASSERT_EQ(some.exitCode, 0) << some.err.toStdString();
    ASSERT_NO_FATAL_FAILURE(WriteBytes(FSnapshot, Shop(true)));
    const QByteArray usersBefore = BytesOf(Out("Model/DZModelUsers.pas"));

    const GenRun again = VorlanGen({QStringLiteral("--out"), FOut, QStringLiteral("--regenerate")});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_TRUE(again.err.contains(QStringLiteral("Loaded 1 table of Shop"))) << again.err.toStdString();
    // Only Orders again: the Users unit keeps the old columns; the project still lists Users.
    EXPECT_EQ(BytesOf(Out("Model/DZModelUsers.pas")), usersBefore);
    EXPECT_TRUE(BytesOf(Out("Shop.dpr")).contains("DZModelUsers in"));

    const GenRun users = VorlanGen({QStringLiteral("--out"), FOut, QStringLiteral("--regenerate"),
                                    QStringLiteral("--tables"), QStringLiteral("Users")});
    EXPECT_EQ(users.exitCode, 0) << users.err.toStdString();
    EXPECT_TRUE(BytesOf(Out("Model/DZModelUsers.pas")).contains("Email"));

    QTemporaryDir empty;
    const GenRun none = VorlanGen({QStringLiteral("--out"), empty.path(), QStringLiteral("--regenerate")});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.contains(QStringLiteral("no record of an earlier run"))) << none.err.toStdString();
}

// A file the user saved as UTF-8 (with a byte-order mark) with LF line ends merges in that form
// and keeps it; one saved as UTF-16 is left, with the reason.
TEST_F(VorlanGenKeepEdits, FilesSavedInAnotherFormMergeInTheirOwn) {
    const AnsiEncoder tree;
    QByteArray form = BytesOf(Out("UnitAddUsers.pas"));
    ASSERT_TRUE(form.contains(kFormLine));
    form.replace(kFormLine, kFormEdit);
    const QString text = tree.Decode(form);
    ASSERT_TRUE(text.contains(QStringLiteral("请自行编写检验过程")));
    WriteBytes(Out("UnitAddUsers.pas"), "\xEF\xBB\xBF" + text.toUtf8().replace("\r\n", "\n"));
    WriteBytes(Out("UnitQueryUsers.pas"), "\xFF\xFE" + QByteArray("u\0n\0i\0t\0", 8));
    ASSERT_NO_FATAL_FAILURE(WriteBytes(FSnapshot, Shop(true)));

    const GenRun run = Gen({QStringLiteral("--keep-edits")});
    EXPECT_EQ(run.exitCode, 3) << run.err.toStdString();
    const QByteArray merged = BytesOf(Out("UnitAddUsers.pas"));
    EXPECT_TRUE(merged.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(merged.contains('\r'));
    const QString mergedText = QString::fromUtf8(merged);
    EXPECT_TRUE(mergedText.contains(QStringLiteral("请自行编写检验过程")) &&
                mergedText.contains(QStringLiteral("lbledtEmail")) &&
                mergedText.contains(QString::fromLatin1(QByteArray(kFormEdit).replace("\r\n", "\n"))))
        << merged.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("unreadable UnitQueryUsers.pas: it is saved as UTF-16")))
        << run.err.toStdString();
}

// A run keeping edits in another code page than the last converts the bases and the edited files
// from the former one: the user's change of a line with a letter both code pages have merges
// cleanly, and the file is in the new code page throughout.
TEST(VorlanGenKeepEditsCodePage, AnotherCodePageConvertsTheBasesAndTheEditedFiles) {
    QTemporaryDir dir;
    const QString snapshot = dir.filePath(QStringLiteral("shop.json"));
    const QString out = dir.filePath(QStringLiteral("out"));
    const auto shop = [](bool withEmail) {
        return QByteArray(
                   R"({ "database": "Shop", "tables": [ { "name": "Users", "primaryKey": "ID", "columns": [
            { "name": "ID", "type": 14, "size": 4, "remark": "Café" }, { "name": "Name", "type": 1, "size": 50 })") +
               (withEmail ? R"(, { "name": "Email", "type": 1, "size": 80 })" : "") + "] } ] }";
    };
    WriteBytes(snapshot, shop(false));
    const QStringList base{QStringLiteral("--snapshot"), snapshot, QStringLiteral("--out"), out};
    ASSERT_EQ(
        VorlanGen(base + QStringList{QStringLiteral("--encoding"), QStringLiteral("windows-1252")}).exitCode,
        0);
    const QString unit = QDir(out).filePath(QStringLiteral("Model/DZModelUsers.pas"));
    QByteArray bytes = BytesOf(unit);
    ASSERT_TRUE(bytes.contains("'Caf\xE9'"));
    WriteBytes(unit, bytes.replace("'Caf\xE9'", "'Caf\xE9 (mine)'"));
    WriteBytes(snapshot, shop(true));

    const GenRun run = VorlanGen(base + QStringList{QStringLiteral("--keep-edits")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray merged = BytesOf(unit);
    EXPECT_TRUE(merged.contains("'Caf\xA8\xA6 (mine)'") && merged.contains("FEmail") &&
                !merged.contains('\xE9'))
        << merged.toStdString();
}
