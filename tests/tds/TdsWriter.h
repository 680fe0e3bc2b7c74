#pragma once

#include <QByteArray>
#include <QString>

namespace vorlan::tds {

// Builds the bytes of a TDS message: integers little-endian, strings as UCS-2LE.
class TdsWriter {
  public:
    void Byte(quint8 value) { FBytes.append(char(value)); }
    void UShort(quint16 value);
    void ULong(quint32 value);
    void ULongLong(quint64 value);
    void Bytes(const QByteArray& bytes) { FBytes.append(bytes); }
    // UCS-2LE without a length.
    void Ucs2(const QString& text);
    // One byte of length in characters, then the characters.
    void BVarChar(const QString& text);
    // Two bytes of length in characters, then the characters.
    void UsVarChar(const QString& text);

    // Overwrites two bytes written before, for lengths known only later.
    void PatchUShort(qsizetype at, quint16 value);
    qsizetype Size() const { return FBytes.size(); }
    const QByteArray& Data() const { return FBytes; }

  private:
    QByteArray FBytes;
};

} // namespace vorlan::tds
