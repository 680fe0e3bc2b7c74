/*
 * Helpers write, append and read whole files, and snapshot a folder tree so that tests can compare
 * its contents before and after a run. Open or write problems are reported as gtest failures that
 * carry the path.
 */
#include "cli/TreeFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace vorlan {

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // ASSERT in a void helper only returns from the helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

void AppendBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

QByteArray BytesOf(const QString& path) {
    QFile file(path);
    // A non-fatal check: an unreadable file gives empty bytes and the test continues.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

QMap<QString, QByteArray> TreeBytes(const QString& folder) {
    QMap<QString, QByteArray> files;
    // Hidden is included so that dot-files are captured, and the QMap keeps keys sorted, which
    // comparisons of the key lists rely on.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        // Qt relative paths use '/', so this one prefix test skips everything the generator keeps
        // under .vorlan.
        if (!relative.startsWith(QLatin1String(".vorlan/")))
            files.insert(relative, BytesOf(path));
    }
    return files;
}

} // namespace vorlan
