#pragma once

#include <QCryptographicHash>
#include <QString>

namespace vorlan {

// The MD5 digest of the file's bytes as 32 uppercase hexadecimal digits, or an empty text when there
// is no such file. Throws VorlanError when the file exists but cannot be read.
QString GetFileMD5(const QString& FileName);
// The same with another digest.
QString GetFileDigest(const QString& FileName, QCryptographicHash::Algorithm algorithm);

} // namespace vorlan
