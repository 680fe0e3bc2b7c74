/*
 * Tests TreeComparison. A TreeComparison is built on a root folder, an AnsiEncoder and a flag that
 * asks for diffs. It is then given generated files one at a time through Put, and Differences
 * reports which of them would be added to or changed in that folder. PlaceFile builds the on-disk
 * side inside a QTemporaryDir, and Listed, Show and DiffBody turn results into lines that read
 * plainly when a check fails. The cases cover byte-wise comparison, the order of reports, diff
 * text decoded through the encoder's code page, and errors for paths that exist but cannot be
 * read. They also check the hunks UnifiedDiff builds, with three lines of context around each
 * change.
 */
#include "output/TreeComparison.h"

#include "model/VorlanError.h"
#include "output/AnsiEncoder.h"
#include "output/UnifiedDiff.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace vorlan;

namespace {
// Writes a file below root, making the folders it needs.
void PlaceFile(const QString& root, const QString& path, const QByteArray& bytes) {
    // An ASSERT that fails here returns from this helper only, so the calling test goes on after a
    // failed write.
    const QString full = QDir(root).filePath(path);
    // Creates the parent folder first; for a file directly under root, such as Notes.txt, that
    // folder already exists and mkpath still succeeds.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(full).path())) << path.toStdString();
    QFile file(full);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

// "added <path>" or "changed <path>" for each difference, so that a mismatch reads plainly.
QStringList Listed(const QList<TreeDifference>& differences) {
    QStringList lines;
    // Any kind other than Added is printed as changed.
    for (const TreeDifference& difference : differences)
        lines << (difference.kind == TreeDifference::Kind::Added ? QStringLiteral("added ")
                                                                 : QStringLiteral("changed ")) +
                     difference.path;
    return lines;
}

// Joins on " | " so a whole list fits on one failure line.
std::string Show(const QStringList& lines) {
    return lines.join(QStringLiteral(" | ")).toStdString();
}

// The lines of a diff below its two header lines.
QStringList DiffBody(const QString& diff) {
    // A diff ending in a newline splits with a trailing empty element, which is dropped. For "---
    // a\n+++ b\n@@ x\n y\n" the split gives five items, the empty last one is removed, and mid(2)
    // leaves "@@ x" and " y", so the hunk header is kept.
    QStringList lines = diff.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.mid(2);
}
} // namespace

TEST(TreeComparison, ReportsOnlyFilesToAddOrChangeInTheOrderPut) {
    struct Case {
        const char* path;
        std::optional<QByteArray> onDisk; // nullopt: no such file
        QByteArray generated;
        const char* expected; // nullptr: no difference
    };
    // Each case sets what is on disk and what is generated; only the cases with an expected line
    // may be reported, and in the order of this table.
    const Case cases[] = {
        {"Same.pas", QByteArray("a\r\nb\r\n"), "a\r\nb\r\n", nullptr},
        {"Model/Same.pas", QByteArray("a\r\n"), "a\r\n", nullptr},
        {"Empty.pas", QByteArray(""), "", nullptr},
        {"OneByte.pas", QByteArray("a\r\nb\r\n"), "a\r\nc\r\n", "changed OneByte.pas"},
        // bytes are compared, not lines: other line ends are a change
        {"LfEnds.pas", QByteArray("a\nb\n"), "a\r\nb\r\n", "changed LfEnds.pas"},
        {"NoFinalBreak.pas", QByteArray("a\r\nb"), "a\r\nb\r\n", "changed NoFinalBreak.pas"},
        // one a prefix of the other, both ways
        {"Longer.pas", QByteArray("a\r\n"), "a\r\nb\r\n", "changed Longer.pas"},
        {"Shorter.pas", QByteArray("a\r\nb\r\n"), "a\r\n", "changed Shorter.pas"},
        {"NowEmpty.pas", QByteArray("a\r\n"), "", "changed NowEmpty.pas"},
        {"New.pas", std::nullopt, "a\r\n", "added New.pas"},
        {"NewEmpty.pas", std::nullopt, "", "added NewEmpty.pas"},
        {"Bll/New.pas", std::nullopt, "a\r\n", "added Bll/New.pas"},
        {"NoSuchFolder/Deeper/New.pas", std::nullopt, "a\r\n", "added NoSuchFolder/Deeper/New.pas"},
    };
    // The folder and everything placed in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Cases without onDisk have no file, so they must be reported as added, even under folders
    // that do not exist.
    for (const Case& c : cases)
        if (c.onDisk)
            PlaceFile(dir.path(), QString::fromLatin1(c.path), *c.onDisk);
    // Files of the folder that are not generated are left out of the comparison.
    PlaceFile(dir.path(), QStringLiteral("Notes.txt"), "mine\r\n");
    // This file shares the Model folder with Model/Same.pas but is never Put, so it must not be
    // reported.
    PlaceFile(dir.path(), QStringLiteral("Model/DZModelGone.pas"), "unit DZModelGone;\r\n");

    // False asks for no diffs, which the loop at the end checks.
    TreeComparison comparison(dir.path(), AnsiEncoder(), false);
    QStringList expected;
    // The expected list is built in the same pass as the Puts, so Differences must follow Put
    // order and skip unchanged files.
    for (const Case& c : cases) {
        comparison.Put(QString::fromLatin1(c.path), c.generated);
        if (c.expected)
            expected << QString::fromLatin1(c.expected);
    }
    EXPECT_EQ(Listed(comparison.Differences()), expected) << Show(Listed(comparison.Differences()));
    for (const TreeDifference& difference : comparison.Differences())
        EXPECT_TRUE(difference.diff.isEmpty())
            << "no diffs were asked for: " << difference.path.toStdString();
}

// The file on disk is the "a" side and the generated text the "b" side; CRLF bytes show as plain
// "\n" lines in the diff.
TEST(TreeComparison, ChangedFileDiffRunsFromTheFolderToTheGeneratedText) {
    QTemporaryDir dir;
    PlaceFile(dir.path(), QStringLiteral("Bll/BLLUsers.pas"), "unit BLLUsers;\r\nvar x;\r\nend.\r\n");
    TreeComparison comparison(dir.path(), AnsiEncoder(), true);
    comparison.Put(QStringLiteral("Bll/BLLUsers.pas"), "unit BLLUsers;\r\nvar y;\r\nend.\r\n");
    ASSERT_EQ(comparison.Differences().size(), 1);
    const TreeDifference& difference = comparison.Differences().first();
    EXPECT_EQ(difference.kind, TreeDifference::Kind::Changed);
    EXPECT_EQ(difference.path, QStringLiteral("Bll/BLLUsers.pas"));
    EXPECT_EQ(difference.diff.toStdString(), "--- a/Bll/BLLUsers.pas\n"
                                             "+++ b/Bll/BLLUsers.pas\n"
                                             "@@ -1,3 +1,3 @@\n"
                                             " unit BLLUsers;\n"
                                             "-var x;\n"
                                             "+var y;\n"
                                             " end.\n");
}

// Each case pairs bytes with the text the diff must show for them; only whole removed and added
// lines are checked, not hunk headers.
TEST(TreeComparison, DiffShowsTheTextOfTheEncodersCodePage) {
    struct Case {
        const char* codePage; // nullptr: the encoder's default
        QByteArray onDisk, generated;
        const char *removed, *added;
    };
    const Case cases[] = {
        {nullptr, "ID\r\n\xd0\xd5\xc3\xfb\r\n", "ID\r\n\xd0\xd5\r\n", "-姓名", "+姓"},
        {"windows-1252", "caf\xe9\r\n", "cafe\r\n", "-café", "+cafe"},
    };
    for (const Case& c : cases) {
        // A fresh folder per case keeps each comparison to its own single file.
        QTemporaryDir dir;
        PlaceFile(dir.path(), QStringLiteral("Model/T.pas"), c.onDisk);
        // A null codePage uses the default-constructed encoder.
        const AnsiEncoder encoder = c.codePage ? AnsiEncoder(QString::fromLatin1(c.codePage)) : AnsiEncoder();
        TreeComparison comparison(dir.path(), encoder, true);
        comparison.Put(QStringLiteral("Model/T.pas"), c.generated);
        ASSERT_EQ(comparison.Differences().size(), 1) << c.removed;
        const QStringList body = DiffBody(comparison.Differences().first().diff);
        EXPECT_TRUE(body.contains(QString::fromUtf8(c.removed))) << Show(body);
        EXPECT_TRUE(body.contains(QString::fromUtf8(c.added))) << Show(body);
    }
}

// The root is empty, so the file is added, yet the header still names it on both the "a" and "b"
// sides.
TEST(TreeComparison, AddedFileDiffAddsEveryLine) {
    QTemporaryDir dir;
    TreeComparison comparison(dir.path(), AnsiEncoder(), true);
    comparison.Put(QStringLiteral("Model/New.pas"), "unit New;\r\n\xd0\xd5\xc3\xfb\r\nend.\r\n");
    ASSERT_EQ(comparison.Differences().size(), 1);
    const TreeDifference& difference = comparison.Differences().first();
    EXPECT_EQ(difference.kind, TreeDifference::Kind::Added);
    EXPECT_TRUE(difference.diff.startsWith(QStringLiteral("--- a/Model/New.pas\n+++ b/Model/New.pas\n@@ ")))
        << difference.diff.toStdString();
    const QStringList body = DiffBody(difference.diff);
    // mid(1) skips the "@@" line, whose ranges are checked only for the "@@ " prefix above.
    EXPECT_EQ(body.mid(1),
              (QStringList{QStringLiteral("+unit New;"), QStringLiteral("+姓名"), QStringLiteral("+end.")}))
        << Show(body);
}

// Each root puts something other than a readable file where Put must look, so Put must throw an
// Output error naming "Cannot read" and the file.
TEST(TreeComparison, FileThatExistsButCannotBeReadIsAnError) {
    struct Case {
        const char* name;
        const char* root; // below the temporary folder
        const char* path;
        const char* reason; // nullptr: any
    };
    const Case cases[] = {
        {"a folder in the file's place", "out", "Bll/BLLUsers.pas", nullptr},
        {"a file in a parent folder's place", "out", "Model/DZModelUsers.pas", "Not a directory"},
        {"a root that is a file", "file", "Shop.dpr", "Not a directory"},
    };
    QTemporaryDir dir;
    // Makes a folder where the first case expects a file.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("out/Bll/BLLUsers.pas")));
    // Makes "Model" a file, so the second case's path runs through a file as if it were a folder.
    PlaceFile(dir.path(), QStringLiteral("out/Model"), "a file\r\n");
    // Makes a plain file that the third case uses as its root.
    PlaceFile(dir.path(), QStringLiteral("file"), "a file\r\n");
    for (const Case& c : cases) {
        TreeComparison comparison(dir.filePath(QString::fromLatin1(c.root)), AnsiEncoder(), true);
        try {
            comparison.Put(QString::fromLatin1(c.path), "a\r\n");
            // Reached only if Put returns instead of throwing.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const VorlanError& error) {
            EXPECT_EQ(error.Kind(), ErrorKind::Output) << c.name;
            EXPECT_TRUE(error.Message().contains(QStringLiteral("Cannot read"))) << error.what();
            // Only the last part of the path is checked, so the message may carry the full path.
            EXPECT_TRUE(error.Message().contains(QFileInfo(QString::fromLatin1(c.path)).fileName()))
                << error.what();
            if (c.reason) {
                EXPECT_TRUE(error.Message().contains(QString::fromLatin1(c.reason))) << error.what();
            }
        }
        // A Put that throws leaves no difference behind.
        EXPECT_TRUE(comparison.Differences().isEmpty()) << c.name;
    }
}

TEST(TreeComparison, FileWithoutReadPermissionIsAnError) {
    QTemporaryDir dir;
    PlaceFile(dir.path(), QStringLiteral("Locked.pas"), "a\r\n");
    QFile locked(dir.filePath(QStringLiteral("Locked.pas")));
    // Leaving only the owner's write permission takes away read access.
    ASSERT_TRUE(locked.setPermissions(QFileDevice::WriteOwner));
    // Some users, such as an administrator, can still read the file; the test is then skipped
    // rather than failed.
    if (locked.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this user reads files without read permission";
    TreeComparison comparison(dir.path(), AnsiEncoder(), false);
    try {
        comparison.Put(QStringLiteral("Locked.pas"), "a\r\n");
        ADD_FAILURE() << "no error";
    } catch (const VorlanError& error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("Cannot read"))) << error.what();
    }
}

