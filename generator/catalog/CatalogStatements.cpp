#include "catalog/CatalogStatements.h"

#include <QStringList>

namespace vorlan::CatalogStatements {

namespace {
// A column's facts as the server defines them, over sys.columns AS c: IsNullable; IsComputed, 1 for a
// column the server fills (computed, timestamp/rowversion, a GENERATED ALWAYS period column; the
// property is NULL before SQL Server 2016, which has none); HasDefault.
QString FactsOfColumn() {
    return QStringLiteral(
        "CONVERT(INT, c.is_nullable) AS IsNullable, "
        "CASE WHEN c.is_computed = 1 OR c.system_type_id = 189 "
        "OR ISNULL(COLUMNPROPERTY(c.object_id, c.name, 'GeneratedAlwaysType'), 0) <> 0 THEN 1 ELSE 0 END "
        "AS IsComputed, CASE WHEN c.default_object_id <> 0 THEN 1 ELSE 0 END AS HasDefault");
}

// The tables of a bulk batch as the derived table l(Ordinal, SchemaName, TableName).
QString TableList(const QList<CatalogTable>& tables) {
    QStringList rows;
    rows.reserve(tables.size());
    for (qsizetype i = 0; i < tables.size(); ++i)
        rows << QStringLiteral("(%1, %2, %3)").arg(i).arg(Literal(tables[i].schema), Literal(tables[i].name));
    return QStringLiteral("(VALUES ") + rows.join(QStringLiteral(", ")) +
           QStringLiteral(") AS l(Ordinal, SchemaName, TableName)");
}
} // namespace

QString Bracketed(const QString& name) {
    QString quoted = name;
    return u'[' + quoted.replace(u']', QStringLiteral("]]")) + u']';
}

QString Literal(const QString& text) {
    QString quoted = text;
    return QStringLiteral("N'") + quoted.replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString Databases() {
    return QStringLiteral("SELECT name FROM master.sys.databases ORDER BY name");
}

QString Tables(const QString& database) {
    const QString catalog = Bracketed(database);
    return QStringLiteral("SELECT s.name AS SchemaName, t.name AS TableName FROM %1.sys.tables AS t "
                          "JOIN %1.sys.schemas AS s ON s.schema_id = t.schema_id ORDER BY t.name, s.name")
        .arg(catalog);
}

QString ColumnProbe(const CatalogTable& table) {
    return QStringLiteral("SELECT * FROM ") + Bracketed(table.schema) + u'.' + Bracketed(table.name) +
           QStringLiteral(" WHERE 1=2");
}

QString FieldRemark(const CatalogTable& table, const QString& column) {
    return QStringLiteral("SELECT value FROM sys.fn_listextendedproperty(N'MS_Description', N'SCHEMA', %1, "
                          "N'TABLE', %2, N'COLUMN', %3)")
        .arg(Literal(table.schema), Literal(table.name), Literal(column));
}

QString PrimaryKey(const CatalogTable& table) {
    return QStringLiteral("EXEC sp_pkeys @table_name = %1, @table_owner = %2")
        .arg(Literal(table.name), Literal(table.schema));
}

QString ColumnFacts(const CatalogTable& table) {
    return QStringLiteral("SELECT c.name AS ColumnName, %1 FROM sys.columns AS c "
                          "WHERE c.object_id = OBJECT_ID(QUOTENAME(%2) + N'.' + QUOTENAME(%3)) "
                          "ORDER BY c.column_id")
        .arg(FactsOfColumn(), Literal(table.schema), Literal(table.name));
}

QString ColumnTypeName(const CatalogTable& table, const QString& column) {
    return QStringLiteral(
               "SELECT TYPE_NAME(c.user_type_id) AS TypeName FROM sys.columns AS c "
               "WHERE c.object_id = OBJECT_ID(QUOTENAME(%1) + N'.' + QUOTENAME(%2)) AND c.name = %3")
        .arg(Literal(table.schema), Literal(table.name), Literal(column));
}

QString BulkColumns(const QList<CatalogTable>& tables) {
    const QString list = TableList(tables);
    // The object as "select * from [S].[T]" finds it. Hidden columns, and sparse columns of a table
    // with a column set, are not part of "select *". An alias type is named by its base type
    // (system_type_id), a CLR type by its own (user_type_id): all CLR types share system_type_id 240.
    return QStringLiteral(
               "SELECT l.Ordinal, c.name AS ColumnName, TYPE_NAME(CASE WHEN c.system_type_id = 240 "
               "THEN c.user_type_id ELSE c.system_type_id END) AS TypeName, "
               "c.system_type_id AS SystemTypeId, c.max_length AS MaxLength, c.[precision] AS [Precision], "
               "c.scale AS Scale, CONVERT(INT, c.is_identity) AS IsIdentity, %2\n"
               "FROM %1\n"
               "JOIN sys.columns AS c ON c.object_id = OBJECT_ID(QUOTENAME(l.SchemaName) + N'.' + "
               "QUOTENAME(l.TableName))\n"
               "WHERE ISNULL(COLUMNPROPERTY(c.object_id, c.name, 'IsHidden'), 0) = 0\n"
               "AND NOT (c.is_sparse = 1 AND EXISTS (SELECT 1 FROM sys.columns AS s "
               "WHERE s.object_id = c.object_id AND s.is_column_set = 1))\n"
               "ORDER BY l.Ordinal, c.column_id;\n"
               "SELECT l.Ordinal, c.name AS ColumnName\n"
               "FROM %1\n"
               "JOIN sys.indexes AS i ON i.object_id = OBJECT_ID(QUOTENAME(l.SchemaName) + N'.' + "
               "QUOTENAME(l.TableName)) AND i.is_primary_key = 1\n"
               "JOIN sys.index_columns AS ic ON ic.object_id = i.object_id AND ic.index_id = i.index_id\n"
               "JOIN sys.columns AS c ON c.object_id = ic.object_id AND c.column_id = ic.column_id\n"
               "ORDER BY l.Ordinal, ic.key_ordinal;\n"
               "SELECT l.Ordinal, c.name AS ColumnName, CONVERT(NVARCHAR(4000), p.value) AS Description\n"
               "FROM %1\n"
               "JOIN sys.extended_properties AS p ON p.class = 1 AND p.name = N'MS_Description' "
               "AND p.major_id = OBJECT_ID(QUOTENAME(l.SchemaName) + N'.' + QUOTENAME(l.TableName)) "
               "AND p.minor_id > 0\n"
               "JOIN sys.columns AS c ON c.object_id = p.major_id AND c.column_id = p.minor_id\n"
               "ORDER BY l.Ordinal, c.column_id;\n"
               "SELECT l.Ordinal\n"
               "FROM %1\n"
               "WHERE ISNULL(HAS_PERMS_BY_NAME(QUOTENAME(l.SchemaName) + N'.' + QUOTENAME(l.TableName), "
               "N'OBJECT', N'SELECT'), 0) = 0\n"
               "ORDER BY l.Ordinal;")
        .arg(list, FactsOfColumn());
}

} // namespace vorlan::CatalogStatements
