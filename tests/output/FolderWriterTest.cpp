#include "output/FolderWriter.h"

#include "model/VorlanError.h"
#include "support/Golden.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorlan;

TEST(FolderWriter, WritesWholeFilesIntoItsFolder) {
    QTemporaryDir dir;
    FolderWriter writer(dir.path());
    writer.MakeFolder(QStringLiteral("Model/Deeper"));
    writer.Put(QStringLiteral("Model/Deeper/x.pas"), QByteArray(5000, 'x'));
    writer.Put(QStringLiteral("Model/Deeper/x.pas"), "short");
    EXPECT_TRUE(SameBytes("short", ReadFileBytes(dir.filePath(QStringLiteral("Model/Deeper/x.pas")))));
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
