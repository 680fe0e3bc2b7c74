#include "tds/ResultSet.h"

#include "tds/TdsTypes.h"
#include "tds/TdsWriter.h"

namespace vorlan::tds {

namespace {
quint16 Flags(bool nullable) {
    return ColumnFlag::UpdateableUnknown | (nullable ? ColumnFlag::Nullable : 0);
}

// A NOT NULL integer is sent with its fixed type, a nullable one as INTN, as SQL Server does.
ResultColumn Integer(const QString& name, bool nullable, quint8 fixedType, quint8 size) {
    TdsWriter info;
    if (nullable) {
        info.Byte(TdsType::IntN);
        info.Byte(size);
    } else {
        info.Byte(fixedType);
    }
    return {name, Flags(nullable), info.Data()};
}
} // namespace

QByteArray ServerCollation() {
    // LCID 0x0804 with IgnoreCase, IgnoreKana and IgnoreWidth; sort id 0.
    return QByteArray::fromHex("0408d00000");
}

namespace ResultColumns {

ResultColumn Int(const QString& name, bool nullable) {
    return Integer(name, nullable, TdsType::Int4, 4);
}

ResultColumn SmallInt(const QString& name, bool nullable) {
    return Integer(name, nullable, TdsType::Int2, 2);
}

ResultColumn TinyInt(const QString& name, bool nullable) {
    return Integer(name, nullable, TdsType::Int1, 1);
}

ResultColumn NVarChar(const QString& name, int length, bool nullable) {
    TdsWriter info;
    info.Byte(TdsType::NVarChar);
    info.UShort(quint16(length * 2));
    info.Bytes(ServerCollation());
    return {name, Flags(nullable), info.Data()};
}

ResultColumn VarChar(const QString& name, int length, bool nullable) {
    TdsWriter info;
    info.Byte(TdsType::BigVarChar);
    info.UShort(quint16(length));
    info.Bytes(ServerCollation());
    return {name, Flags(nullable), info.Data()};
}

ResultColumn SysName(const QString& name, bool nullable) {
    return NVarChar(name, 128, nullable);
}

ResultColumn Variant(const QString& name) {
    TdsWriter info;
    info.Byte(TdsType::Variant);
    info.ULong(8016);
    return {name, Flags(true), info.Data()};
}

} // namespace ResultColumns

} // namespace vorlan::tds
