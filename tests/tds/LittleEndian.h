#pragma once

#include <QByteArray>

namespace vorlan::tds {

// Little-endian numbers in a client's message (LOGIN7 and the batch headers); the caller checks the
// bounds.
inline quint32 ReadULong(const QByteArray& bytes, qsizetype at) {
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

inline quint16 ReadUShort(const QByteArray& bytes, qsizetype at) {
    return quint16(quint8(bytes[at]) | (quint8(bytes[at + 1]) << 8));
}

} // namespace vorlan::tds
