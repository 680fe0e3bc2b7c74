#pragma once

#include "tds/Fixture.h"
#include "tds/ResultSet.h"

namespace vorlan::tds {

// The COLMETADATA column SQL Server sends for a table's column in "select * from [T]": the TDS type
// of the declared type (fixed-size types as their nullable variants when the column is nullable),
// its length, precision and scale, and the nullable and identity flags.
ResultColumn ProbeColumn(const FixtureColumn& column, const FixtureTable& table);

} // namespace vorlan::tds
