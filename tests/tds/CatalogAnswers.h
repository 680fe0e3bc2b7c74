#pragma once

#include "tds/Fixture.h"
#include "tds/ResultSet.h"
#include "tds/SessionState.h"
#include "tds/Statements.h"
#include "tds/TdsTokens.h"

#include <optional>

namespace vorlan::tds {

// What one statement does, read from the fixture.
struct StatementOutcome {
    QList<ResultSet> results;
    // The statement failed with this error; the batch ends with it.
    std::optional<ServerMessage> error;
    QList<ServerMessage> infos;
    // The current database is now this one.
    std::optional<QString> database;
    // SET DATEFORMAT: the session's date format is now this one.
    std::optional<DateFormat> dateFormat;
    // A stored procedure: its results end with DONEINPROC, then its return status and DONEPROC.
    bool procedure = false;
    // A statement that changes rows and no result: the command and row count its DONE reports.
    quint16 command = Command::None;
    std::optional<quint64> rowCount;
};

// Answers a statement against the store's fixture and rows, in the session's current database;
// inside a transaction the session's journal keeps what it changes.
StatementOutcome AnswerStatement(const Statement& statement, RowStore& store, const SessionState& session);

} // namespace vorlan::tds
