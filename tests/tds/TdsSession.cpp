#include "tds/TdsSession.h"

#include "tds/BatchReply.h"
#include "tds/LittleEndian.h"
#include "tds/Login.h"
#include "tds/RpcRequest.h"
#include "tds/TdsTokens.h"

#include <QTcpSocket>
#include <QtEndian>
#include <algorithm>
#include <stdexcept>

namespace vorlan::tds {

namespace {
constexpr qint32 UnknownRequest = 50000;

// Transaction manager requests.
constexpr quint16 BeginTransaction = 5;
constexpr quint16 CommitTransaction = 7;
constexpr quint16 RollbackTransaction = 8;

// A request's body after its ALL_HEADERS block (TDS 7.2 and later); none when it is malformed.
std::optional<QByteArray> AfterHeaders(const QByteArray& payload) {
    if (payload.size() < 4)
        return std::nullopt;
    const quint32 headers = ReadULong(payload, 0);
    if (headers < 4 || headers > quint32(payload.size()))
        return std::nullopt;
    return payload.mid(headers);
}

QString Ucs2(const QByteArray& bytes, qsizetype from, qsizetype characters) {
    QString text;
    for (qsizetype i = 0; i < characters && from + 2 * i + 1 < bytes.size(); ++i)
        text += QChar(ReadUShort(bytes, from + 2 * i));
    return text;
}

// The procedure an RPC request calls: a name, or the number of a well-known one.
QString ProcedureName(const QByteArray& body) {
    if (body.size() < 2)
        return QString();
    const quint16 length = ReadUShort(body, 0);
    if (length != 0xFFFF)
        return Ucs2(body, 2, length);
    return WellKnownProcedure(body.size() >= 4 ? ReadUShort(body, 2) : 0);
}
} // namespace

TdsSession::TdsSession(QTcpSocket* socket, ServedFixture& served, quint16 spid, QObject* parent)
    : QObject(parent), FSocket(socket), FServed(served), FSpid(spid) {
    FSocket->setParent(this);
    FDelay.setSingleShot(true);
    FDelay.setTimerType(Qt::PreciseTimer);
    connect(&FDelay, &QTimer::timeout, this, [this] { SendPending(); });
    connect(FSocket, &QTcpSocket::readyRead, this, [this] { Read(); });
    connect(FSocket, &QTcpSocket::disconnected, this, [this] {
        // A connection that goes with its transaction open rolls it back.
        FJournal.RollBack(*FServed.Store());
        deleteLater();
    });
    Read();
}

void TdsSession::Read() {
    FReader.Append(FSocket->readAll());
    try {
        while (std::optional<TdsMessage> message = FReader.Next())
            FWaiting << std::move(*message);
    } catch (const std::runtime_error&) {
        Drop();
        return;
    }
    HandleWaiting();
}

void TdsSession::HandleWaiting() {
    while (!FWaiting.isEmpty()) {
        if (FDelay.isActive()) {
            // While a reply is due only an attention is read: it cancels the request.
            const auto attention =
                std::find_if(FWaiting.begin(), FWaiting.end(),
                             [](const TdsMessage& message) { return message.type == PacketType::Attention; });
            if (attention == FWaiting.end())
                return;
            FWaiting.erase(attention);
            Cancel();
            continue;
        }
        Handle(FWaiting.takeFirst());
    }
}

void TdsSession::Handle(const TdsMessage& message) {
    switch (message.type) {
    case PacketType::Prelogin:
        if (FLoggedIn)
            return Drop();
        return Send(PreloginReply());
    case PacketType::Login7:
        return Login(message.payload);
    case PacketType::Attention:
        return Cancel();
    default:
        break;
    }
    if (!FLoggedIn)
        return Drop();
    switch (message.type) {
    case PacketType::SqlBatch:
        return Batch(message.payload);
    case PacketType::TransactionManager:
        return Transaction(message.payload);
    case PacketType::Rpc:
        return Procedure(message.payload);
    default:
        return Drop();
    }
}

void TdsSession::Login(const QByteArray& payload) {
    const std::optional<Login7> login = ParseLogin7(payload);
    if (FLoggedIn || !login)
        return Drop();
    const std::shared_ptr<const Fixture> fixture = FServed.Current();
    const LoginOutcome outcome = AnswerLogin(*login, *fixture);
    FLoggedIn = outcome.accepted;
    FSession.database = outcome.database;
    FPacketSize = outcome.packetSize;
    ReplyLater(outcome.reply, fixture->delayMs, !outcome.accepted);
}

void TdsSession::Batch(const QByteArray& payload) {
    const std::optional<QByteArray> body = AfterHeaders(payload);
    if (!body)
        return Drop();
    const QString sql = Ucs2(*body, 0, body->size() / 2);
    const std::shared_ptr<RowStore> store = FServed.Store();
    FSession.journal = Journal();
    ReplyLater(AnswerBatch(sql, *store, FSession), store->Served().delayMs, false);
}

void TdsSession::Transaction(const QByteArray& payload) {
    const std::optional<QByteArray> body = AfterHeaders(payload);
    if (!body || body->size() < 2)
        return Drop();
    TdsWriter out;
    switch (ReadUShort(*body, 0)) {
    case BeginTransaction:
        FTransaction = QByteArray(8, '\0');
        qToLittleEndian(++FTransactions, FTransaction.data());
        WriteEnvChangeBytes(out, EnvChangeType::BeginTransaction, FTransaction, QByteArray());
        break;
    case CommitTransaction:
    case RollbackTransaction:
        if (!FTransaction.isEmpty()) {
            const bool commit = ReadUShort(*body, 0) == CommitTransaction;
            if (commit)
                FJournal.Forget();
            else
                FJournal.RollBack(*FServed.Store());
            WriteEnvChangeBytes(
                out, commit ? EnvChangeType::CommitTransaction : EnvChangeType::RollbackTransaction,
                QByteArray(), FTransaction);
            FTransaction.clear();
            // After the transaction's name (B_VARCHAR), fBeginXact: a new transaction follows at
            // once, as the driver asks while autocommit is off.
            const qsizetype beginAt = body->size() > 2 ? 3 + 2 * quint8(body->at(2)) : body->size();
            if (beginAt < body->size() && body->at(beginAt) != 0) {
                FTransaction = QByteArray(8, '\0');
                qToLittleEndian(++FTransactions, FTransaction.data());
                WriteEnvChangeBytes(out, EnvChangeType::BeginTransaction, FTransaction, QByteArray());
            }
        }
        break;
    default:
        return Refuse(QStringLiteral("transaction manager request %1").arg(ReadUShort(*body, 0)));
    }
    WriteDone(out, Token::Done, DoneStatus::Final, Command::None, 0);
    Send(out.Data());
}

namespace {
// A catalog procedure called by RPC, as the EXEC statement that calls it the same way.
QString ExecStatement(const RpcRequest& request) {
    QStringList arguments;
    for (qsizetype i = 0; i < request.parameters.size(); ++i) {
        const auto& value = request.parameters[i];
        QString text = QStringLiteral("NULL");
        if (const auto* string = std::get_if<QString>(&value))
            text = QStringLiteral("N'%1'").arg(QString(*string).replace(u'\'', QStringLiteral("''")));
        else if (const auto* number = std::get_if<qint64>(&value))
            text = QString::number(*number);
        arguments << (request.names.value(i).isEmpty() ? text
                                                       : request.names[i] + QStringLiteral(" = ") + text);
    }
    return QStringLiteral("EXEC %1 %2").arg(request.procedure, arguments.join(QStringLiteral(", ")));
}
} // namespace

void TdsSession::Procedure(const QByteArray& payload) {
    const std::optional<QByteArray> body = AfterHeaders(payload);
    if (!body)
        return Drop();
    const std::optional<RpcRequest> request = ParseRpc(*body);
    const QString name = ProcedureName(*body);
    if (!request)
        return Refuse(QStringLiteral("RPC ") + name);
    const std::shared_ptr<RowStore> store = FServed.Store();
    // SQLPrimaryKeys and SQLStatistics: answered as the EXEC statement is, with its return status
    // and DONEPROC.
    if (name.compare(QLatin1String("sp_pkeys"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("sp_statistics"), Qt::CaseInsensitive) == 0)
        return ReplyLater(AnswerBatch(ExecStatement(*request), *store, FSession), store->Served().delayMs,
                          false);
    const auto text = [&](qsizetype i) {
        const auto* value =
            i < request->parameters.size() ? std::get_if<QString>(&request->parameters[i]) : nullptr;
        return value ? *value : QString();
    };
    const auto handle = [&] {
        const auto* value =
            request->parameters.isEmpty() ? nullptr : std::get_if<qint64>(&request->parameters[0]);
        return value ? qint32(*value) : 0;
    };
    // sp_prepexec and sp_prepare: @handle OUTPUT, @params, @stmt; the statement has no parameters.
    const bool prepares = name == QLatin1String("sp_prepexec") || name == QLatin1String("sp_prepare");
    if ((prepares && (request->parameters.size() != 3 || !text(1).isEmpty())) ||
        (!prepares && name != QLatin1String("sp_execute") && name != QLatin1String("sp_unprepare")) ||
        (!prepares && (request->parameters.size() != 1 || !FPrepared.contains(handle()))))
        return Refuse(QStringLiteral("RPC ") + name);
    TdsWriter out;
    qint32 prepared = handle();
    if (prepares) {
        prepared = ++FLastHandle;
        FPrepared.insert(prepared, text(2));
    }
    if (name == QLatin1String("sp_prepexec") || name == QLatin1String("sp_execute")) {
        FSession.journal = Journal();
        out.Bytes(AnswerBatch(FPrepared.value(prepared), *store, FSession, true));
    }
    if (name == QLatin1String("sp_unprepare"))
        FPrepared.remove(prepared);
    if (prepares)
        WriteReturnValue(out, 0, QStringLiteral("@handle"), prepared);
    WriteReturnStatus(out, 0);
    WriteDone(out, Token::DoneProc, DoneStatus::Final, Command::Execute, 0);
    ReplyLater(out.Data(), store->Served().delayMs, false);
}

RowJournal* TdsSession::Journal() {
    return FTransaction.isEmpty() ? nullptr : &FJournal;
}

void TdsSession::Refuse(const QString& what) {
    TdsWriter out;
    WriteMessage(out, Token::Error,
                 {UnknownRequest,
                  1,
                  16,
                  QStringLiteral("The fixture server does not know this request: %1").arg(what),
                  {}});
    WriteDone(out, Token::Done, DoneStatus::Error, Command::None, 0);
    Send(out.Data());
}

void TdsSession::ReplyLater(const QByteArray& tokens, int delayMs, bool thenClose) {
    FPending = tokens;
    FCloseAfterPending = thenClose;
    if (delayMs > 0)
        FDelay.start(delayMs);
    else
        SendPending();
}

void TdsSession::SendPending() {
    FServed.CountRequest();
    Send(FPending);
    FPending.clear();
    if (FCloseAfterPending) {
        FSocket->disconnectFromHost();
        return;
    }
    HandleWaiting();
}

void TdsSession::Send(const QByteArray& tokens) {
    FSocket->write(ToPackets(PacketType::Reply, tokens, FPacketSize, FSpid));
}

void TdsSession::Cancel() {
    const bool answering = FDelay.isActive();
    FDelay.stop();
    FPending.clear();
    if (answering) {
        // The request ends where it was cut off. Nothing of the reply was produced during the delay,
        // so it ends with a final DONE alone, which SQL Server may send before its acknowledgement:
        // a client that stopped reading there would take the acknowledgement for its next answer.
        TdsWriter cut;
        WriteDone(cut, Token::Done, DoneStatus::Final, Command::None, 0);
        Send(cut.Data());
    }
    // Acknowledged as a message of its own, also when the reply had already gone out.
    TdsWriter acknowledgement;
    WriteDone(acknowledgement, Token::Done, DoneStatus::Attention, Command::None, 0);
    Send(acknowledgement.Data());
    if (answering && FCloseAfterPending)
        FSocket->disconnectFromHost();
}

void TdsSession::Drop() {
    FDelay.stop();
    FWaiting.clear();
    FSocket->abort();
    deleteLater();
}

} // namespace vorlan::tds
