#pragma once

#include "tds/SessionState.h"

#include <QByteArray>
#include <QString>

namespace vorlan::tds {

// The token stream that answers an SQL batch: each statement's results and DONE, up to the first
// statement that fails. A batch holding a statement the server does not know gets only an error
// naming it, as a batch that does not compile. USE and SET DATEFORMAT change the session's state. The batch
// runs with the store locked, so that other sessions see its changes whole. Run inside a
// procedure (a prepared statement), its statements end with DONEINPROC, the caller's DONEPROC
// following. Inside a transaction the session's journal keeps what the batch changes.
QByteArray AnswerBatch(const QString& sql, RowStore& store, SessionState& session, bool inProcedure = false);

} // namespace vorlan::tds
