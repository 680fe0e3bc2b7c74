#pragma once

#include "catalog/CatalogTable.h"
#include "snapshot/SnapshotData.h"

namespace vorlan {

class CatalogConnection;

// Loads one table the way the generation job always has: the column probe, then the primary key,
// then the columns' facts (nullable, filled by the server, default), then each column's description, in
// column order (and, for a CLR column, its type's name). Appends the table to data once its probe has
// answered, and each column once its description has; an error leaves data as far as it got.
void LoadTableByTable(CatalogConnection& connection, const CatalogTable& table, SnapshotData& data);

} // namespace vorlan
