#pragma once

#include "tds/CatalogAnswers.h"

namespace vorlan::tds {

// sp_statistics (SQLStatistics) on a table of the database: table_name, table_owner (dbo when
// absent), table_qualifier, index_name, is_unique, accuracy. Its rows: the table's statistics row,
// then one per column of the primary key's clustered index PK_<table>; a fixture records no other
// index.
StatementOutcome IndexStatistics(const FixtureDatabase& database,
                                 const QList<std::optional<QString>>& arguments);

} // namespace vorlan::tds
