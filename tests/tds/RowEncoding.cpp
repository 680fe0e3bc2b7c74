#include "tds/RowEncoding.h"

#include "tds/DateTimeText.h"
#include "tds/Fixture.h"
#include "tds/TdsTypes.h"

#include <stdexcept>

namespace vorlan::tds {

namespace {
constexpr quint16 MaxLengthMarker = 0xFFFF;
constexpr quint64 PlpNull = ~quint64(0);
constexpr int ServerCodePage = 936;

[[noreturn]] void Unsupported(const ResultColumn& column) {
    throw std::logic_error("no row encoding for the value of result column " + column.name.toStdString());
}

void WriteInteger(TdsWriter& out, qint64 value, int size) {
    for (int i = 0; i < size; ++i)
        out.Byte(quint8(quint64(value) >> (8 * i)));
}

quint8 InfoByte(const ResultColumn& column, int at) {
    return quint8(column.typeInfo.at(at));
}

quint16 InfoUShort(const ResultColumn& column, int at) {
    return quint16(InfoByte(column, at) | (InfoByte(column, at + 1) << 8));
}

// money: the value in ten-thousandths, its high four bytes first; smallmoney: four bytes.
void WriteMoney(TdsWriter& out, const SqlDecimal& value, int size) {
    const qint64 units = qint64(value.unscaled);
    if (size == 4) {
        WriteInteger(out, units, 4);
        return;
    }
    WriteInteger(out, units >> 32, 4);
    WriteInteger(out, units & 0xFFFFFFFF, 4);
}

void WriteFloat(TdsWriter& out, double value, int size) {
    if (size == 4) {
        const float single = float(value);
        quint32 bits = 0;
        std::memcpy(&bits, &single, 4);
        out.ULong(bits);
        return;
    }
    quint64 bits = 0;
    std::memcpy(&bits, &value, 8);
    out.ULongLong(bits);
}

// datetime: days since 1900-01-01 and 1/300 s since midnight; smalldatetime: days and minutes.
void WriteDateTime(TdsWriter& out, const SqlDateTime& value, int size) {
    const qint64 days = value.days - Day1900;
    if (size == 4) {
        out.UShort(quint16(days));
        out.UShort(quint16(value.ticks / 600000000));
        return;
    }
    WriteInteger(out, days, 4);
    out.ULong(quint32((value.ticks * 300 + 5000000) / 10000000));
}

int TimeBytes(int scale) {
    return scale <= 2 ? 3 : scale <= 4 ? 4 : 5;
}

void WriteTime(TdsWriter& out, qint64 ticks, int scale) {
    qint64 units = ticks;
    for (int i = scale; i < 7; ++i)
        units /= 10;
    WriteInteger(out, units, TimeBytes(scale));
}

void WriteDecimal(TdsWriter& out, const SqlDecimal& value, int size) {
    out.Byte(quint8(size));
    out.Byte(value.unscaled < 0 ? 0 : 1);
    unsigned __int128 magnitude =
        value.unscaled < 0 ? (unsigned __int128)(-value.unscaled) : (unsigned __int128)value.unscaled;
    for (int i = 0; i < size - 1; ++i) {
        out.Byte(quint8(magnitude & 0xFF));
        magnitude >>= 8;
    }
}

QByteArray Guid(const QUuid& guid) {
    QByteArray bytes = guid.toRfc4122();
    // The first three groups little-endian.
    std::reverse(bytes.begin(), bytes.begin() + 4);
    std::reverse(bytes.begin() + 4, bytes.begin() + 6);
    std::reverse(bytes.begin() + 6, bytes.begin() + 8);
    return bytes;
}

QByteArray Ucs2(const QString& text) {
    TdsWriter bytes;
    bytes.Ucs2(text);
    return bytes.Data();
}

// The bytes a text or binary value goes as, by the column's type.
QByteArray Bytes(const ResultColumn& column, const ResultValue& value) {
    if (const auto* bytes = std::get_if<QByteArray>(&value))
        return *bytes;
    const QString& text = std::get<QString>(value);
    switch (InfoByte(column, 0)) {
    case TdsType::NVarChar:
    case TdsType::NChar:
    case TdsType::NText:
    case TdsType::Xml:
        return Ucs2(text);
    default:
        return SharedCodePage(ServerCodePage)->Encode(text);
    }
}

void WritePlp(TdsWriter& out, const std::optional<QByteArray>& bytes) {
    if (!bytes) {
        out.ULongLong(PlpNull);
        return;
    }
    out.ULongLong(quint64(bytes->size()));
    if (!bytes->isEmpty()) {
        out.ULong(quint32(bytes->size()));
        out.Bytes(*bytes);
    }
    out.ULong(0);
}

// text, ntext, image: a text pointer and timestamp, then the length in four bytes.
void WriteLongData(TdsWriter& out, const std::optional<QByteArray>& bytes) {
    if (!bytes) {
        out.Byte(0);
        return;
    }
    out.Byte(16);
    out.Bytes(QByteArray(16, '\x01'));
    out.Bytes(QByteArray(8, '\0'));
    out.ULong(quint32(bytes->size()));
    out.Bytes(*bytes);
}
} // namespace

void WriteValue(TdsWriter& out, const ResultColumn& column, const ResultValue& value) {
    const bool null = IsNull(value);
    const quint8 type = InfoByte(column, 0);
    try {
        switch (type) {
        case TdsType::IntN:
        case TdsType::BitN:
        case TdsType::FltN:
        case TdsType::MoneyN:
        case TdsType::DateTimN: {
            const int size = InfoByte(column, 1);
            out.Byte(null ? 0 : quint8(size));
            if (null)
                return;
            if (type == TdsType::IntN || type == TdsType::BitN)
                WriteInteger(out, std::get<qint64>(value), size);
            else if (type == TdsType::FltN)
                WriteFloat(out, std::get<double>(value), size);
            else if (type == TdsType::MoneyN)
                WriteMoney(out, std::get<SqlDecimal>(value), size);
            else
                WriteDateTime(out, std::get<SqlDateTime>(value), size);
            return;
        }
        case TdsType::Int1:
        case TdsType::Int2:
        case TdsType::Int4:
        case TdsType::Int8:
        case TdsType::Bit:
            WriteInteger(out, std::get<qint64>(value),
                         type == TdsType::Int1 || type == TdsType::Bit ? 1
                         : type == TdsType::Int2                       ? 2
                         : type == TdsType::Int4                       ? 4
                                                                       : 8);
            return;
        case TdsType::Flt4:
        case TdsType::Flt8:
            WriteFloat(out, std::get<double>(value), type == TdsType::Flt4 ? 4 : 8);
            return;
        case TdsType::Money:
        case TdsType::Money4:
            WriteMoney(out, std::get<SqlDecimal>(value), type == TdsType::Money4 ? 4 : 8);
            return;
        case TdsType::DateTime:
        case TdsType::DateTim4:
            WriteDateTime(out, std::get<SqlDateTime>(value), type == TdsType::DateTim4 ? 4 : 8);
            return;
        case TdsType::DecimalN:
        case TdsType::NumericN:
            if (null)
                out.Byte(0);
            else
                WriteDecimal(out, std::get<SqlDecimal>(value), InfoByte(column, 1));
            return;
        case TdsType::DateN:
            out.Byte(null ? 0 : 3);
            if (!null)
                WriteInteger(out, std::get<SqlDateTime>(value).days, 3);
            return;
        case TdsType::TimeN:
        case TdsType::DateTime2N: {
            const int scale = InfoByte(column, 1);
            const int size = TimeBytes(scale) + (type == TdsType::DateTime2N ? 3 : 0);
            out.Byte(null ? 0 : quint8(size));
            if (null)
                return;
            const SqlDateTime& moment = std::get<SqlDateTime>(value);
            WriteTime(out, moment.ticks, scale);
            if (type == TdsType::DateTime2N)
                WriteInteger(out, moment.days, 3);
            return;
        }
        case TdsType::DateTimeOffsetN: {
            // Time and date in UTC, then the offset in minutes.
            const int scale = InfoByte(column, 1);
            out.Byte(null ? 0 : quint8(TimeBytes(scale) + 5));
            if (null)
                return;
            const SqlDateTime& moment = std::get<SqlDateTime>(value);
            WriteTime(out, moment.ticks, scale);
            WriteInteger(out, moment.days, 3);
            WriteInteger(out, moment.offsetMinutes, 2);
            return;
        }
        case TdsType::Guid:
            out.Byte(null ? 0 : 16);
            if (!null)
                out.Bytes(Guid(std::get<QUuid>(value)));
            return;
        case TdsType::BigVarChar:
        case TdsType::BigChar:
        case TdsType::NVarChar:
        case TdsType::NChar:
        case TdsType::BigVarBinary:
        case TdsType::BigBinary: {
            const std::optional<QByteArray> bytes = null ? std::nullopt : std::optional(Bytes(column, value));
            if (InfoUShort(column, 1) == MaxLengthMarker) {
                WritePlp(out, bytes);
                return;
            }
            out.UShort(bytes ? quint16(bytes->size()) : MaxLengthMarker);
            if (bytes)
                out.Bytes(*bytes);
            return;
        }
        case TdsType::Udt:
        case TdsType::Xml:
            WritePlp(out, null ? std::nullopt : std::optional(Bytes(column, value)));
            return;
        case TdsType::Text:
        case TdsType::NText:
        case TdsType::Image:
            WriteLongData(out, null ? std::nullopt : std::optional(Bytes(column, value)));
            return;
        case TdsType::Variant:
            if (null) {
                out.ULong(0);
            } else {
                // Base type nvarchar, then its properties: collation and maximum length.
                const QString& text = std::get<QString>(value);
                const QByteArray collation = ServerCollation();
                out.ULong(quint32(2 + collation.size() + 2 + text.size() * 2));
                out.Byte(TdsType::NVarChar);
                out.Byte(quint8(collation.size() + 2));
                out.Bytes(collation);
                out.UShort(quint16(text.size() * 2));
                out.Ucs2(text);
            }
            return;
        default:
            break;
        }
    } catch (const std::bad_variant_access&) {
    }
    Unsupported(column);
}

} // namespace vorlan::tds
