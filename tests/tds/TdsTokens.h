#pragma once

#include "tds/ResultSet.h"
#include "tds/TdsWriter.h"

namespace vorlan::tds {

namespace Token {
constexpr quint8 ReturnStatus = 0x79;
constexpr quint8 ColMetadata = 0x81;
constexpr quint8 Error = 0xAA;
constexpr quint8 Info = 0xAB;
constexpr quint8 LoginAck = 0xAD;
constexpr quint8 ReturnValue = 0xAC;
constexpr quint8 Row = 0xD1;
constexpr quint8 EnvChange = 0xE3;
constexpr quint8 Done = 0xFD;
constexpr quint8 DoneProc = 0xFE;
constexpr quint8 DoneInProc = 0xFF;
} // namespace Token

namespace DoneStatus {
constexpr quint16 Final = 0x0000;
constexpr quint16 More = 0x0001;
constexpr quint16 Error = 0x0002;
constexpr quint16 Count = 0x0010;
constexpr quint16 Attention = 0x0020;
} // namespace DoneStatus

// The CurCmd of a DONE token.
namespace Command {
constexpr quint16 None = 0;
constexpr quint16 Select = 0xC1;
constexpr quint16 Insert = 0xC3;
constexpr quint16 Delete = 0xC4;
constexpr quint16 Update = 0xC5;
constexpr quint16 Execute = 0xE0;
} // namespace Command

namespace EnvChangeType {
constexpr quint8 Database = 1;
constexpr quint8 Language = 2;
constexpr quint8 PacketSize = 4;
constexpr quint8 Collation = 7;
constexpr quint8 BeginTransaction = 8;
constexpr quint8 CommitTransaction = 9;
constexpr quint8 RollbackTransaction = 10;
} // namespace EnvChangeType

// An ERROR or INFO message as SQL Server sends it.
struct ServerMessage {
    qint32 number = 0;
    quint8 state = 1;
    // 0-10: information, 11-16: the user's error, above: the server's.
    quint8 severity = 16;
    QString text;
    QString procedure;
};

// The server name messages carry.
QString ServerName();

void WriteMessage(TdsWriter& out, quint8 token, const ServerMessage& message);
void WriteDone(TdsWriter& out, quint8 token, quint16 status, quint16 command, quint64 rows);
void WriteEnvChange(TdsWriter& out, quint8 type, const QString& newValue, const QString& oldValue);
// Collation and transaction changes carry bytes rather than text.
void WriteEnvChangeBytes(TdsWriter& out, quint8 type, const QByteArray& newValue, const QByteArray& oldValue);
// LOGINACK for the TDS version given (the bytes of LOGIN7's version field, read as a number).
void WriteLoginAck(TdsWriter& out, quint32 tdsVersion);
void WriteReturnStatus(TdsWriter& out, qint32 status);
// RETURNVALUE of an int OUTPUT parameter, such as a prepared statement's handle.
void WriteReturnValue(TdsWriter& out, quint16 ordinal, const QString& name, qint32 value);
// COLMETADATA, then one ROW per row.
void WriteResultSet(TdsWriter& out, const ResultSet& result);

} // namespace vorlan::tds
