#pragma once

#include "tds/CodePage.h"
#include "tds/DataSyntax.h"
#include "tds/DateTimeText.h"
#include "tds/Fixture.h"
#include "tds/SqlValue.h"
#include "tds/TdsTokens.h"

namespace vorlan::tds {

// What conversions depend on in a session: its DATEFORMAT and the database's code page.
struct ConversionContext {
    DateFormat dateFormat = DateFormat::Mdy;
    const CodePage* codePage = nullptr;
};

// A value with the type SQL Server gives it.
struct TypedValue {
    DeclaredType type;
    SqlValue value;
};

// A converted value, or the error SQL Server raises instead.
struct Conversion {
    SqlValue value;
    std::optional<ServerMessage> error;
};

// The type and value of a literal: 'text' is varchar of the code page (characters it lacks
// become '?'), N'text' nvarchar, a whole number int (numeric(p,0) beyond int's range), one with a
// point numeric(p,s), one with an exponent float, 0x... varbinary; NULL has no type of its own
// (int, as SQL Server types a bare NULL).
TypedValue TypeLiteral(const SqlLiteral& literal, const CodePage& codePage);

// CAST as an implicit conversion does it: the value in the type given, or the error SQL Server
// raises (245, 8114, 8115, 220, 244, 248, 235, 293, 241, 242, 8169, 206, 257). Text keeps its
// length here; Assign (ColumnAssignment.h) checks it against the column.
Conversion Convert(const TypedValue& from, const DeclaredType& to, const ConversionContext& context);

// Data type precedence: the side of a comparison with the lower one converts to the other's type.
int Precedence(SqlType type);

} // namespace vorlan::tds
