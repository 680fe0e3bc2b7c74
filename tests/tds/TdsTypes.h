#pragma once

#include <QtGlobal>

namespace vorlan::tds {

// TDS data type bytes of TYPE_INFO.
namespace TdsType {
constexpr quint8 Image = 0x22;
constexpr quint8 Text = 0x23;
constexpr quint8 Guid = 0x24;
constexpr quint8 IntN = 0x26;
constexpr quint8 DateN = 0x28;
constexpr quint8 TimeN = 0x29;
constexpr quint8 DateTime2N = 0x2A;
constexpr quint8 DateTimeOffsetN = 0x2B;
constexpr quint8 Int1 = 0x30;
constexpr quint8 Bit = 0x32;
constexpr quint8 Int2 = 0x34;
constexpr quint8 Int4 = 0x38;
constexpr quint8 DateTim4 = 0x3A;
constexpr quint8 Flt4 = 0x3B;
constexpr quint8 Money = 0x3C;
constexpr quint8 DateTime = 0x3D;
constexpr quint8 Flt8 = 0x3E;
constexpr quint8 Variant = 0x62;
constexpr quint8 NText = 0x63;
constexpr quint8 BitN = 0x68;
constexpr quint8 DecimalN = 0x6A;
constexpr quint8 NumericN = 0x6C;
constexpr quint8 FltN = 0x6D;
constexpr quint8 MoneyN = 0x6E;
constexpr quint8 DateTimN = 0x6F;
constexpr quint8 Money4 = 0x7A;
constexpr quint8 Int8 = 0x7F;
constexpr quint8 BigVarBinary = 0xA5;
constexpr quint8 BigVarChar = 0xA7;
constexpr quint8 BigBinary = 0xAD;
constexpr quint8 BigChar = 0xAF;
constexpr quint8 NVarChar = 0xE7;
constexpr quint8 NChar = 0xEF;
// CLR user-defined type.
constexpr quint8 Udt = 0xF0;
constexpr quint8 Xml = 0xF1;
} // namespace TdsType

// The UserType of a COLMETADATA column: 0 for most types.
namespace TdsUserType {
constexpr quint32 Timestamp = 0x0050;
} // namespace TdsUserType

// COLMETADATA column flags.
namespace ColumnFlag {
constexpr quint16 Nullable = 0x0001;
// usUpdateable "unknown", which is what SQL Server reports for the columns of a plain select.
constexpr quint16 UpdateableUnknown = 0x0008;
constexpr quint16 Identity = 0x0010;
} // namespace ColumnFlag

} // namespace vorlan::tds
