#pragma once

#include "catalog/CatalogTable.h"

#include <QList>
#include <QString>

namespace vorlan {

// Every statement Vorlan sends to a server's catalog. Names are quoted where they are inserted:
// database, schema and table names as [name] with "]" doubled, texts as N'...' with "'" doubled,
// so that any name reads like any other. System objects and their columns are written in their
// catalog case and no reserved keyword stands unbracketed, so that every statement also runs under
// case-sensitive and binary collations.
namespace CatalogStatements {

// The table-by-table way: one statement per question.

// Result: one column, the database names of the server, sorted by name.
QString Databases();
// Result: SchemaName, TableName of every user table of database D, sorted by name, then schema.
QString Tables(const QString& database);
// No rows; its result columns describe the table's columns in column order.
QString ColumnProbe(const CatalogTable& table);
// Result: one column "value", the description of the column; no row without one.
QString FieldRemark(const CatalogTable& table, const QString& column);
// Result: sp_pkeys' rows for the table, key columns by key sequence; "COLUMN_NAME" names each.
QString PrimaryKey(const CatalogTable& table);
// Result: ColumnName, IsNullable, IsComputed (1 for a column the server fills: computed, rowversion,
// a GENERATED ALWAYS period column), HasDefault (each 0 or 1), for each column of the table in
// column order.
QString ColumnFacts(const CatalogTable& table);
// Result: one column "TypeName", the name of the column's type (TYPE_NAME of its user_type_id:
// "hierarchyid", "geometry", a user's CLR type's name); asked for a CLR column, whose type the
// drivers do not name. No row when the column is not there; NULL when the type is not visible.
QString ColumnTypeName(const CatalogTable& table, const QString& column);

// The bulk way: one batch for up to BulkTables tables (in catalog order), run in the current
// database, with four results, each ordered by table ordinal (the index of the table in the list
// given, from 0):
//   1. the columns that "select * from [S].[T]" returns, in column order: Ordinal, ColumnName,
//      TypeName (TYPE_NAME of the base type, of the type itself for a CLR type), SystemTypeId (240
//      for a CLR type), MaxLength (bytes, -1 for max), Precision, Scale, IsIdentity, IsNullable,
//      IsComputed, HasDefault (each 0 or 1, as ColumnFacts gives them);
//   2. each table's primary-key columns by key ordinal: Ordinal, ColumnName;
//   3. the descriptions of the tables' columns: Ordinal, ColumnName, Description;
//   4. the tables the login may not select from: Ordinal.
constexpr int BulkTables = 100;
QString BulkColumns(const QList<CatalogTable>& tables);

// [name] with "]" doubled.
QString Bracketed(const QString& name);
// N'text' with "'" doubled.
QString Literal(const QString& text);

} // namespace CatalogStatements

} // namespace vorlan
