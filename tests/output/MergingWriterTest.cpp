#include "output/MergingWriter.h"

#include "support/Golden.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorlan;

namespace {
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

const QByteArray kOld = "unit U;\r\ninterface\r\n  Name: string;\r\nimplementation\r\nend.\r\n";
// The generator's change: a column added.
const QByteArray kNew =
    "unit U;\r\ninterface\r\n  Name: string;\r\n  Mail: string;\r\nimplementation\r\nend.\r\n";

// A folder holding a file as a keeping run wrote it, and its base.
class MergingWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        Reset();
    }
    void Reset() {
        ASSERT_TRUE(QDir(FDir.filePath(QStringLiteral("Model"))).removeRecursively());
        ASSERT_TRUE(QDir(FDir.filePath(QStringLiteral(".vorlan"))).removeRecursively());
        MergingWriter writer(FDir.path(), false);
        writer.MakeFolder(QStringLiteral("Model"));
        writer.Put(QStringLiteral("Model/U.pas"), kOld);
        ASSERT_EQ(writer.Files().size(), 1);
    }
    QString File() const { return FDir.filePath(QStringLiteral("Model/U.pas")); }
    QString Base() const { return FDir.filePath(QStringLiteral(".vorlan/base/Model/U.pas")); }

    QTemporaryDir FDir;
};
} // namespace

TEST_F(MergingWriterTest, KeepsTheBytesItWroteAsTheBase) {
    EXPECT_TRUE(SameBytes(kOld, ReadFileBytes(File())));
    EXPECT_TRUE(SameBytes(kOld, ReadFileBytes(Base())));
}

