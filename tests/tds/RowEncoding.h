#pragma once

#include "tds/ResultSet.h"
#include "tds/TdsWriter.h"

namespace vorlan::tds {

// One value of a ROW token in the TDS type its column's TYPE_INFO gives: fixed types as they
// are, nullable ones with their length, (max) and CLR types in chunks (PLP), text, ntext and
// image with their text pointer and timestamp, char and varchar in the collation's code page,
// nchar and nvarchar as UCS-2, uniqueidentifier in its mixed byte order. Throws std::logic_error
// for a value its column cannot carry.
void WriteValue(TdsWriter& out, const ResultColumn& column, const ResultValue& value);

} // namespace vorlan::tds
