#include "output/MergingWriter.h"

#include "support/Golden.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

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

// A folder holding a file as a keeping run wrote it, the record of that run, and the base a
// rebuild from that record gives.
class MergingWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        Reset();
    }
    void Reset() {
        ASSERT_TRUE(QDir(FDir.filePath(QStringLiteral("Model"))).removeRecursively());
        ASSERT_TRUE(QDir(FDir.filePath(QStringLiteral(".vorlan"))).removeRecursively());
        MergingWriter writer(FDir.path(), false, std::nullopt, {});
        writer.MakeFolder(QStringLiteral("Model"));
        writer.Put(QStringLiteral("Model/U.pas"), kOld);
        ASSERT_EQ(writer.Files().size(), 1);
        FRecord = WriteRecord();
        FRecord->files = writer.Recorded();
        FBases = {{QStringLiteral("Model/U.pas"), kOld}};
    }
    // A writer of the next run.
    std::unique_ptr<MergingWriter> Next(bool dryRun = false) {
        return std::make_unique<MergingWriter>(FDir.path(), dryRun, FRecord, [this](const QString& path) {
            const auto it = FBases.constFind(path);
            return it == FBases.cend() ? std::nullopt : std::optional(*it);
        });
    }
    QString File() const { return FDir.filePath(QStringLiteral("Model/U.pas")); }
    QString LegacyBase() const { return FDir.filePath(QStringLiteral(".vorlan/base/Model/U.pas")); }

    QTemporaryDir FDir;
    std::optional<WriteRecord> FRecord;
    QHash<QString, QByteArray> FBases;
};
} // namespace

TEST_F(MergingWriterTest, RecordsWhatItGeneratedAndTheFileThatHoldsIt) {
    EXPECT_TRUE(SameBytes(kOld, ReadFileBytes(File())));
    const RecordedFile recorded = FRecord->files.value(QStringLiteral("Model/U.pas"));
    EXPECT_EQ(recorded.checksum, Checksum(kOld));
    EXPECT_EQ(recorded.stamp, *StampOf(File()));
    EXPECT_TRUE(FRecord->Unchanged(FDir.path(), QStringLiteral("Model/U.pas")));
    EXPECT_FALSE(QFileInfo::exists(LegacyBase()));
}

// Each case: the file on disk before the run (null: deleted), then what the run leaves and records.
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
        // Whether the file holds what was generated, so that the record has its stamp.
        bool holdsGenerated;
    };
    const Case cases[] = {
        {"left as written: replaced", kOld, false, kNew, KeptFile::Kind::Written, true},
        {"deleted by the user: written again", QByteArray(), false, kNew, KeptFile::Kind::Written, true},
        {"edited elsewhere: both kept", edited, false,
         "unit U;\r\n// mine\r\ninterface\r\n  Name: string;\r\n  Mail: "
         "string;\r\nimplementation\r\nend.\r\n",
         KeptFile::Kind::Merged, false},
        // The user's line and the generator's new line touch: a conflict.
        {"the same lines changed on both sides", sameLine, false,
         "unit U;\r\ninterface\r\n<<<<<<< generated\r\n  Name: string;\r\n  Mail: string;\r\n=======\r\n"
         "  Name: string; // mine\r\n>>>>>>> edited\r\nimplementation\r\nend.\r\n",
         KeptFile::Kind::Conflicting, false},
        // Without a record or base every line on disk is the user's; lines both have are not in
        // conflict.
        {"no record, unedited since an older run", kOld, true,
         "unit U;\r\ninterface\r\n  Name: string;\r\n<<<<<<< generated\r\n  Mail: string;\r\n=======\r\n"
         ">>>>>>> edited\r\nimplementation\r\nend.\r\n",
         KeptFile::Kind::Conflicting, false},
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
            FRecord.reset();
            FBases.clear();
        }
        const auto writer = Next();
        writer->MakeFolder(QStringLiteral("Model"));
        writer->Put(QStringLiteral("Model/U.pas"), kNew);
        ASSERT_EQ(writer->Files().size(), 1);
        EXPECT_EQ(writer->Files()[0].kind, c.kind);
        EXPECT_TRUE(SameBytes(c.after, ReadFileBytes(File())));
        const RecordedFile recorded = writer->Recorded().value(QStringLiteral("Model/U.pas"));
        EXPECT_EQ(recorded.checksum, Checksum(kNew));
        EXPECT_EQ(recorded.stamp == *StampOf(File()), c.holdsGenerated);
    }
}

