#include "catalog/CatalogStatements.h"

namespace vorlan::CatalogStatements {

namespace {
// The tables of a bulk batch as a derived table l(Ordinal, Name).
QString TableList(const QStringList& tables) {
    QStringList rows;
    for (qsizetype i = 0; i < tables.size(); ++i)
        rows << QStringLiteral("(%1, %2)").arg(i).arg(Literal(tables[i]));
    return QStringLiteral("(VALUES ") + rows.join(QStringLiteral(", ")) +
           QStringLiteral(") AS l(Ordinal, Name)");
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
    return QStringLiteral("Select Name FROM Master..SysDatabases Order BY Name ");
}

QString Tables(const QString& database) {
    return QStringLiteral("Select Name FROM ") + Bracketed(database) +
           QStringLiteral("..SysObjects Where XType='U' Order BY Name ");
}

QString ColumnProbe(const QString& table) {
    return QStringLiteral("select * from ") + Bracketed(table) + QStringLiteral(" where 1=2");
}

QString FieldRemark(const QString& table, const QString& column) {
    return QStringLiteral("SELECT  value FROM   ::fn_listextendedproperty('MS_Description', 'User', 'dbo', "
                          "'table', %1, 'column', %2)")
        .arg(Literal(table), Literal(column));
}

QString PrimaryKey(const QString& table) {
    return QStringLiteral("sp_pkeys @table_name=") + Literal(table);
}

QString BulkColumns(const QStringList& tables) {
    const QString list = TableList(tables);
    // A name resolves as "select * from [T]" resolves it: OBJECT_ID of the bracketed name. Hidden
    // columns, and sparse columns of a table with a column set, are not part of "select *".
    return QStringLiteral(
               "SELECT l.Ordinal, c.name AS ColumnName, TYPE_NAME(c.system_type_id) AS TypeName, "
               "c.max_length AS MaxLength, c.precision AS Precision, c.scale AS Scale, "
               "CONVERT(int, c.is_identity) AS IsIdentity\n"
               "FROM %1\n"
               "JOIN sys.columns AS c ON c.object_id = OBJECT_ID(QUOTENAME(l.Name))\n"
               "WHERE ISNULL(COLUMNPROPERTY(c.object_id, c.name, 'IsHidden'), 0) = 0\n"
               "AND NOT (c.is_sparse = 1 AND EXISTS (SELECT 1 FROM sys.columns AS s "
               "WHERE s.object_id = c.object_id AND s.is_column_set = 1))\n"
               "ORDER BY l.Ordinal, c.column_id;\n"
               "SELECT l.Ordinal, c.name AS ColumnName\n"
               "FROM %1\n"
               "JOIN sys.indexes AS i ON i.object_id = OBJECT_ID(QUOTENAME(l.Name)) AND i.is_primary_key = "
               "1\n"
               "JOIN sys.index_columns AS ic ON ic.object_id = i.object_id AND ic.index_id = i.index_id "
               "AND ic.key_ordinal = 1\n"
               "JOIN sys.columns AS c ON c.object_id = ic.object_id AND c.column_id = ic.column_id\n"
               "ORDER BY l.Ordinal;\n"
               "SELECT l.Ordinal, c.name AS ColumnName, CONVERT(nvarchar(4000), p.value) AS Description\n"
               "FROM %1\n"
               "JOIN sys.extended_properties AS p ON p.class = 1 AND p.name = N'MS_Description' "
               "AND p.major_id = OBJECT_ID(N'[dbo].' + QUOTENAME(l.Name)) AND p.minor_id > 0\n"
               "JOIN sys.columns AS c ON c.object_id = p.major_id AND c.column_id = p.minor_id\n"
               "ORDER BY l.Ordinal, c.column_id;")
        .arg(list);
}

} // namespace vorlan::CatalogStatements
