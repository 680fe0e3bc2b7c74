#pragma once

#include "tds/CatalogAnswers.h"

namespace vorlan::tds {

// Answers a logic unit's INSERT, SELECT, UPDATE or DELETE against a table of the database, as
// SQL Server checks it: the table and every column named must exist (as the database's collation
// compares names), an INSERT gives as many values as columns and no value for the identity column,
// an UPDATE does not set it, and reading needs the SELECT permission. Nothing is stored: a SELECT
// answers no rows with the columns asked for, the others one row changed.
StatementOutcome AnswerData(const Statement& statement, const FixtureDatabase& database);

} // namespace vorlan::tds
