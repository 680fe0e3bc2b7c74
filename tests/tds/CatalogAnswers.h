#pragma once

#include "tds/Fixture.h"
#include "tds/ResultSet.h"
#include "tds/RowStore.h"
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
    // A stored procedure: its results end with DONEINPROC, then its return status and DONEPROC.
    bool procedure = false;
    // A statement that changes rows and no result: the command and row count its DONE reports.
    quint16 command = Command::None;
    std::optional<quint64> rowCount;
};

// Answers a statement against the store's fixture and rows, in the current database given; inside
// a transaction the journal keeps what it changes.
StatementOutcome AnswerStatement(const Statement& statement, RowStore& store, const QString& database,
                                 RowJournal* journal = nullptr);

} // namespace vorlan::tds
