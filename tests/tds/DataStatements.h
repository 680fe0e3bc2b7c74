#pragma once

#include "tds/Statements.h"

namespace vorlan::tds {

// How a logic unit's statement read: where it ends, or the reserved keyword it uses unbracketed
// where a name belongs (a syntax error, 156), or neither when it is not one.
struct DataMatch {
    std::optional<qsizetype> end;
    std::optional<SqlToken> reservedKeyword;
};

// Reads an INSERT, SELECT, UPDATE or DELETE of one table from position at into the statement:
// names plain or bracketed, values literals ('text', N'text', numbers, NULL), conditions of
// comparisons, IS [NOT] NULL and [NOT] LIKE joined by AND, OR, NOT and parentheses.
DataMatch MatchDataStatement(const QList<SqlToken>& tokens, qsizetype at, Statement& statement);

} // namespace vorlan::tds
