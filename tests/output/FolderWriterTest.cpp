#include "output/FolderWriter.h"

#include "model/VorlanError.h"
#include "support/Golden.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace vorlan;

namespace {
// Everything in the folder, hidden entries too.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// While alive, files of this process cannot grow past the limit, as on a full disk: writing more
// fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &FOld);
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FOld;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }

  private:
    rlimit FOld{};
    void (*FOldHandler)(int);
};
} // namespace

TEST(FolderWriter, WritesWholeFilesIntoItsFolder) {
    QTemporaryDir dir;
    FolderWriter writer(dir.path());
    writer.MakeFolder(QStringLiteral("Model/Deeper"));
    writer.Put(QStringLiteral("Model/Deeper/x.pas"), QByteArray(5000, 'x'));
    writer.Put(QStringLiteral("Model/Deeper/x.pas"), "short");
    EXPECT_TRUE(SameBytes("short", ReadFileBytes(dir.filePath(QStringLiteral("Model/Deeper/x.pas")))));
    EXPECT_EQ(Entries(dir.filePath(QStringLiteral("Model/Deeper"))), QStringList{QStringLiteral("x.pas")});
}

// A write that fails part-way (here a full disk) leaves the old file as it was and nothing beside it.
TEST(FolderWriter, FailedWriteKeepsTheOldFileWhole) {
    QTemporaryDir dir;
    FolderWriter writer(dir.path());
    writer.Put(QStringLiteral("BLLCustomers.pas"), "the old unit\r\n");
    try {
        const FileSizeLimit fullDisk(8192);
        writer.Put(QStringLiteral("BLLCustomers.pas"), QByteArray(10574, 'n'));
        ADD_FAILURE() << "no error";
    } catch (const VorlanError& error) {
        EXPECT_EQ(error.Kind(), ErrorKind::Output);
        EXPECT_TRUE(error.Message().contains(QStringLiteral("BLLCustomers.pas"))) << error.what();
    }
    EXPECT_TRUE(
        SameBytes("the old unit\r\n", ReadFileBytes(dir.filePath(QStringLiteral("BLLCustomers.pas")))));
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("BLLCustomers.pas")});
}

TEST(FolderWriter, FailedWriteOfANewFileLeavesNoCutFile) {
    QTemporaryDir dir;
    FolderWriter writer(dir.path());
    try {
        const FileSizeLimit fullDisk(8192);
        writer.Put(QStringLiteral("BLLCustomers.pas"), QByteArray(10574, 'n'));
        ADD_FAILURE() << "no error";
    } catch (const VorlanError& error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("BLLCustomers.pas"))) << error.what();
    }
    EXPECT_EQ(Entries(dir.path()), QStringList());
}

TEST(FolderWriter, FolderWhereTheFileGoesIsAnErrorAndLeavesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("BLLLog.pas")));
    FolderWriter writer(dir.path());
    EXPECT_THROW(writer.Put(QStringLiteral("BLLLog.pas"), "unit"), VorlanError);
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("BLLLog.pas")});
}

TEST(FolderWriter, WhatCannotBeCreatedReportsTheReason) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    FolderWriter writer(dir.path());
    try {
        writer.MakeFolder(QStringLiteral("plain/sub"));
        ADD_FAILURE() << "no error";
    } catch (const VorlanError& error) {
        EXPECT_EQ(error.Kind(), ErrorKind::Output);
        EXPECT_TRUE(error.Message().startsWith(QStringLiteral("Cannot create the folder"))) << error.what();
    }
    try {
        writer.Put(QStringLiteral("missing/x.pas"), "x");
        ADD_FAILURE() << "no error";
    } catch (const VorlanError& error) {
        EXPECT_EQ(error.Kind(), ErrorKind::Output);
        EXPECT_TRUE(error.Message().contains(QStringLiteral("No such file or directory"))) << error.what();
    }
    FolderWriter::EnsureFolder(dir.filePath(QStringLiteral("a/b/c")));
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("a/b/c"))).exists());
}
