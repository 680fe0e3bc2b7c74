#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace vorlan {

// Expected generated files are stored byte for byte (CR LF, code page 936): the golden cases under
// tests/cases/<name>/expected/, and a few beside the tests that use them.
QByteArray ReadFileBytes(const QString& path);

// Whole-file byte comparison; on a difference the message shows the first differing line of
// both with its neighbours, CR and non-ASCII bytes made visible.
::testing::AssertionResult SameBytes(const QByteArray& expected, const QByteArray& actual);
::testing::AssertionResult MatchesFile(const QString& expectedPath, const QByteArray& actual);

// Paths of all files below the folder, relative to it, sorted.
QStringList FilesBelow(const QString& folder);

// Every file below expectedFolder matches the file of the same relative path below actualFolder,
// and actualFolder holds no other file.
::testing::AssertionResult TreeMatches(const QString& expectedFolder, const QString& actualFolder);

} // namespace vorlan
