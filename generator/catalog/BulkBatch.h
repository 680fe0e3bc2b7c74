#pragma once

#include "catalog/CatalogTable.h"
#include "snapshot/SnapshotData.h"

#include <QList>

namespace vorlan {

class CatalogConnection;

// Reads up to CatalogStatements::BulkTables tables with one batch. Returns the tables it could
// answer for, in order, as the table-by-table load would have read them; it stops before the first
// table without columns (one that "select * from [S].[T]" would not find) and before the first the
// login may not select from, so that the table-by-table load names its error. Throws
// VorlanError(Connection) when the batch fails.
QList<SnapshotTable> ReadBulkBatch(CatalogConnection& connection, const QList<CatalogTable>& tables);

} // namespace vorlan
