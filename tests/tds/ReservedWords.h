#pragma once

#include "tds/SqlText.h"

#include <QList>
#include <optional>

namespace vorlan::tds {

// Whether the word is one of T-SQL's reserved keywords (letter case ignored).
bool IsReservedKeyword(const QString& word);

// The first reserved keyword that the tokens use, unbracketed, where a name belongs: as an alias
// (after AS, or in the column list of a derived table's alias), as a part of a dotted name, as the
// object of FROM, JOIN or EXEC. SQL Server refuses the whole batch then, with error 156.
std::optional<SqlToken> ReservedKeywordAsName(const QList<SqlToken>& tokens);

} // namespace vorlan::tds
