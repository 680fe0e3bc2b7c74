#include "tds/TdsWriter.h"

namespace vorlan::tds {

void TdsWriter::UShort(quint16 value) {
    Byte(quint8(value));
    Byte(quint8(value >> 8));
}

void TdsWriter::ULong(quint32 value) {
    UShort(quint16(value));
    UShort(quint16(value >> 16));
}

void TdsWriter::ULongLong(quint64 value) {
    ULong(quint32(value));
    ULong(quint32(value >> 32));
}

void TdsWriter::Ucs2(const QString& text) {
    for (const QChar unit : text)
        UShort(unit.unicode());
}

void TdsWriter::BVarChar(const QString& text) {
    Byte(quint8(text.size()));
    Ucs2(text);
}

void TdsWriter::UsVarChar(const QString& text) {
    UShort(quint16(text.size()));
    Ucs2(text);
}

void TdsWriter::PatchUShort(qsizetype at, quint16 value) {
    FBytes[at] = char(value & 0xFF);
    FBytes[at + 1] = char(value >> 8);
}

} // namespace vorlan::tds
