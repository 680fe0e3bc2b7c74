#pragma once

#include "catalog/CatalogTable.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vorlan {

class CatalogConnection;

// The catalog questions, one statement each (CatalogStatements). Errors of the server or the
// driver pass to the caller as VorlanError(ErrorKind::Connection); a missing description or key is
// no error but the empty text.

// Every database of the server, the system databases included, sorted by name.
QStringList GetDatabases(CatalogConnection& connection);
// The user tables of every schema of the database, sorted by name, then schema.
QList<CatalogTable> GetTables(CatalogConnection& connection, const QString& database);
// The description of the table's column in the current database; empty when it has none.
QString GetFieldRemark(CatalogConnection& connection, const CatalogTable& table, const QString& column);
// The primary-key columns of the table in the current database, in key order; empty when it has
// no key.
QStringList GetPrimaryKey(CatalogConnection& connection, const CatalogTable& table);

} // namespace vorlan
