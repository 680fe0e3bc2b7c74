#pragma once

#include "snapshot/SnapshotData.h"

#include <QList>
#include <QStringList>

namespace vorlan {

class CatalogConnection;

// Reads up to CatalogStatements::BulkTables tables with one batch. Returns the tables it could
// answer for, in order, as the table-by-table load would have read them; it stops before the first
// table without columns (one that "select * from [T]" would not find), so that the table-by-table
// load names its error. Throws VorlanError(Connection) when the batch fails.
QList<SnapshotTable> ReadBulkBatch(CatalogConnection& connection, const QStringList& tables);

} // namespace vorlan
