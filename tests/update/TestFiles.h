#pragma once

#include <QByteArray>
#include <QString>

namespace vorlan::test {

// Writes bytes to path, creating its folder.
void WriteFile(const QString& path, const QByteArray& bytes);
// The file's bytes; empty when it cannot be read.
QByteArray ReadFile(const QString& path);
// The MD5 of bytes as 32 uppercase hexadecimal digits.
QString Md5Text(const QByteArray& bytes);
// The SHA-256 of bytes as 64 uppercase hexadecimal digits.
QString Sha256Text(const QByteArray& bytes);
// An executable shell script with the body.
void WriteScript(const QString& path, const QByteArray& body);
// Distinct bytes of the given size, so that a file cut short or mixed up shows.
QByteArray Bytes(int size, char seed);

} // namespace vorlan::test
