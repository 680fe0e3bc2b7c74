#pragma once

#include "tds/ValueConversion.h"

namespace vorlan::tds {

// The value stored into the column: converted, then checked against the column's length (2628;
// blanks past the length are dropped without an error) and padded as char, nchar and binary are.
// table is the three-part name messages give.
Conversion Assign(const TypedValue& from, const FixtureColumn& column, const QString& table,
                  const ConversionContext& context);

} // namespace vorlan::tds