// UnifiedDiff compares lines, not line ends: LF, CRLF, a bare CR and a missing final break all
// give an empty result.
TEST(UnifiedDiff, SameLinesGiveNoDiff) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"姓名\r\n", "姓名\r\n"},
        // only the line breaks differ
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\rb", "a\r\nb\r\n"},
        {"a\r\nb", "a\r\nb\r\n"},
    };
    for (const auto& [before, after] : cases)
        EXPECT_EQ(UnifiedDiff(QStringLiteral("f.pas"), QString::fromUtf8(before), QString::fromUtf8(after)),
                  QString())
            << before;
}

TEST(UnifiedDiff, HunksHoldThreeLinesOfContextAroundEachChange) {
    struct Case {
        const char* name;
        const char *before, *after;
        const char* hunks; // below the "---" and "+++" lines
    };
    const Case cases[] = {
        {"a line replaced in the middle", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n",
         "1\n2\n3\n4\nX\n6\n7\n8\n9\n10\n", "@@ -2,7 +2,7 @@\n 2\n 3\n 4\n-5\n+X\n 6\n 7\n 8\n"},
        {"changes far apart", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n",
         "1\n2\nX\n4\n5\n6\n7\n8\n9\n10\n11\nY\n13\n14\n15\n16\n17\n18\n",
         "@@ -1,6 +1,6 @@\n 1\n 2\n-3\n+X\n 4\n 5\n 6\n"
         "@@ -9,7 +9,7 @@\n 9\n 10\n 11\n-12\n+Y\n 13\n 14\n 15\n"},
        {"every line replaced", "a\nb\n", "c\nd\n", "@@ -1,2 +1,2 @@\n-a\n-b\n+c\n+d\n"},
        {"a line added at the end", "a\nb\n", "a\nb\nc\n", "@@ -1,2 +1,3 @@\n a\n b\n+c\n"},
        {"the last line removed", "a\nb\nc\nd\ne\n", "a\nb\nc\nd\n", "@@ -2,4 +2,3 @@\n b\n c\n d\n-e\n"},
        {"the first line removed", "a\nb\nc\nd\ne\n", "b\nc\nd\ne\n", "@@ -1,4 +1,3 @@\n-a\n b\n c\n d\n"},
        {"lines inserted in the middle", "a\nb\nc\nd\ne\nf\ng\nh\n", "a\nb\nc\nd\nX\nY\ne\nf\ng\nh\n",
         "@@ -2,6 +2,8 @@\n b\n c\n d\n+X\n+Y\n e\n f\n g\n"},
        // an empty range starts at the line before it, line 0 at the top
        {"text into an empty file", "", "a\nb\n", "@@ -0,0 +1,2 @@\n+a\n+b\n"},
        {"all text removed", "a\nb\n", "", "@@ -1,2 +0,0 @@\n-a\n-b\n"},
    };
    for (const Case& c : cases) {
        const QString diff =
            UnifiedDiff(QStringLiteral("Bll/f.pas"), QString::fromUtf8(c.before), QString::fromUtf8(c.after));
        // The whole output is compared, headers included.
        EXPECT_EQ(diff.toStdString(), std::string("--- a/Bll/f.pas\n+++ b/Bll/f.pas\n") + c.hunks) << c.name;
    }
}

// When the bytes differ but the lines match, UnifiedDiff gives nothing, so the difference carries
// the two header lines and a note.
TEST(TreeComparison, SameLinesInOtherBytesGetANoteInsteadOfADiff) {
    QTemporaryDir dir;
    PlaceFile(dir.path(), QStringLiteral("Model/BaseModel.pas"), "unit BaseModel;\nend.\n");
    TreeComparison comparison(dir.path(), AnsiEncoder(), true);
    comparison.Put(QStringLiteral("Model/BaseModel.pas"), "unit BaseModel;\r\nend.\r\n");
    ASSERT_EQ(comparison.Differences().size(), 1);
    EXPECT_EQ(comparison.Differences()[0].diff,
              QStringLiteral("--- a/Model/BaseModel.pas\n+++ b/Model/BaseModel.pas\n"
                             "(the lines are the same; their line ends or bytes differ)\n"));
}
