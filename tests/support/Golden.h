#pragma once

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

// Expected generated files live under tests/golden/, stored byte for byte (CR LF, code page 936).
QString GoldenPath(const QString& name);
QByteArray ReadFileBytes(const QString& path);

// Whole-file byte comparison; on a difference the message shows the first differing line of
// both with its neighbours, CR and non-ASCII bytes made visible.
::testing::AssertionResult SameBytes(const QByteArray& expected, const QByteArray& actual);
::testing::AssertionResult MatchesGolden(const QString& goldenName, const QString& actualPath);
::testing::AssertionResult MatchesGoldenBytes(const QString& goldenName, const QByteArray& actual);

// Every file below goldenFolder matches the file of the same relative path below actualFolder,
// and actualFolder holds no other file.
::testing::AssertionResult TreeMatchesGolden(const QString& goldenFolder, const QString& actualFolder);
