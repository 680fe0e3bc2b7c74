#include "support/FileMD5.h"

#include "model/VorlanError.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace vorlan {

QString GetFileMD5(const QString& FileName) {
    return GetFileDigest(FileName, QCryptographicHash::Md5);
}

QString GetFileDigest(const QString& FileName, QCryptographicHash::Algorithm algorithm) {
    if (!QFileInfo(FileName).isFile())
        return QString();
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw VorlanError(QStringLiteral("Cannot read \"%1\": %2").arg(FileName, file.errorString()));
    QCryptographicHash digest(algorithm);
    // Reading stops at the size seen on opening, so a file that grows meanwhile still ends.
    qint64 remaining = file.size();
    char block[4096];
    while (remaining > 0) {
        const qint64 count = file.read(block, qMin<qint64>(sizeof block, remaining));
        if (count < 0)
            throw VorlanError(QStringLiteral("Cannot read \"%1\": %2").arg(FileName, file.errorString()));
        if (count == 0)
            break;
        digest.addData(QByteArrayView(block, count));
        remaining -= count;
    }
    return QString::fromLatin1(digest.result().toHex().toUpper());
}

} // namespace vorlan
