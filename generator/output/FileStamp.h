#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace vorlan {

// What tells a file written once from the same file changed since, without reading it: its size
// and its last modification time in nanoseconds; and, to tell a file touched from one changed, a
// checksum of its bytes.
struct FileStamp {
    qint64 size = 0;
    qint64 modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at this path; none when there is no regular file there.
std::optional<FileStamp> StampOf(const QString& path);

// The CRC-32 of the bytes (zlib's): enough to tell an edit from the bytes written, not to resist
// someone who wants to hide one.
quint32 Checksum(QByteArrayView bytes);

} // namespace vorlan
