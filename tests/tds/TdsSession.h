#pragma once

#include "tds/ServedFixture.h"
#include "tds/SessionState.h"
#include "tds/TdsPackets.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>

class QTcpSocket;

namespace vorlan::tds {

// One client connection: PRELOGIN, LOGIN7, then SQL batches until the client leaves. Lives on the
// serving thread and deletes itself when the connection closes.
class TdsSession : public QObject {
  public:
    TdsSession(QTcpSocket* socket, ServedFixture& served, quint16 spid, QObject* parent);

  private:
    void Read();
    void HandleWaiting();
    void Handle(const TdsMessage& message);
    void Login(const QByteArray& payload);
    void Batch(const QByteArray& payload);
    void Transaction(const QByteArray& payload);
    // sp_prepexec, sp_prepare, sp_execute and sp_unprepare of statements without parameters, as
    // FreeTDS sends SQLPrepare and SQLExecute.
    void Procedure(const QByteArray& payload);
    void Refuse(const QString& what);
    // The journal of the open transaction; none outside one.
    RowJournal* Journal();
    // Answers a login or batch after the fixture's delay; until then only an attention is read.
    void ReplyLater(const QByteArray& tokens, int delayMs, bool thenClose);
    void SendPending();
    void Send(const QByteArray& tokens);
    // Answers an attention as SQL Server does: the request being answered ends, then a DONE with
    // the attention bit acknowledges it.
    void Cancel();
    void Drop();

    QTcpSocket* FSocket;
    ServedFixture& FServed;
    quint16 FSpid;
    MessageReader FReader;
    QList<TdsMessage> FWaiting;
    bool FLoggedIn = false;
    int FPacketSize = 4096;
    SessionState FSession;
    QTimer FDelay;
    QByteArray FPending;
    bool FCloseAfterPending = false;
    // The descriptor of the open transaction, empty outside one.
    QByteArray FTransaction;
    // What the open transaction changed.
    RowJournal FJournal;
    quint64 FTransactions = 0;
    // The statements prepared on the connection, by handle.
    QHash<qint32, QString> FPrepared;
    qint32 FLastHandle = 0;
};

} // namespace vorlan::tds
