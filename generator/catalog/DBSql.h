#pragma once

#include <QString>
#include <QStringList>

namespace vorlan {

class CatalogConnection;

// The four catalog questions, one statement each (CatalogStatements). Errors of the server or the
// driver pass to the caller as VorlanError(ErrorKind::Connection); a missing description or key is
// no error but the empty text.

// Every database of the server, the system databases included, sorted by name.
QStringList GetDatabases(CatalogConnection& connection);
// The user tables of the database, sorted by name, without schema.
QStringList GetTables(CatalogConnection& connection, const QString& database);
// The description of the column of table dbo.T in the current database; empty when it has none.
QString GetFieldRemark(CatalogConnection& connection, const QString& table, const QString& column);
// The first primary-key column of the table in the current database; empty when it has no key.
QString GetPrimaryKey(CatalogConnection& connection, const QString& table);

} // namespace vorlan
