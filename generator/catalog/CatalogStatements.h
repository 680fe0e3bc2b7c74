#pragma once

#include <QString>
#include <QStringList>

namespace vorlan {

// Every statement Vorlan sends to a server's catalog. Names are quoted where they are inserted:
// database and table names as [name] with "]" doubled, texts as N'...' with "'" doubled, so that
// any name reads like any other.
namespace CatalogStatements {

// The table-by-table way: one statement per question.

// Result: one column, the database names of the server, sorted by name.
QString Databases();
// Result: one column, the names of the user tables of database D, sorted by name.
QString Tables(const QString& database);
// No rows; its result columns describe table T's columns in column order.
QString ColumnProbe(const QString& table);
// Result: one column "value", the description of column C of table dbo.T; no row without one.
QString FieldRemark(const QString& table, const QString& column);
// Result: sp_pkeys' rows for table T, key columns by key sequence; "COLUMN_NAME" names each.
QString PrimaryKey(const QString& table);

// The bulk way: one batch for up to BulkTables tables (the names in catalog order), run in the
// current database, with three results, each ordered by table ordinal (the index of the name in
// the list given, from 0):
//   1. the columns that "select * from [T]" returns, in column order:
//      Ordinal, ColumnName, TypeName (the base type's name), MaxLength (bytes, -1 for max),
//      Precision, Scale, IsIdentity (0 or 1);
//   2. each table's first primary-key column by key ordinal: Ordinal, ColumnName;
//   3. the descriptions of the columns of table dbo.T: Ordinal, ColumnName, Description.
constexpr int BulkTables = 100;
QString BulkColumns(const QStringList& tables);

// [name] with "]" doubled.
QString Bracketed(const QString& name);
// N'text' with "'" doubled.
QString Literal(const QString& text);

} // namespace CatalogStatements

} // namespace vorlan
