#pragma once

#include "tds/CatalogAnswers.h"
#include "tds/SessionState.h"

namespace vorlan::tds {

// Answers a logic unit's INSERT, SELECT, UPDATE or DELETE against a table of the database, as
// SQL Server checks it: the table and every column named must exist (as the database's collation
// compares names), an INSERT gives as many values as columns and no value for the identity column,
// an UPDATE does not set it, and reading needs the SELECT permission. Then the statement runs on
// the rows of the store (whose lock the caller holds): all of it or, when it fails, none of it.
// Values convert in the session's DATEFORMAT; inside a transaction the session's journal keeps what
// the statement changes.
StatementOutcome AnswerData(const Statement& statement, const FixtureDatabase& database, RowStore& store,
                            const SessionState& session);

} // namespace vorlan::tds
