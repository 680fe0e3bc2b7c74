#include "output/FileStamp.h"

#include <QFile>
#ifdef Q_OS_WIN
#include <QDateTime>
#include <QFileInfo>
#endif
#include <zlib.h>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace vorlan {

std::optional<FileStamp> StampOf(const QString& path) {
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return FileStamp{info.size(), info.lastModified().toMSecsSinceEpoch() * 1000000};
#else
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return FileStamp{qint64(status.st_size),
                     qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
#endif
}

quint32 Checksum(QByteArrayView bytes) {
    uLong crc = crc32(0, nullptr, 0);
    // zlib takes at most 4 GB a call.
    constexpr qsizetype chunk = qsizetype(1) << 30;
    for (qsizetype done = 0; done < bytes.size(); done += chunk) {
        const qsizetype size = qMin(chunk, bytes.size() - done);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + done), uInt(size));
    }
    return quint32(crc);
}

} // namespace vorlan
