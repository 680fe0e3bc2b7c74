#include "tds/TdsTokens.h"

#include "tds/RowEncoding.h"
#include "tds/TdsTypes.h"

namespace vorlan::tds {

namespace {
// Writes a token whose body is preceded by its length in two bytes.
template <typename Body> void WithLength(TdsWriter& out, quint8 token, Body body) {
    out.Byte(token);
    const qsizetype at = out.Size();
    out.UShort(0);
    body();
    out.PatchUShort(at, quint16(out.Size() - at - 2));
}

} // namespace

QString ServerName() {
    return QStringLiteral("VORLAN-FIXTURE");
}

void WriteMessage(TdsWriter& out, quint8 token, const ServerMessage& message) {
    WithLength(out, token, [&] {
        out.ULong(quint32(message.number));
        out.Byte(message.state);
        out.Byte(message.severity);
        out.UsVarChar(message.text);
        out.BVarChar(ServerName());
        out.BVarChar(message.procedure);
        out.ULong(1);
    });
}

void WriteDone(TdsWriter& out, quint8 token, quint16 status, quint16 command, quint64 rows) {
    out.Byte(token);
    out.UShort(status);
    out.UShort(command);
    out.ULongLong(rows);
}

void WriteEnvChange(TdsWriter& out, quint8 type, const QString& newValue, const QString& oldValue) {
    WithLength(out, Token::EnvChange, [&] {
        out.Byte(type);
        out.BVarChar(newValue);
        out.BVarChar(oldValue);
    });
}

void WriteEnvChangeBytes(TdsWriter& out, quint8 type, const QByteArray& newValue,
                         const QByteArray& oldValue) {
    WithLength(out, Token::EnvChange, [&] {
        out.Byte(type);
        out.Byte(quint8(newValue.size()));
        out.Bytes(newValue);
        out.Byte(quint8(oldValue.size()));
        out.Bytes(oldValue);
    });
}

void WriteLoginAck(TdsWriter& out, quint32 tdsVersion) {
    WithLength(out, Token::LoginAck, [&] {
        // Interface: T-SQL.
        out.Byte(1);
        // The version goes most significant byte first here.
        for (int shift = 24; shift >= 0; shift -= 8)
            out.Byte(quint8(tdsVersion >> shift));
        out.BVarChar(QStringLiteral("Microsoft SQL Server"));
        // Product version 16.0.1000.
        out.Byte(16);
        out.Byte(0);
        out.Byte(0x03);
        out.Byte(0xE8);
    });
}

void WriteReturnStatus(TdsWriter& out, qint32 status) {
    out.Byte(Token::ReturnStatus);
    out.ULong(quint32(status));
}

void WriteReturnValue(TdsWriter& out, quint16 ordinal, const QString& name, qint32 value) {
    out.Byte(Token::ReturnValue);
    out.UShort(ordinal);
    out.BVarChar(name);
    // An output parameter.
    out.Byte(0x01);
    out.ULong(0);
    out.UShort(ColumnFlag::Nullable);
    out.Byte(TdsType::IntN);
    out.Byte(4);
    out.Byte(4);
    out.ULong(quint32(value));
}

void WriteResultSet(TdsWriter& out, const ResultSet& result) {
    out.Byte(Token::ColMetadata);
    out.UShort(quint16(result.columns.size()));
    for (const ResultColumn& column : result.columns) {
        out.ULong(column.userType);
        out.UShort(column.flags);
        out.Bytes(column.typeInfo);
        out.BVarChar(column.name);
    }
    for (const QList<ResultValue>& row : result.rows) {
        out.Byte(Token::Row);
        for (qsizetype i = 0; i < result.columns.size(); ++i)
            WriteValue(out, result.columns[i], row.value(i));
    }
}

} // namespace vorlan::tds