// Each case: the file on disk before the run (null: deleted), then what the run leaves.
TEST_F(MergingWriterTest, DecidesByTheFileOnDiskAndItsBase) {
    const QByteArray edited =
        "unit U;\r\n// mine\r\ninterface\r\n  Name: string;\r\nimplementation\r\nend.\r\n";
    const QByteArray sameLine =
        "unit U;\r\ninterface\r\n  Name: string; // mine\r\nimplementation\r\nend.\r\n";
    struct Case {
        const char* name;
        QByteArray onDisk;
        bool baseLost;
        QByteArray after;
        KeptFile::Kind kind;
        QByteArray baseAfter;
    };
    const Case cases[] = {
        {"left as written: replaced", kOld, false, kNew, KeptFile::Kind::Written, kNew},
        {"deleted by the user: written again", QByteArray(), false, kNew, KeptFile::Kind::Written, kNew},
        {"edited elsewhere: both kept", edited, false,
         "unit U;\r\n// mine\r\ninterface\r\n  Name: string;\r\n  Mail: "
         "string;\r\nimplementation\r\nend.\r\n",
         KeptFile::Kind::Merged, kNew},
        // The user's line and the generator's new line touch: a conflict, the base kept.
        {"the same lines changed on both sides", sameLine, false,
         "unit U;\r\ninterface\r\n<<<<<<< generated\r\n  Name: string;\r\n  Mail: string;\r\n=======\r\n"
         "  Name: string; // mine\r\n>>>>>>> edited\r\nimplementation\r\nend.\r\n",
         KeptFile::Kind::Conflicting, kOld},
        // Without a base every line on disk is the user's; lines both have are not in conflict.
        {"no base, unedited since an older run", kOld, true,
         "unit U;\r\ninterface\r\n  Name: string;\r\n<<<<<<< generated\r\n  Mail: string;\r\n=======\r\n"
         ">>>>>>> edited\r\nimplementation\r\nend.\r\n",
         KeptFile::Kind::Conflicting, QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        if (c.onDisk.isNull()) {
            ASSERT_TRUE(QFile::remove(File()));
        } else {
            ASSERT_NO_FATAL_FAILURE(WriteBytes(File(), c.onDisk));
        }
        if (c.baseLost) {
            ASSERT_TRUE(QDir(FDir.filePath(QStringLiteral(".vorlan"))).removeRecursively());
        }
        MergingWriter writer(FDir.path(), false);
        writer.MakeFolder(QStringLiteral("Model"));
        writer.Put(QStringLiteral("Model/U.pas"), kNew);
        ASSERT_EQ(writer.Files().size(), 1);
        EXPECT_EQ(writer.Files()[0].kind, c.kind);
        EXPECT_TRUE(SameBytes(c.after, ReadFileBytes(File())));
        if (c.baseAfter.isNull()) {
            EXPECT_FALSE(QFile::exists(Base()));
        } else {
            EXPECT_TRUE(SameBytes(c.baseAfter, ReadFileBytes(Base())));
        }
    }
}

// A second run over markers left unresolved must not nest them; once resolved, the file merges.
TEST_F(MergingWriterTest, LeavesUnresolvedMarkersAlone) {
    WriteBytes(File(), "unit U;\r\ninterface\r\n  Name: string; // mine\r\nimplementation\r\nend.\r\n");
    MergingWriter(FDir.path(), false).Put(QStringLiteral("Model/U.pas"), kNew);
    const QByteArray conflicting = ReadFileBytes(File());
    MergingWriter again(FDir.path(), false);
    again.Put(QStringLiteral("Model/U.pas"), kNew);
    ASSERT_EQ(again.Files().size(), 1);
    EXPECT_EQ(again.Files()[0].kind, KeptFile::Kind::Conflicting);
    EXPECT_TRUE(SameBytes(conflicting, ReadFileBytes(File())));

    const QByteArray resolved =
        "unit U;\r\ninterface\r\n  Name: string; // mine\r\n  Mail: string;\r\nimplementation\r\nend.\r\n";
    WriteBytes(File(), resolved);
    MergingWriter resolvedRun(FDir.path(), false);
    resolvedRun.Put(QStringLiteral("Model/U.pas"), kNew);
    EXPECT_TRUE(resolvedRun.Files().isEmpty());
    EXPECT_TRUE(SameBytes(resolved, ReadFileBytes(File())));
    EXPECT_TRUE(SameBytes(kNew, ReadFileBytes(Base())));
}

TEST_F(MergingWriterTest, UnreadableBaseLeavesTheFileAsItIs) {
    WriteBytes(File(), "unit U; // mine\r\n");
    ASSERT_TRUE(QFile::remove(Base()));
    ASSERT_TRUE(QDir().mkpath(Base()));
    MergingWriter writer(FDir.path(), false);
    writer.Put(QStringLiteral("Model/U.pas"), kNew);
    ASSERT_EQ(writer.Files().size(), 1);
    EXPECT_EQ(writer.Files()[0].kind, KeptFile::Kind::Unreadable);
    EXPECT_FALSE(writer.Files()[0].reason.isEmpty());
    EXPECT_TRUE(SameBytes("unit U; // mine\r\n", ReadFileBytes(File())));
}

TEST_F(MergingWriterTest, DryRunDecidesTheSameAndWritesNothing) {
    WriteBytes(File(), "unit U;\r\ninterface\r\n  Name: string; // mine\r\nimplementation\r\nend.\r\n");
    const QByteArray before = ReadFileBytes(File());
    MergingWriter writer(FDir.path(), true);
    writer.MakeFolder(QStringLiteral("Forms"));
    writer.Put(QStringLiteral("Model/U.pas"), kNew);
    writer.Put(QStringLiteral("Forms/New.pas"), kNew);
    writer.ListGone();
    ASSERT_EQ(writer.Files().size(), 2);
    EXPECT_EQ(writer.Files()[0].kind, KeptFile::Kind::Conflicting);
    EXPECT_EQ(writer.Files()[1].kind, KeptFile::Kind::Written);
    EXPECT_TRUE(SameBytes(before, ReadFileBytes(File())));
    EXPECT_TRUE(SameBytes(kOld, ReadFileBytes(Base())));
    EXPECT_FALSE(QFileInfo::exists(FDir.filePath(QStringLiteral("Forms"))));
}

// A file with a base that the run did not put is listed and left, with its base.
TEST_F(MergingWriterTest, ListsGoneFilesAndLeavesThem) {
    MergingWriter writer(FDir.path(), false);
    writer.Put(QStringLiteral("Other.pas"), kNew);
    writer.ListGone();
    ASSERT_EQ(writer.Files().size(), 2);
    EXPECT_EQ(writer.Files()[1].kind, KeptFile::Kind::Gone);
    EXPECT_EQ(writer.Files()[1].path, QStringLiteral("Model/U.pas"));
    EXPECT_TRUE(SameBytes(kOld, ReadFileBytes(File())));
    EXPECT_TRUE(QFile::exists(Base()));
}
