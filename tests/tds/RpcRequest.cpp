#include "tds/RpcRequest.h"

#include "tds/LittleEndian.h"
#include "tds/TdsTypes.h"

namespace vorlan::tds {

QString WellKnownProcedure(quint16 id) {
    static const char* const known[] = {"",
                                        "sp_cursor",
                                        "sp_cursoropen",
                                        "sp_cursorprepare",
                                        "sp_cursorexecute",
                                        "sp_cursorprepexec",
                                        "sp_cursorunprepare",
                                        "sp_cursorfetch",
                                        "sp_cursoroption",
                                        "sp_cursorclose",
                                        "sp_executesql",
                                        "sp_prepare",
                                        "sp_execute",
                                        "sp_prepexec",
                                        "sp_prepexecrpc",
                                        "sp_unprepare"};
    return id < std::size(known) ? QString(QLatin1String(known[id])) : QStringLiteral("procedure %1").arg(id);
}

namespace {
constexpr int CollationBytes = 5;

// A reader that reports running past the end instead of reading there.
class Cursor {
  public:
    explicit Cursor(const QByteArray& bytes) : FBytes(bytes) {}

    bool Has(qsizetype count) const { return FAt + count <= FBytes.size(); }
    quint8 Byte() { return Has(1) ? quint8(FBytes[FAt++]) : (FFailed = true, 0); }
    quint16 UShort() {
        if (!Has(2))
            return FFailed = true, 0;
        FAt += 2;
        return ReadUShort(FBytes, FAt - 2);
    }
    quint32 ULong() {
        if (!Has(4))
            return FFailed = true, 0;
        FAt += 4;
        return ReadULong(FBytes, FAt - 4);
    }
    QByteArray Bytes(qsizetype count) {
        if (!Has(count))
            return FFailed = true, QByteArray();
        FAt += count;
        return FBytes.mid(FAt - count, count);
    }
    QString Ucs2(qsizetype characters) {
        const QByteArray bytes = Bytes(characters * 2);
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    }
    bool AtEnd() const { return FAt >= FBytes.size(); }
    bool Failed() const { return FFailed; }

  private:
    const QByteArray& FBytes;
    qsizetype FAt = 0;
    bool FFailed = false;
};

QString Procedure(Cursor& in) {
    const quint16 length = in.UShort();
    if (length != 0xFFFF)
        return in.Ucs2(length);
    return WellKnownProcedure(in.UShort());
}

// nvarchar(n) and ntext values, or nvarchar(max) in chunks.
std::optional<QString> Text(Cursor& in, quint8 type, quint32 maxLength) {
    if (type == TdsType::NText) {
        const quint32 length = in.ULong();
        if (length == 0xFFFFFFFF)
            return std::nullopt;
        return in.Ucs2(length / 2);
    }
    if (maxLength != 0xFFFF) {
        const quint16 length = in.UShort();
        if (length == 0xFFFF)
            return std::nullopt;
        return in.Ucs2(length / 2);
    }
    const quint32 low = in.ULong();
    const quint32 high = in.ULong();
    if (low == 0xFFFFFFFF && high == 0xFFFFFFFF)
        return std::nullopt;
    QString text;
    while (!in.Failed()) {
        const quint32 chunk = in.ULong();
        if (chunk == 0)
            break;
        text += in.Ucs2(chunk / 2);
    }
    return text;
}
} // namespace

std::optional<RpcRequest> ParseRpc(const QByteArray& body) {
    Cursor in(body);
    RpcRequest request;
    request.procedure = Procedure(in);
    // Option flags.
    in.UShort();
    while (!in.AtEnd() && !in.Failed()) {
        // Name and status flags.
        request.names << in.Ucs2(in.Byte());
        in.Byte();
        const quint8 type = in.Byte();
        if (type == TdsType::IntN) {
            in.Byte();
            const quint8 size = in.Byte();
            qint64 value = 0;
            const QByteArray bytes = in.Bytes(size);
            for (int i = size - 1; i >= 0; --i)
                value = (value << 8) | quint8(bytes[i]);
            if (size == 4)
                value = qint32(value);
            request.parameters << (size ? decltype(request.parameters)::value_type(value) : std::monostate());
        } else if (type == TdsType::NVarChar || type == TdsType::NText) {
            const quint32 maxLength = type == TdsType::NText ? in.ULong() : in.UShort();
            in.Bytes(CollationBytes);
            const std::optional<QString> text = Text(in, type, maxLength);
            request.parameters << (text ? decltype(request.parameters)::value_type(*text) : std::monostate());
        } else {
            return std::nullopt;
        }
    }
    if (in.Failed())
        return std::nullopt;
    return request;
}

} // namespace vorlan::tds
