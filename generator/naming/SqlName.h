#pragma once

#include <QString>

namespace vorlan {

// Names in T-SQL text.
namespace SqlName {

// The name itself when it is a regular T-SQL identifier (a letter or "_" first, then letters,
// digits, "_", "@", "#", "$") and no reserved keyword; otherwise [name] with "]" doubled. A name
// that begins with "@" or "#" is bracketed too: plain, it would be a variable or a temporary table.
QString Of(const QString& name);

// A table: Of(table) for dbo (an empty schema), Of(schema).Of(table) otherwise.
QString OfTable(const QString& schema, const QString& table);

bool IsReservedKeyword(const QString& word);

} // namespace SqlName

} // namespace vorlan