// A base an earlier version kept under .vorlan/base is a base still.
TEST_F(MergingWriterTest, ReadsTheBasesOfEarlierVersions) {
    ASSERT_NO_FATAL_FAILURE(WriteBytes(LegacyBase(), kOld));
    FRecord.reset();
    FBases.clear();
    WriteBytes(File(), "unit U;\r\n// mine\r\ninterface\r\n  Name: string;\r\nimplementation\r\nend.\r\n");
    const auto writer = Next();
    writer->Put(QStringLiteral("Model/U.pas"), kNew);
    ASSERT_EQ(writer->Files().size(), 1);
    EXPECT_EQ(writer->Files()[0].kind, KeptFile::Kind::Merged);
}

// A second run over markers left unresolved must not nest them; once resolved, the file merges.
TEST_F(MergingWriterTest, LeavesUnresolvedMarkersAlone) {
    WriteBytes(File(), "unit U;\r\ninterface\r\n  Name: string; // mine\r\nimplementation\r\nend.\r\n");
    const auto first = Next();
    first->Put(QStringLiteral("Model/U.pas"), kNew);
    FRecord->files = first->Recorded();
    FBases = {{QStringLiteral("Model/U.pas"), kNew}};
    const QByteArray conflicting = ReadFileBytes(File());
    const auto again = Next();
    again->Put(QStringLiteral("Model/U.pas"), kNew);
    ASSERT_EQ(again->Files().size(), 1);
    EXPECT_EQ(again->Files()[0].kind, KeptFile::Kind::Conflicting);
    EXPECT_TRUE(SameBytes(conflicting, ReadFileBytes(File())));

    const QByteArray resolved =
        "unit U;\r\ninterface\r\n  Name: string; // mine\r\n  Mail: string;\r\nimplementation\r\nend.\r\n";
    WriteBytes(File(), resolved);
    const auto resolvedRun = Next();
    resolvedRun->Put(QStringLiteral("Model/U.pas"), kNew);
    EXPECT_TRUE(resolvedRun->Files().isEmpty());
    EXPECT_TRUE(SameBytes(resolved, ReadFileBytes(File())));
    EXPECT_FALSE(QFileInfo::exists(FDir.filePath(QStringLiteral(".vorlan/conflict/Model/U.pas"))));
}

TEST_F(MergingWriterTest, UnreadableBaseLeavesTheFileAsItIs) {
    WriteBytes(File(), "unit U; // mine\r\n");
    ASSERT_TRUE(QDir().mkpath(LegacyBase()));
    const auto writer = Next();
    writer->Put(QStringLiteral("Model/U.pas"), kNew);
    ASSERT_EQ(writer->Files().size(), 1);
    EXPECT_EQ(writer->Files()[0].kind, KeptFile::Kind::Unreadable);
    EXPECT_FALSE(writer->Files()[0].reason.isEmpty());
    EXPECT_TRUE(SameBytes("unit U; // mine\r\n", ReadFileBytes(File())));
}

TEST_F(MergingWriterTest, DryRunDecidesTheSameAndWritesNothing) {
    WriteBytes(File(), "unit U;\r\ninterface\r\n  Name: string; // mine\r\nimplementation\r\nend.\r\n");
    const QByteArray before = ReadFileBytes(File());
    const auto writer = Next(true);
    writer->MakeFolder(QStringLiteral("Forms"));
    writer->Put(QStringLiteral("Model/U.pas"), kNew);
    writer->Put(QStringLiteral("Forms/New.pas"), kNew);
    writer->ListGone();
    ASSERT_EQ(writer->Files().size(), 2);
    EXPECT_EQ(writer->Files()[0].kind, KeptFile::Kind::Conflicting);
    EXPECT_EQ(writer->Files()[1].kind, KeptFile::Kind::Written);
    EXPECT_TRUE(SameBytes(before, ReadFileBytes(File())));
    EXPECT_FALSE(QFileInfo::exists(FDir.filePath(QStringLiteral("Forms"))));
    EXPECT_FALSE(QFileInfo::exists(FDir.filePath(QStringLiteral(".vorlan"))));
}

// A recorded file that the run did not put is listed and left, and stays in the record.
TEST_F(MergingWriterTest, ListsGoneFilesAndLeavesThem) {
    const auto writer = Next();
    writer->Put(QStringLiteral("Other.pas"), kNew);
    writer->ListGone();
    ASSERT_EQ(writer->Files().size(), 2);
    EXPECT_EQ(writer->Files()[1].kind, KeptFile::Kind::Gone);
    EXPECT_EQ(writer->Files()[1].path, QStringLiteral("Model/U.pas"));
    EXPECT_TRUE(SameBytes(kOld, ReadFileBytes(File())));
    EXPECT_TRUE(writer->Recorded().contains(QStringLiteral("Model/U.pas")));
}
