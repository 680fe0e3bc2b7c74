#pragma once

#include "model/TableChoice.h"
#include "snapshot/SnapshotData.h"

#include <QString>
#include <functional>

namespace vorlan {

class CatalogConnection;

// Bulk: the columns with their facts, key columns and descriptions of up to 100 tables per statement.
// TableByTable: a column probe, a key query, a facts query and a description query per column, table
// after table.
enum class CatalogWay { Bulk, TableByTable };

// Loads the user tables of the database (already the connection's default database) into data
// (data.database = database), tables in GetTables order, columns in column order, as the live load
// builds the model. On a failure it throws VorlanError(ErrorKind::Connection) and data holds what
// was loaded before it, as the table-by-table load would have left it (a table whose column probe
// failed is not in data; a table whose key or a description query failed is, with the columns read
// before). progress(loaded, total) after each table. Only the tables of choice are read (their
// columns, keys and descriptions are asked for them alone); a choice that the database's tables
// refute (TableChoice::CheckAgainst) throws VorlanError(ErrorKind::Other) before anything is read.
void LoadTables(CatalogConnection& connection, const QString& database, SnapshotData& data, CatalogWay way,
                const std::function<void(qsizetype loaded, qsizetype total)>& progress = {},
                const TableChoice& choice = {});

} // namespace vorlan
